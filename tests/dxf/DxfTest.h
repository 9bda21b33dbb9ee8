#pragma once

// The drawing tests of the DXF files: a fresh drawing for each test (with
// the check that nothing is left open), a drawing of every kind, the round
// trip through a saved file that the independent reader checks, and finding
// entities of a drawing again by handle.

#include "DrawingTest.h"
#include "IndependentReader.h"
#include "TestOutput.h"

#include "dbblkref.h"
#include "dbents.h"
#include "dbmain.h"
#include "zrx/Drawings.h"
#include "dbsymtb.h"
#include "dxf/DxfFile.h"
#include "zcutmem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class DxfTest : public DrawingTest {
protected:
    // One entity of each kind the database holds, on a layer of its own,
    // with extended data of "Plotvik" on the 3D polyline; the hatch keeps
    // the lightweight polyline as its boundary, the block reference draws
    // a block "Strzalka" of one line.
    void addEveryKind()
    {
        ZcDbObjectId layer = addLayer("Wykres", {.color = 5});
        registerApp("Plotvik");
        append(new ZcDbLine({0, 0, 0}, {100, 0, 0}));
        append(new ZcDbPoint({10, 20, 0}));
        append(new ZcDbCircle({50, 50, 0}, ZcGeVector3d::kZAxis, 10));
        append(new ZcDbArc({50, 50, 0}, 20, 0.0, 1.5));
        append(new ZcDbEllipse({0, 0, 0}, ZcGeVector3d::kZAxis, {10, 0, 0}, 0.5));
        auto* outline = new ZcDbPolyline;
        outline->addVertexAt(0, ZcGePoint2d(0, 0), 0.3);
        outline->addVertexAt(1, ZcGePoint2d(20, 0));
        outline->addVertexAt(2, ZcGePoint2d(20, 10));
        outline->setClosed(true);
        ZcDbObjectId boundary = append(outline);
        ZcArray<ZcGePoint3d> points;
        for (int i = 0; i < 10; ++i) points.append(ZcGePoint3d(i, i * i * 0.1, 0));
        ZcDbObjectId series = append(new ZcDb3dPolyline(ZcDb::k3dSimplePoly, points));
        ZcDbEntity* entity = nullptr;
        zcdbOpenObject(entity, series, ZcDb::kForWrite);
        entity->setLayer(layer);
        resbuf* tag = zcutBuildList(1001, "Plotvik", 1040, 1.5, 1040, 2.5, 1040, 0.0, 0);
        entity->setXData(tag);
        zcutRelRb(tag);
        entity->close();
        auto* leader = new ZcDbLeader;
        leader->appendVertex({100, 0, 0});
        leader->appendVertex({95, 0, 0});
        append(leader);
        auto* text = new ZcDbMText;
        text->setContents("\\A1;{\\H0.7x;x\\S2^;}\\P\xC5\xBC\xC3\xB3\xC5\x82w");
        append(text);
        auto* hatch = new ZcDbHatch;
        hatch->setPattern(ZcDbHatch::kPreDefined, "ANSI31");
        hatch->setAssociative(true);
        ZcDbObjectIdArray ids;
        ids.append(boundary);
        hatch->appendLoop(ZcDbHatch::kExternal, ids);
        append(hatch);
        auto* solid = new ZcDbHatch;
        ZcGePoint2dArray corners;
        corners.append(ZcGePoint2d(60, 0));
        corners.append(ZcGePoint2d(70, 0));
        corners.append(ZcGePoint2d(70, 10));
        solid->appendLoop(ZcDbHatch::kExternal, corners, ZcGeDoubleArray());
        append(solid);
        // A block of its own, drawn once by a turned and scaled reference.
        ZcDbBlockTable* blocks = nullptr;
        db->getBlockTable(blocks, ZcDb::kForWrite);
        auto* arrow = new ZcDbBlockTableRecord;
        arrow->setName("Strzalka");
        ZcDbObjectId arrowId;
        blocks->add(arrowId, arrow);
        blocks->close();
        auto* stem = new ZcDbLine({0, 0, 0}, {5, 0, 0});
        arrow->appendZcDbEntity(stem);
        stem->close();
        arrow->close();
        auto* reference = new ZcDbBlockReference({30, 40, 0}, arrowId);
        reference->setRotation(0.25);
        reference->setScaleFactors(ZcGeScale3d(2, 2, 2));
        append(reference);
    }

    // Saves the working drawing, has the independent reader check the
    // file, and reads it back.
    dxf::OpenedDrawing roundTrip(const dxf::DrawingView& view = {})
    {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string path = (testOutput("dxf") / (std::string(test->name()) + ".dxf")).string();
        dxf::saveDxf(*db, view, path);
        IndependentReaderRun run = checkWithIndependentReader({path});
        EXPECT_EQ(0, run.status) << run.output;
        text_ = dxf::writeDxfText(*db, view);
        return dxf::readDxfText(text_, "roundtrip.dxf");
    }

    // A drawing read from a file, saved as test-output/dxf/<name>, checked
    // by the independent reader there and opened again.
    static dxf::OpenedDrawing savedAndOpenedAgain(const dxf::OpenedDrawing& drawing, const char* name)
    {
        std::string path = (testOutput("dxf") / name).string();
        dxf::saveDxf(*drawing.database, drawing.view, path);
        IndependentReaderRun run = checkWithIndependentReader({path});
        EXPECT_EQ(0, run.status) << run.output;
        return dxf::openDxf(path);
    }

    // The entity with this handle in another drawing, open for read (the
    // caller closes it), or none.
    template <class T>
    static T* openByHandle(ZcDbDatabase* db, ZcDbHandle handle)
    {
        ZcDbObjectId id;
        if (db->getZcDbObjectId(id, false, handle) != Zcad::eOk) return nullptr;
        T* object = nullptr;
        if (zcdbOpenObject(object, id, ZcDb::kForRead) != Zcad::eOk) return nullptr;
        return object;
    }

    std::string text_;
};
