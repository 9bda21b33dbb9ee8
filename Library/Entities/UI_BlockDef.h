#pragma once

#include <afx.h>

#include "dbblocktable.h"
#include "dbidar.h"

// One block table record (in practice model space), not owned: the wrapper
// closes it only on request and never when it goes.
class UI_BlockDef {
public:
    explicit UI_BlockDef(ZcDbBlockTableRecord* record) : record(record) {}
    virtual ~UI_BlockDef() = default;

    // Every entity of the block grey of its own brightness; the status of
    // the last one.
    virtual int greyBlock();
    // Puts the listed entities on top of the block's drawing order, in the
    // order of the array. Failures are not reported.
    void bringToFront(ZcDbObjectIdArray ids);
    int close();

    ZcDbBlockTableRecord* record = nullptr;
    CString name;
};
