#pragma once

// Every test starts from a new empty drawing and checks at its end that
// it left no object open.

#include "dbapserv.h"
#include "dbents.h"
#include "dbmain.h"
#include "dbopencheck.h"
#include "dbstandin.h"

#include <gtest/gtest.h>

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

    ZcDbDatabase* db = nullptr;
};
