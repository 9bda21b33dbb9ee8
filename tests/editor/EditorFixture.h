#pragma once

// Every test starts from a new empty drawing, the world coordinate system,
// the sheet view, no user input and an empty transcript, and checks at its
// end that it left no object open.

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

class EditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = zcdbStandInNewDrawing();
        zcedStandInResetEditor();
        ui::Transcript::instance().setEcho(false);
        ui::Transcript::instance().clear();
        ui::UserActions::instance().clear();
    }
    void TearDown() override
    {
        ui::UserActions::instance().clear();
        for (const auto& report : zcdbStandInCloseOpenObjects(db)) ADD_FAILURE() << "left open: " << report.describe();
    }

    // The user's answers, one per line, as a script named "test".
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
    ZcDbObjectId point(double x, double y) { return append(new ZcDbPoint(ZcGePoint3d(x, y, 0))); }
    ZcDbObjectId circle(double x, double y, double r)
    {
        return append(new ZcDbCircle(ZcGePoint3d(x, y, 0), ZcGeVector3d::kZAxis, r));
    }

    // "handle 1F" for the entity's handle, as a script names it.
    static std::string handleText(ZcDbObjectId id)
    {
        char hex[17];
        id.handle().getIntoAsciiBuffer(hex);
        return std::string("handle ") + hex;
    }
    static ZcDbObjectId idOf(const zds_name name)
    {
        ZcDbObjectId id;
        zcdbGetObjectId(id, name);
        return id;
    }

    ZcDbDatabase* db = nullptr;
};
