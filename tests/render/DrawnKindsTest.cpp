#include "DrawingTest.h"
#include "Picture.h"
#include "SmallDrawing.h"
#include "TestOutput.h"

#include "dbmain.h"
#include "dxf/DxfFile.h"
#include "dxf/EntityKind.h"
#include "render/RenderDrawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

// Kinds a drawing keeps as their groups are drawn from them: SOLID and
// TRACE filled, 3DFACE by its visible edges, SPLINE along its curve,
// DIMENSION as its block. Each lies where it is drawn.

namespace {

using small::group;

std::string corners(const std::string& type, const char* const xy[8], const std::string& extra = "",
                    const char* color = "1")
{
    std::string groups = group(0, type) + group(8, "0") + group(62, color);
    for (int i = 0; i < 4; ++i)
        groups += group(10 + i, xy[2 * i]) + group(20 + i, xy[2 * i + 1]) + group(30 + i, "0");
    return groups + extra;
}

class DrawnKindsTest : public DrawingTest {
protected:
    std::string path(const char* name) const { return (testOutput("render") / name).string(); }
};

TEST_F(DrawnKindsTest, KeptKindsAreDrawnFromTheirGroups)
{
    // In a 100 x 100 window: a SOLID square 10..30 (corners in the file's
    // order 1, 2, 4, 3), a 3DFACE 40..60 whose top edge is invisible
    // (flag 4), a SPLINE of degree 2 from (10, 50) over (20, 70) to
    // (30, 50) (its top at y 60), a DIMENSION of a block "*D1" holding a
    // line from (40, 50) to (60, 50) and a SOLID arrowhead at its start.
    const char* square[8] = {"10", "10", "30", "10", "10", "30", "30", "30"};
    const char* face[8] = {"40", "10", "60", "10", "60", "30", "40", "30"};
    const char* arrow[8] = {"40", "50", "44", "49", "44", "51", "44", "51"};
    std::string spline = group(0, "SPLINE") + group(8, "0") + group(62, "3") + group(100, "AcDbSpline") +
                         group(70, "8") + group(71, "2") + group(72, "6") + group(73, "3") + group(40, "0") +
                         group(40, "0") + group(40, "0") + group(40, "1") + group(40, "1") + group(40, "1") +
                         group(10, "10") + group(20, "50") + group(30, "0") + group(10, "20") + group(20, "70") +
                         group(30, "0") + group(10, "30") + group(20, "50") + group(30, "0");
    std::string dimension = group(0, "DIMENSION") + group(8, "0") + group(62, "5") + group(100, "AcDbDimension") +
                            group(2, "*D1") + group(10, "60") + group(20, "50") + group(30, "0") + group(70, "0");
    std::string dimensionBlock = small::block(
        "*D1", group(0, "LINE") + group(8, "0") + group(62, "0") + group(10, "40") + group(20, "50") + group(30, "0") +
                   group(11, "60") + group(21, "50") + group(31, "0") + corners("SOLID", arrow, "", "0"));
    std::string entities = corners("SOLID", square) + corners("3DFACE", face, group(70, "4")) + spline + dimension;
    dxf::OpenedDrawing drawing = dxf::readDxfText(small::drawing(entities, dimensionBlock), "kinds.dxf");
    EXPECT_TRUE(drawing.skipped.empty()) << dxf::skippedSummary(drawing);

    render::RenderOptions options;
    options.width = 600;
    options.height = 600;
    options.view = render::Window{0, 0, 100, 100};
    render::PageMapping map = render::renderDrawing(*drawing.database, path("drawn-kinds.png"), options);
    Picture picture(path("drawn-kinds.png"));
    auto px = [&](double x) { return static_cast<int>(map.pageX(x)); };
    auto py = [&](double y) { return static_cast<int>(map.pageY(y)); };

    EXPECT_TRUE(picture.inked(px(20), py(20))) << "the solid is filled";
    EXPECT_TRUE(picture.inked(px(15), py(25))) << "in the order 1, 2, 4, 3: no bow tie";
    EXPECT_FALSE(picture.inked(px(50), py(20))) << "a face is not filled";
    EXPECT_GT(picture.ink(px(45), py(10) - 2, px(55), py(10) + 2), 10) << "the face's bottom edge";
    EXPECT_EQ(0, picture.ink(px(45), py(30) - 2, px(55), py(30) + 2)) << "the face's invisible top edge";
    EXPECT_GT(picture.ink(px(40) - 2, py(25), px(40) + 2, py(15)), 10) << "the face's left edge";
    EXPECT_GT(picture.ink(px(20) - 3, py(60) - 3, px(20) + 3, py(60) + 3), 0) << "the spline's top";
    EXPECT_EQ(0, picture.ink(px(20) - 3, py(67) - 3, px(20) + 3, py(67) + 3)) << "not its control polygon";
    EXPECT_GT(picture.ink(px(50), py(50) - 2, px(52), py(50) + 2), 0) << "the dimension's line";
    EXPECT_GT(picture.ink(px(42), py(50) - 2, px(43), py(50) + 2), 2) << "the dimension's arrowhead";

    // Each lies where it is drawn, and keeps the type of its record.
    ZcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(Zcad::eOk, zcdbOpenObject(space, drawing.database->modelSpaceId(), ZcDb::kForRead));
    std::vector<ZcDbObjectId> ids = space->entityIds();
    space->close();
    ASSERT_EQ(4u, ids.size());
    struct Expected {
        const char* type;
        double minX, minY, maxX, maxY;
    };
    const Expected expected[] = {
        {"SOLID", 10, 10, 30, 30}, {"3DFACE", 40, 10, 60, 30}, {"SPLINE", 10, 50, 30, 60}, {"DIMENSION", 40, 49, 60, 51}};
    for (std::size_t i = 0; i < ids.size(); ++i) {
        ZcDbEntity* e = nullptr;
        ASSERT_EQ(Zcad::eOk, zcdbOpenObject(e, ids[i], ZcDb::kForRead));
        EXPECT_EQ(expected[i].type, dxf::entityTypeName(*e));
        ZcDbExtents box;
        EXPECT_EQ(Zcad::eOk, e->getGeomExtents(box)) << expected[i].type;
        EXPECT_NEAR(expected[i].minX, box.minPoint().x, 1e-6) << expected[i].type;
        EXPECT_NEAR(expected[i].minY, box.minPoint().y, 1e-6) << expected[i].type;
        EXPECT_NEAR(expected[i].maxX, box.maxPoint().x, 1e-6) << expected[i].type;
        EXPECT_NEAR(expected[i].maxY, box.maxPoint().y, 1e-6) << expected[i].type;
        e->close();
    }
}

} // namespace
