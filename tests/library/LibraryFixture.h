#pragma once

// Every test starts from a new empty drawing, the host's default system
// variables, the world coordinate system, no user input and an empty
// transcript, and checks at its end that it left no object open: the
// library must close everything it opens.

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

class LibraryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = zcdbStandInNewDrawing();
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
        for (const auto& report : zcdbStandInCloseOpenObjects(db)) ADD_FAILURE() << "left open: " << report.describe();
    }

    static void answers(const std::string& lines) { ui::UserActions::instance().useText(lines, "test"); }
    static const std::string& transcript() { return ui::Transcript::instance().text(); }

    // Appends to model space and closes; returns the id.
    ZcDbObjectId append(ZcDbEntity* entity)
    {
        ZcDbBlockTableRecord* space = nullptr;
        EXPECT_EQ(zcdbOpenObject(space, db->modelSpaceId(), ZcDb::kForWrite), Zcad::eOk);
        ZcDbObjectId id;
        EXPECT_EQ(space->appendZcDbEntity(id, entity), Zcad::eOk);
        entity->close();
        space->close();
        return id;
    }
    ZcDbObjectId line(double x1, double y1, double x2, double y2)
    {
        return append(new ZcDbLine(ZcGePoint3d(x1, y1, 0), ZcGePoint3d(x2, y2, 0)));
    }
    ZcDbObjectId point(double x, double y, double z = 0.0) { return append(new ZcDbPoint(ZcGePoint3d(x, y, z))); }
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

    // "handle 1F", the way a script names an entity.
    static std::string handleText(ZcDbObjectId id)
    {
        char hex[17];
        id.handle().getIntoAsciiBuffer(hex);
        return std::string("handle ") + hex;
    }

    ZcDbDatabase* db = nullptr;
};
