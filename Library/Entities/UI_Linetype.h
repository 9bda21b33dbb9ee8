#pragma once

#include <afx.h>

#include "dblinetypetable.h"

// A linetype of the working drawing, loaded from a linetype file when the
// drawing lacks it. The drawing sets an entity's linetype only when it is
// available.
class UI_Linetype {
public:
    UI_Linetype() = default;

    // Looks name up, asking the host to load it from fileName first when
    // the drawing has none of that name. No message on failure.
    void load(LPCTSTR name, LPCTSTR fileName);
    bool isAvailable() const { return record != nullptr; }

    ZcDbLinetypeTableRecord* record = nullptr; // closed
};
