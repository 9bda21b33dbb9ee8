#pragma once

// Every test starts from a new empty drawing and checks at its end that
// it left no object open.

#include "dbapserv.h"
#include "dbents.h"
#include "dbmain.h"
#include "dbopencheck.h"
#include "dbstandin.h"

#include <gtest/gtest.h>

#include <string>

class DrawingTest : public ::testing::Test {
protected:
    void SetUp() override { db = zcdbStandInNewDrawing(); }
    void TearDown() override
    {
        for (const auto& report : zcdbStandInCloseOpenObjects(db)) ADD_FAILURE() << "left open: " << report.describe();
    }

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

    // "handle 1F", the way a script names an entity.
    static std::string handleText(ZcDbObjectId id)
    {
        char hex[17];
        id.handle().getIntoAsciiBuffer(hex);
        return std::string("handle ") + hex;
    }

    ZcDbDatabase* db = nullptr;
};
