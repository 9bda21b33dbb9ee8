#pragma once

// A fresh working drawing for each test, with helpers that add entities
// the way the plug-in does (append to model space, then close) and that
// find entities of a drawing again by handle.

#include "dbblkref.h"
#include "dbents.h"
#include "dbmain.h"
#include "dbstandin.h"
#include "dbsymtb.h"
#include "dxf/DxfFile.h"
#include "zcutmem.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

class DrawingFixture : public ::testing::Test {
protected:
    void SetUp() override { db_ = zcdbStandInNewDrawing(); }

    // Appends the entity to model space and closes it; returns its id.
    ZcDbObjectId add(ZcDbEntity* entity)
    {
        ZcDbBlockTableRecord* space = nullptr;
        EXPECT_EQ(Zcad::eOk, zcdbOpenObject(space, db_->modelSpaceId(), ZcDb::kForWrite));
        ZcDbObjectId id;
        EXPECT_EQ(Zcad::eOk, space->appendZcDbEntity(id, entity));
        space->close();
        entity->close();
        return id;
    }

    ZcDbObjectId addLayer(const char* name, std::uint16_t color)
    {
        ZcDbLayerTable* table = nullptr;
        db_->getLayerTable(table, ZcDb::kForWrite);
        auto* layer = new ZcDbLayerTableRecord;
        layer->setName(name);
        ZcCmColor c;
        c.setColorIndex(color);
        layer->setColor(c);
        layer->setLinetypeObjectId(db_->continuousLinetype());
        ZcDbObjectId id;
        table->add(id, layer);
        layer->close();
        table->close();
        return id;
    }

    void registerApp(const char* name)
    {
        ZcDbRegAppTable* table = nullptr;
        db_->getRegAppTable(table, ZcDb::kForWrite);
        auto* app = new ZcDbRegAppTableRecord;
        app->setName(name);
        table->add(app);
        app->close();
        table->close();
    }

    // One entity of each kind the database holds, on a layer of its own,
    // with extended data of "Plotvik" on the 3D polyline; the hatch keeps
    // the lightweight polyline as its boundary, the block reference draws
    // a block "Strzalka" of one line.
    void addEveryKind()
    {
        ZcDbObjectId layer = addLayer("Wykres", 5);
        registerApp("Plotvik");
        add(new ZcDbLine({0, 0, 0}, {100, 0, 0}));
        add(new ZcDbPoint({10, 20, 0}));
        add(new ZcDbCircle({50, 50, 0}, ZcGeVector3d::kZAxis, 10));
        add(new ZcDbArc({50, 50, 0}, 20, 0.0, 1.5));
        add(new ZcDbEllipse({0, 0, 0}, ZcGeVector3d::kZAxis, {10, 0, 0}, 0.5));
        auto* outline = new ZcDbPolyline;
        outline->addVertexAt(0, ZcGePoint2d(0, 0), 0.3);
        outline->addVertexAt(1, ZcGePoint2d(20, 0));
        outline->addVertexAt(2, ZcGePoint2d(20, 10));
        outline->setClosed(true);
        ZcDbObjectId boundary = add(outline);
        ZcArray<ZcGePoint3d> points;
        for (int i = 0; i < 10; ++i) points.append(ZcGePoint3d(i, i * i * 0.1, 0));
        ZcDbObjectId series = add(new ZcDb3dPolyline(ZcDb::k3dSimplePoly, points));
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
        add(leader);
        auto* text = new ZcDbMText;
        text->setContents("\\A1;{\\H0.7x;x\\S2^;}\\P\xC5\xBC\xC3\xB3\xC5\x82w");
        add(text);
        auto* hatch = new ZcDbHatch;
        hatch->setPattern(ZcDbHatch::kPreDefined, "ANSI31");
        hatch->setAssociative(true);
        ZcDbObjectIdArray ids;
        ids.append(boundary);
        hatch->appendLoop(ZcDbHatch::kExternal, ids);
        add(hatch);
        auto* solid = new ZcDbHatch;
        ZcGePoint2dArray corners;
        corners.append(ZcGePoint2d(60, 0));
        corners.append(ZcGePoint2d(70, 0));
        corners.append(ZcGePoint2d(70, 10));
        solid->appendLoop(ZcDbHatch::kExternal, corners, ZcGeDoubleArray());
        add(solid);
        // A block of its own, drawn once by a turned and scaled reference.
        ZcDbBlockTable* blocks = nullptr;
        db_->getBlockTable(blocks, ZcDb::kForWrite);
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
        add(reference);
    }

    // Saves the working drawing, has the independent reader check the
    // file, and reads it back.
    dxf::OpenedDrawing roundTrip(const dxf::DrawingView& view = {})
    {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string path = std::string(PLOTVIK_BINARY_DIR) + "/dxf-" + test->name() + ".dxf";
        dxf::saveDxf(*db_, view, path);
        CheckerRun run = runChecker({path});
        EXPECT_EQ(0, run.status) << run.output;
        text_ = dxf::writeDxfText(*db_, view);
        return dxf::readDxfText(text_, "roundtrip.dxf");
    }

    struct CheckerRun {
        int status = -1;
        std::string output;
    };

    // Runs the independent reader (ezdxf_check.py beside the tests) on the
    // files: exit status 0 when it found no error and made no fix.
    static CheckerRun runChecker(const std::vector<std::string>& files)
    {
        std::string command = "/usr/bin/python3 " + std::string(PLOTVIK_SOURCE_DIR) + "/tests/dxf/ezdxf_check.py";
        for (const std::string& file : files) command += " '" + file + "'";
        CheckerRun run;
        std::FILE* pipe = popen((command + " 2>&1").c_str(), "r");
        if (pipe == nullptr) return run;
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) run.output += buffer;
        run.status = pclose(pipe);
        return run;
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

    ZcDbDatabase* db_ = nullptr;
    std::string text_;
};
