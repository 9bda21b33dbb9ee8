#pragma once

// A small drawing of every kind the snaps know, each far enough from the
// others that an aperture of 0.5 meets one entity alone (the crossings
// drawn for the intersections excepted), with the points each mode gives:
//
//   line       (0,0)-(10,0)
//   arc        centre (20,0), radius 4, from 0 to 180 degrees
//   circle     centre (40,0), radius 3
//   polyline   (0,20)-(10,20)-(10,30), the second segment a half circle
//              (bulge 1) through (15,25) about (10,25)
//   3D polyline (0,40,0)-(10,40,5)-(20,50,0)
//   point      (30,20)
//   ellipse    centre (50,20), major axis 6 along X, ratio 0.5
//   spline     degree 2 over (60,40), (61,42), (62,40): y = 40 + (x-60)(2-(x-60)),
//              its top at (61,41)
//   text       at (30,40); multi-line text at (40,40); block reference at (50,40)
//   crossings  lines (100,0)-(110,10) and (100,10)-(110,0) meet at (105,5);
//              line (120,3)-(130,3) over the arc about (125,0) of radius 5
//              meets it at (121,3) and (129,3); line (148,-10)-(148,10) through
//              the circle about (145,0) of radius 5 at (148,4) and (148,-4);
//              polyline (160,0)-(170,0)-(170,10) and line (162,-2)-(172,8) at
//              (164,0) and (170,6); line (53,14)-(53,26) through the
//              ellipse at (53, 20 +- 3 sin 60 degrees)

#include "DrawingTest.h"

#include "SmallDrawing.h"

#include "dxf/DxfFile.h"
#include "snap/Snap.h"

#include "dbblkref.h"
#include "dbelipse.h"
#include "dbmtext.h"
#include "dbpl.h"

#include <map>
#include <numbers>
#include <string>

class KnownDrawingTest : public SessionTest {
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        const double pi = std::numbers::pi;
        ids["line"] = line(0, 0, 10, 0);
        ids["arc"] = append(new ZcDbArc(ZcGePoint3d(20, 0, 0), 4, 0, pi));
        ids["circle"] = append(new ZcDbCircle(ZcGePoint3d(40, 0, 0), ZcGeVector3d::kZAxis, 3));
        ids["polyline"] = append(lightweight({{0, 20, 0}, {10, 20, 1}, {10, 30, 0}}));
        ZcArray<ZcGePoint3d> vertices;
        vertices.append(ZcGePoint3d(0, 40, 0));
        vertices.append(ZcGePoint3d(10, 40, 5));
        vertices.append(ZcGePoint3d(20, 50, 0));
        ids["3D polyline"] = append(new ZcDb3dPolyline(ZcDb::k3dSimplePoly, vertices));
        ids["point"] = point(30, 20);
        ids["ellipse"] = append(new ZcDbEllipse(ZcGePoint3d(50, 20, 0), ZcGeVector3d::kZAxis, ZcGeVector3d(6, 0, 0), 0.5, 0, 2 * pi));
        using small::group;
        ids["spline"] = appendRead(group(0, "SPLINE") + group(8, "0") + group(100, "AcDbSpline") + group(70, "8") +
                                   group(71, "2") + group(72, "6") + group(73, "3") + group(40, "0") + group(40, "0") +
                                   group(40, "0") + group(40, "1") + group(40, "1") + group(40, "1") + group(10, "60") +
                                   group(20, "40") + group(30, "0") + group(10, "61") + group(20, "42") + group(30, "0") +
                                   group(10, "62") + group(20, "40") + group(30, "0"));
        ids["text"] = appendRead(group(0, "TEXT") + group(8, "0") + group(10, "30") + group(20, "40") + group(30, "0") +
                                 group(40, "2") + group(1, "Label"));
        auto* mtext = new ZcDbMText();
        mtext->setLocation({40, 40, 0});
        mtext->setTextHeight(2);
        mtext->setContents("Note");
        ids["mtext"] = append(mtext);
        ZcDbObjectId block;
        ZcDbBlockTableRecord* record = newBlock("MARK", block);
        if (record != nullptr) {
            auto* inside = new ZcDbLine(ZcGePoint3d(0, 0, 0), ZcGePoint3d(1, 1, 0));
            record->appendZcDbEntity(inside);
            inside->close();
            record->close();
        }
        ids["block"] = append(new ZcDbBlockReference(ZcGePoint3d(50, 40, 0), block));

        ids["cross A"] = line(100, 0, 110, 10);
        ids["cross B"] = line(100, 10, 110, 0);
        ids["arc 2"] = append(new ZcDbArc(ZcGePoint3d(125, 0, 0), 5, 0, pi));
        ids["over arc"] = line(120, 3, 130, 3);
        ids["circle 2"] = append(new ZcDbCircle(ZcGePoint3d(145, 0, 0), ZcGeVector3d::kZAxis, 5));
        ids["through circle"] = line(148, -10, 148, 10);
        ids["polyline 2"] = append(lightweight({{160, 0, 0}, {170, 0, 0}, {170, 10, 0}}));
        ids["over polyline"] = line(162, -2, 172, 8);
        ids["through ellipse"] = line(53, 14, 53, 26);
    }

    // x, y and the bulge of the segment that starts there.
    static ZcDbPolyline* lightweight(std::initializer_list<ZcGePoint3d> vertices)
    {
        auto* pline = new ZcDbPolyline();
        unsigned i = 0;
        for (const ZcGePoint3d& v : vertices) pline->addVertexAt(i++, ZcGePoint2d(v.x, v.y), v.z);
        return pline;
    }

    // An entity of a kind the drawing keeps as its groups, read from a
    // file and moved into the test's drawing.
    ZcDbObjectId appendRead(const std::string& record)
    {
        dxf::OpenedDrawing read = dxf::readDxfText(small::drawing(record), "known.dxf");
        ZcDbBlockTableRecord* space = nullptr;
        ZcDbEntity* copy = nullptr;
        if (zcdbOpenObject(space, read.database->modelSpaceId(), ZcDb::kForRead) == Zcad::eOk) {
            for (ZcDbObjectId id : space->entityIds()) {
                ZcDbEntity* entity = nullptr;
                if (zcdbOpenObject(entity, id, ZcDb::kForRead) != Zcad::eOk) continue;
                copy = ZcDbEntity::cast(entity->clone());
                entity->close();
            }
            space->close();
        }
        if (copy == nullptr) {
            ADD_FAILURE() << "nothing read from\n" << record;
            return {};
        }
        copy->setLayer(db->clayer());
        copy->setLinetype(db->byLayerLinetype());
        return append(copy);
    }

    std::map<std::string, ZcDbObjectId> ids;
};
