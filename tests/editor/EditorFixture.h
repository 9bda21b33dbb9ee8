#pragma once

// Every test starts from a new empty drawing and a fresh host (the world
// coordinate system, the sheet view, no user input, an empty transcript),
// and checks at its end that it left no object open.

#include "DrawingTest.h"

#include "dbents.h"
#include "zrx/Drawings.h"
#include "zcdbads.h"
#include "zcedinput.h"
#include "zcedss.h"
#include "zceducs.h"
#include "zrx/View.h"

#include "ui/Transcript.h"
#include "ui/UserActions.h"

class EditorTest : public SessionTest {
protected:
    ZcDbObjectId circle(double x, double y, double r)
    {
        return append(new ZcDbCircle(ZcGePoint3d(x, y, 0), ZcGeVector3d::kZAxis, r));
    }

    static ZcDbObjectId idOf(const zds_name name)
    {
        ZcDbObjectId id;
        zcdbGetObjectId(id, name);
        return id;
    }
};
