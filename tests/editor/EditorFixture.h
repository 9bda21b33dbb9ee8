#pragma once

// Every test starts from a new empty drawing, the world coordinate system,
// the sheet view, no user input and an empty transcript, and checks at its
// end that it left no object open.

#include "../zrxdb/DrawingFixture.h"
#include "dbapserv.h"
#include "dbents.h"
#include "dbmain.h"
#include "dbopencheck.h"
#include "dbstandin.h"
#include "dbsymtb.h"
#include "zcdbads.h"
#include "zcedinput.h"
#include "zcedss.h"
#include "zceducs.h"
#include "zcedview.h"

#include "ui/Transcript.h"
#include "ui/UserActions.h"

#include <gtest/gtest.h>

#include <string>

class EditorTest : public DrawingTest {
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        zcedStandInResetEditor();
        ui::Transcript::instance().setEcho(false);
        ui::Transcript::instance().clear();
        ui::UserActions::instance().clear();
    }
    void TearDown() override
    {
        ui::UserActions::instance().clear();
        DrawingTest::TearDown();
    }

    // The user's answers, one per line, as a script named "test".
    static void answers(const std::string& lines) { ui::UserActions::instance().useText(lines, "test"); }
    static const std::string& transcript() { return ui::Transcript::instance().text(); }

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
