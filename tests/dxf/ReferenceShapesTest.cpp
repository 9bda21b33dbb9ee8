#include "DxfTest.h"
#include "SmallDrawing.h"

#include "dbblkref.h"
#include "dbextents.h"

#include <cmath>
#include <string>
#include <vector>

// Block references as drawings hold them: of anonymous blocks, mirrored or
// collapsed by their scales, in a plane of their own, in rows and columns,
// of blocks whose base point is not the origin. Each is read as a
// reference, lies where it draws, and comes back so from a saved file.

namespace {

using small::group;

class ReferenceShapesTest : public DxfTest {};

std::string unitLine()
{
    return group(0, "LINE") + group(8, "0") + group(10, "0") + group(20, "0") + group(30, "0") + group(11, "1") +
           group(21, "0") + group(31, "0");
}

TEST_F(ReferenceShapesTest, EachReferenceLiesWhereItDraws)
{
    struct Case {
        const char* what;
        const char* block;
        std::string extra; // groups of the INSERT after its position
        double minX, minY, maxX, maxY;
        bool grid;
    };
    // Each block holds one line from (0, 0) to (1, 0) but "Baza", whose
    // base point (1, 0) makes its line run from (1, 0) to (2, 0); the
    // reference stands at (5, 0) in its plane.
    const Case cases[] = {
        {"an anonymous block", "*U7", "", 5, 0, 6, 0, false},
        {"mirrored in X", "Znak", group(41, "-1"), 4, 0, 5, 0, false},
        {"collapsed in X", "Znak", group(41, "0"), 5, 0, 5, 0, false},
        // The arbitrary axes of the normal -Z: X runs along the world's -X.
        {"in the plane seen from below", "Znak", group(210, "0") + group(220, "0") + group(230, "-1"), -6, 0, -5, 0, false},
        {"in 2 rows and 3 columns", "Znak",
         group(70, "3") + group(71, "2") + group(44, "10") + group(45, "20"), 5, 0, 26, 20, true},
        {"of a block based at (1, 0)", "Baza", "", 5, 0, 6, 0, false},
    };
    std::string blocks = small::block("Znak", unitLine()) + small::block("*U7", unitLine()) +
                         group(0, "BLOCK") + group(8, "0") + group(2, "Baza") + group(70, "0") + group(10, "1") +
                         group(20, "0") + group(30, "0") + group(3, "Baza") +
                         group(0, "LINE") + group(8, "0") + group(10, "1") + group(20, "0") + group(30, "0") +
                         group(11, "2") + group(21, "0") + group(31, "0") + group(0, "ENDBLK") + group(8, "0");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string insert = group(0, "INSERT") + group(8, "0") + group(100, "AcDbBlockReference") + group(2, c.block) +
                             group(10, "5") + group(20, "0") + group(30, "0") + c.extra;
        dxf::OpenedDrawing first = dxf::readDxfText(small::drawing(insert, blocks), "reference.dxf");
        dxf::OpenedDrawing second = savedAndOpenedAgain(first, "reference-shape.dxf");
        for (const dxf::OpenedDrawing* drawing : {&first, &second}) {
            ZcDbBlockTableRecord* space = nullptr;
            ASSERT_EQ(Zcad::eOk, zcdbOpenObject(space, drawing->database->modelSpaceId(), ZcDb::kForRead));
            std::vector<ZcDbObjectId> ids = space->entityIds();
            space->close();
            ASSERT_EQ(1u, ids.size());
            ZcDbBlockReference* reference = nullptr;
            ASSERT_EQ(Zcad::eOk, zcdbOpenObject(reference, ids[0], ZcDb::kForRead)) << "read as a reference";
            EXPECT_EQ(c.grid, ZcDbMInsertBlock::cast(reference) != nullptr);
            ZcDbExtents box;
            EXPECT_EQ(Zcad::eOk, reference->getGeomExtents(box));
            EXPECT_NEAR(c.minX, box.minPoint().x, 1e-9);
            EXPECT_NEAR(c.minY, box.minPoint().y, 1e-9);
            EXPECT_NEAR(c.maxX, box.maxPoint().x, 1e-9);
            EXPECT_NEAR(c.maxY, box.maxPoint().y, 1e-9);
            reference->close();
        }
    }
}

} // namespace
