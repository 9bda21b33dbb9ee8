#pragma once

#include <afx.h>

#include "dblayertable.h"

// A layer of the working drawing looked up by name. The drawing gives an
// entity a layer only when it exists and is usable; layers are never made.
class UI_Layer {
public:
    explicit UI_Layer(LPCTSTR layerName);

    bool exists() const { return record != nullptr; }
    // Neither frozen nor off.
    bool isUsable() const;

    ZcDbLayerTableRecord* record = nullptr; // closed
    CString name;
};
