#include "DrawingTest.h"
#include "Picture.h"
#include "SmallDrawing.h"
#include "TestOutput.h"

#include "dbmtext.h"
#include "dxf/DxfFile.h"
#include "render/RenderDrawing.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

// The extents of a multi-line text in columns (those of the drawing, a
// picture of them) cover its columns as they are drawn, not the text's
// own width alone.

namespace {

using small::group;

class ColumnExtentsTest : public DrawingTest {};

// Words 3 high at (5, 95), attached top left, 40 wide (as writers give a
// text in columns the width of a column): `pairs` pairs of words, two
// to a line of 40.
std::string columnText(int pairs, const std::string& notes)
{
    std::string words;
    for (int i = 0; i < pairs; ++i) words += "word dots ";
    return group(0, "MTEXT") + group(8, "0") + group(100, "AcDbMText") + group(10, "5") + group(20, "95") +
           group(30, "0") + group(40, "3") + group(41, "40") + group(71, "1") + group(1, words) + notes;
}

// Release 2018's object embedded in the text: two static columns 40 wide,
// 10 apart and 20 high.
std::string embeddedColumns()
{
    return group(101, "Embedded Object") + group(70, "1") + group(10, "1") + group(20, "0") + group(30, "0") +
           group(11, "5") + group(21, "95") + group(31, "0") + group(40, "90") + group(41, "20") + group(42, "90") +
           group(43, "20") + group(71, "1") + group(72, "2") + group(44, "40") + group(45, "10") + group(73, "0") +
           group(74, "0");
}

TEST_F(ColumnExtentsTest, TheExtentsOfATextInColumnsCoverItsColumns)
{
    // Six lines of two pairs fill four lines of a 20 high column (lines at
    // 3, 8, 13 and 18) and two of the next; twelve lines in dynamic
    // columns take three. Without columns the six lines run down 28 below
    // the location, 36 wide.
    struct Case {
        const char* what;
        std::string mtext;
        double right, bottom;
    } cases[] = {
        {"no columns", columnText(12, ""), 41, 67},
        {"static columns in ACAD's extended data", columnText(12, small::textColumns("1", "2", "40", "10", "20")), 95, 75},
        {"static columns in an embedded object", columnText(12, embeddedColumns()), 95, 75},
        {"dynamic columns, as many as the lines take", columnText(24, small::textColumns("2", "0", "40", "10", "20")), 145,
         75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dxf::OpenedDrawing drawing = dxf::readDxfText(small::drawing(c.mtext), "column-extents.dxf");
        ASSERT_TRUE(drawing.skipped.empty()) << dxf::skippedSummary(drawing);
        const render::Window w = render::drawingExtents(*drawing.database);
        EXPECT_NEAR(5, w.minX, 1e-9);
        EXPECT_NEAR(95, w.maxY, 1e-9);
        EXPECT_NEAR(c.right, w.maxX, 1e-9);
        EXPECT_NEAR(c.bottom, w.minY, 1e-9);
    }
}

TEST_F(ColumnExtentsTest, APictureOfTheExtentsShowsTheSecondColumnWhole)
{
    // The second column ends at 95; a picture of the extents that ended at
    // the text's own width (45) would cut it off.
    dxf::OpenedDrawing drawing = dxf::readDxfText(small::drawing(columnText(12, embeddedColumns())), "columns.dxf");
    render::RenderOptions options;
    options.width = 400;
    options.height = 200;
    options.kept = drawing.kept.get();
    const std::string path = (testOutput("render") / "column-extents.png").string();
    render::PageMapping map = render::renderDrawing(*drawing.database, path, options);
    Picture picture(path);
    EXPECT_GT(inkIn(picture, map, 55, 75, 95, 95), 50) << "the second column";
    EXPECT_EQ(0, inkIn(picture, map, 46, 75, 54, 95)) << "the gutter";
}

TEST_F(ColumnExtentsTest, ColumnsFollowTheTextsTransformAndRefuseWhatCannotBe)
{
    ZcDbMText text;
    ZcDbMText::Columns columns;
    columns.type = ZcDbMText::kStaticColumns;
    columns.count = 2;
    columns.width = 40;
    columns.gutter = 10;
    columns.height = 20;
    ASSERT_EQ(Zcad::eOk, text.setColumns(columns));
    ASSERT_EQ(Zcad::eOk, text.transformBy(ZcGeMatrix3d::scaling(2.0)));
    EXPECT_EQ(80, text.columns().width);
    EXPECT_EQ(20, text.columns().gutter);
    EXPECT_EQ(40, text.columns().height);
    using Change = void (*)(ZcDbMText::Columns&);
    for (Change bad : {Change([](ZcDbMText::Columns& c) { c.count = 0; }), Change([](ZcDbMText::Columns& c) { c.width = -1; }),
                       Change([](ZcDbMText::Columns& c) { c.heights = {std::numeric_limits<double>::quiet_NaN()}; })}) {
        ZcDbMText::Columns wrong = columns;
        bad(wrong);
        EXPECT_EQ(Zcad::eInvalidInput, text.setColumns(wrong));
    }
    EXPECT_EQ(80, text.columns().width) << "left as it was";
}

} // namespace
