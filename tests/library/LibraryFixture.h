#pragma once

// Every test starts from a new empty drawing, the host's default system
// variables, the world coordinate system, no user input and an empty
// transcript, and checks at its end that it left no object open: the
// library must close everything it opens.

#include "../zrxdb/DrawingFixture.h"
#include "dbapserv.h"
#include "dbents.h"
#include "dbmain.h"
#include "dbopencheck.h"
#include "dbstandin.h"
#include "dbsymtb.h"
#include "zcdbads.h"
#include "zcedview.h"
#include "zrx/HostCommands.h"
#include "zrx/SystemVariables.h"

#include "ui/Transcript.h"
#include "ui/UserActions.h"

#include <gtest/gtest.h>

#include <string>

class LibraryTest : public DrawingTest {
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        zcedStandInResetEditor();
        zrx::SystemVariables::instance().resetToDefaults();
        zrx::HostCommands::instance().clearSent();
        ui::Transcript::instance().setEcho(false);
        ui::Transcript::instance().clear();
        ui::UserActions::instance().clear();
    }
    void TearDown() override
    {
        ui::UserActions::instance().clear();
        DrawingTest::TearDown();
    }

    static void answers(const std::string& lines) { ui::UserActions::instance().useText(lines, "test"); }
    static const std::string& transcript() { return ui::Transcript::instance().text(); }

    ZcDbObjectId text(double x, double y, const char* contents)
    {
        auto* mtext = new ZcDbMText();
        mtext->setLocation(ZcGePoint3d(x, y, 0));
        mtext->setContents(contents);
        return append(mtext);
    }
    void erase(ZcDbObjectId id)
    {
        ZcDbObject* object = nullptr;
        ASSERT_EQ(zcdbOpenObject(object, id, ZcDb::kForWrite), Zcad::eOk);
        object->erase();
        object->close();
    }


};
