#pragma once

// Every test starts from a new empty drawing and a fresh host (the host's
// default system variables, the world coordinate system, no user input and
// an empty transcript), and checks at its end that it left no object open:
// the library must close everything it opens.

#include "DrawingTest.h"

#include "dbents.h"
#include "dbsymtb.h"
#include "zcdbads.h"
#include "zrx/View.h"
#include "zrx/HostCommands.h"
#include "zrx/SystemVariables.h"

#include "ui/Transcript.h"
#include "ui/UserActions.h"

class LibraryTest : public SessionTest {
protected:
    ZcDbObjectId text(double x, double y, const char* contents)
    {
        auto* mtext = new ZcDbMText();
        mtext->setLocation(ZcGePoint3d(x, y, 0));
        mtext->setContents(contents);
        return append(mtext);
    }
};
