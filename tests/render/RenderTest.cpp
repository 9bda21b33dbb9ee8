#include "DrawingTest.h"
#include "TestOutput.h"

#include "dbblkref.h"
#include "dbents.h"
#include "dbmain.h"
#include "zrx/Drawings.h"
#include "dbsymtb.h"
#include "render/RenderDrawing.h"
#include "Picture.h"
#include "SquareWindow.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace {

class RenderTest : public DrawingTest {
protected:
    static std::string readAll(const std::string& file)
    {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    ZcDbObjectId add(ZcDbEntity* entity, std::uint16_t color = 256)
    {
        entity->setColorIndex(color);
        return append(entity);
    }

    ZcDbHatch* square(double x0, double y0, double x1, double y1, const char* pattern)
    {
        auto* hatch = new ZcDbHatch;
        hatch->setPattern(ZcDbHatch::kPreDefined, pattern);
        ZcGePoint2dArray corners;
        corners.append(ZcGePoint2d(x0, y0));
        corners.append(ZcGePoint2d(x1, y0));
        corners.append(ZcGePoint2d(x1, y1));
        corners.append(ZcGePoint2d(x0, y1));
        hatch->appendLoop(ZcDbHatch::kExternal, corners, ZcGeDoubleArray());
        return hatch;
    }

    std::string path(const char* name) const { return (testOutput("render") / name).string(); }

    render::RenderOptions window() const { return squareWindow(); }

};

TEST_F(RenderTest, LineIsDrawnAcrossThePageInItsColourAndNothingElse)
{
    add(new ZcDbLine({0, 50, 0}, {100, 50, 0}), 1);
    render::PageMapping map = render::renderDrawing(*db, path("line.png"), window());
    Picture picture(path("line.png"));
    int y = static_cast<int>(std::floor(map.pageY(50)));
    for (double x : {1.0, 25.0, 50.0, 75.0, 99.0}) {
        int r, g, b;
        picture.rgb(static_cast<int>(map.pageX(x)), y, r, g, b);
        EXPECT_GT(r, 200) << "at x " << x;
        EXPECT_LT(g, 60) << "at x " << x;
        EXPECT_LT(b, 60) << "at x " << x;
    }
    // Crisp: the line is one pixel row, the rows beside it stay paper.
    EXPECT_EQ(0, picture.ink(0, y - 2, 599, y - 1) + picture.ink(0, y + 1, 599, y + 2));
    EXPECT_EQ(0, picture.ink(0, 0, 599, y - 10));
}

TEST_F(RenderTest, ColourSevenAndByLayerOnLayerZeroAreBlack)
{
    add(new ZcDbLine({10, 20, 0}, {90, 20, 0}), 7);
    add(new ZcDbLine({10, 80, 0}, {90, 80, 0}));
    render::PageMapping map = render::renderDrawing(*db, path("black.png"), window());
    Picture picture(path("black.png"));
    for (double y : {20.0, 80.0}) {
        int r, g, b;
        picture.rgb(static_cast<int>(map.pageX(50)), static_cast<int>(std::floor(map.pageY(y))), r, g, b);
        EXPECT_LT(r + g + b, 60) << "line at y " << y;
    }
}

TEST_F(RenderTest, SolidHatchFillsItsBoundaryOnly)
{
    add(square(20, 20, 40, 40, "SOLID"), 5);
    render::PageMapping map = render::renderDrawing(*db, path("solid.png"), window());
    Picture picture(path("solid.png"));
    int r, g, b;
    picture.rgb(static_cast<int>(map.pageX(30)), static_cast<int>(map.pageY(30)), r, g, b);
    EXPECT_LT(r, 40);
    EXPECT_LT(g, 40);
    EXPECT_GT(b, 200);
    int x0 = static_cast<int>(map.pageX(20)), x1 = static_cast<int>(map.pageX(40));
    int y0 = static_cast<int>(map.pageY(40)), y1 = static_cast<int>(map.pageY(20));
    int inside = (x1 - x0 - 3) * (y1 - y0 - 3);
    EXPECT_EQ(inside, picture.ink(x0 + 2, y0 + 2, x1 - 2, y1 - 2));
    EXPECT_EQ(0, picture.ink(x1 + 2, 0, 599, 599));
    EXPECT_EQ(0, picture.ink(0, 0, 599, y0 - 2));
}

TEST_F(RenderTest, PatternHatchDrawsLinesClippedToItsBoundary)
{
    // ANSI31 at scale 3: lines at 45 degrees, 9.525 units apart across.
    ZcDbHatch* hatch = square(20, 20, 80, 80, "ANSI31");
    hatch->setPatternScale(3.0);
    add(hatch, 3);
    render::PageMapping map = render::renderDrawing(*db, path("ansi31.png"), window());
    Picture picture(path("ansi31.png"));
    int x0 = static_cast<int>(map.pageX(20)), x1 = static_cast<int>(map.pageX(80));
    int y0 = static_cast<int>(map.pageY(80)), y1 = static_cast<int>(map.pageY(20));
    int inside = picture.ink(x0 + 1, y0 + 1, x1 - 1, y1 - 1);
    int area = (x1 - x0 - 1) * (y1 - y0 - 1);
    EXPECT_GT(inside, area / 100) << "the pattern's lines are there";
    EXPECT_LT(inside, area / 4) << "and they do not fill the square";
    // Along a row through the middle the lines cross every 9.525 * sqrt(2)
    // units: 60 / 13.47 = 4.45 crossings.
    int y = static_cast<int>(map.pageY(50)), runs = 0;
    for (int x = x0 + 2; x < x1 - 2; ++x) runs += picture.inked(x, y) && !picture.inked(x - 1, y) ? 1 : 0;
    EXPECT_GE(runs, 4);
    EXPECT_LE(runs, 5);
    EXPECT_EQ(0, picture.ink(0, 0, x0 - 2, 599));
    EXPECT_EQ(0, picture.ink(x1 + 2, 0, 599, 599));
}

TEST_F(RenderTest, TextInkLiesInTheTextsBox)
{
    // Top-left attachment at (10, 90), capitals 8 units high: the ink lies
    // below and right of the location, within the cap height.
    auto* text = new ZcDbMText;
    text->setLocation({10, 90, 0});
    text->setTextHeight(8.0);
    text->setContents("HEH");
    add(text, 7);
    auto* centred = new ZcDbMText;
    centred->setLocation({50, 30, 0});
    centred->setTextHeight(5.0);
    centred->setAttachment(ZcDbMText::kMiddleCenter);
    centred->setContents("{\\H2x;W}\\PW");
    add(centred, 7);
    render::PageMapping map = render::renderDrawing(*db, path("text.png"), window());
    Picture picture(path("text.png"));

    int left = static_cast<int>(map.pageX(10)), top = static_cast<int>(map.pageY(90));
    int bottom = static_cast<int>(map.pageY(82)), right = static_cast<int>(map.pageX(10 + 3 * 8 * 1.0));
    int ink = picture.ink(left - 1, top - 1, right, bottom + 1);
    EXPECT_GT(ink, 200);
    EXPECT_EQ(0, picture.ink(left - 30, top - 30, right + 30, top - 3)) << "nothing above the capitals";
    EXPECT_EQ(0, picture.ink(left - 30, bottom + 3, right + 30, bottom + 30)) << "nothing below the baseline";

    // The centred block: a 10-unit line over a 5-unit one, their middle at
    // the location. Block height 10 + 5/3 * 5 = 18.33 units.
    int cx = static_cast<int>(map.pageX(50)), cy = static_cast<int>(map.pageY(30));
    double half = 18.33 / 2 * map.scale;
    EXPECT_GT(picture.ink(cx - 60, static_cast<int>(cy - half) - 1, cx + 60, static_cast<int>(cy + half) + 1), 200);
    EXPECT_EQ(0, picture.ink(cx - 60, static_cast<int>(cy - half) - 20, cx + 60, static_cast<int>(cy - half) - 3));
    EXPECT_EQ(0, picture.ink(cx - 60, static_cast<int>(cy + half) + 3, cx + 60, static_cast<int>(cy + half) + 20));
}

TEST_F(RenderTest, ExtentsFitThePageWithAMargin)
{
    add(new ZcDbLine({-500, -10, 0}, {1500, 10, 0}), 1);
    render::RenderOptions options;
    options.width = 400;
    options.height = 300;
    render::PageMapping map = render::renderDrawing(*db, path("extents.png"), options);
    Picture picture(path("extents.png"));
    EXPECT_NEAR(map.pageX(-500), 9.0, 0.5); // 3 % of the smaller side
    EXPECT_NEAR(map.pageX(1500), 391.0, 0.5);
    EXPECT_EQ(0, picture.ink(0, 0, 7, 299));
    EXPECT_EQ(0, picture.ink(393, 0, 399, 299));
    EXPECT_GT(picture.ink(9, 0, 390, 299), 370);
}

TEST_F(RenderTest, SvgAndPdfAreWrittenAndOtherKindsRefused)
{
    add(new ZcDbCircle({50, 50, 0}, ZcGeVector3d::kZAxis, 20), 1);
    for (const char* name : {"circle.svg", "circle.pdf"}) {
        std::filesystem::remove(path(name));
        render::renderDrawing(*db, path(name), window());
        EXPECT_GT(std::filesystem::file_size(path(name)), 200u) << name;
    }
    // The SVG holds the page at its size and the circle as a red path whose
    // points all lie 20 units (112.8 pixels at 5.64 a unit) from the page's
    // centre.
    std::string svg = readAll(path("circle.svg"));
    EXPECT_EQ(0u, svg.find("<?xml"));
    EXPECT_NE(std::string::npos, svg.find("width=\"600pt\" height=\"600pt\""));
    std::size_t style = svg.find("stroke:rgb(100%,0%,0%)");
    ASSERT_NE(std::string::npos, style) << "a red stroke";
    std::size_t from = svg.find(" d=\"", style), to = svg.find('"', from + 4);
    ASSERT_NE(std::string::npos, from);
    std::istringstream outline(svg.substr(from + 4, to - from - 4));
    std::string command;
    double x = 0, y = 0, nearest = 1e9, farthest = 0;
    int points = 0;
    while (outline >> command >> x >> y) {
        double r = std::hypot(x - 300, y - 300);
        nearest = std::min(nearest, r);
        farthest = std::max(farthest, r);
        ++points;
    }
    EXPECT_GT(points, 40);
    EXPECT_NEAR(nearest, 112.8, 1.0);
    EXPECT_NEAR(farthest, 112.8, 1.0);

    // The PDF has one page of the picture's size.
    std::string pdf = readAll(path("circle.pdf"));
    EXPECT_EQ(0u, pdf.find("%PDF-"));
    EXPECT_NE(std::string::npos, pdf.find("/MediaBox [ 0 0 600 600 ]"));
    EXPECT_NE(std::string::npos, pdf.find("/Count 1"));
    EXPECT_THROW(render::renderDrawing(*db, path("circle.bmp"), window()), render::RenderError);
    render::RenderOptions tiny = window();
    tiny.width = 8;
    EXPECT_THROW(render::renderDrawing(*db, path("tiny.png"), tiny), render::RenderError);
}

} // namespace

namespace {

TEST_F(RenderTest, DashedLinetypeLeavesGapsAndLeaderHasItsArrowhead)
{
    ZcDbObjectId dashed = loadLinetype("DASHED");
    ASSERT_FALSE(dashed.isNull());
    auto* line = new ZcDbLine({0, 70, 0}, {100, 70, 0});
    line->setLinetype(dashed);
    line->setLinetypeScale(0.5);
    add(line, 7);
    auto* leader = new ZcDbLeader;
    leader->appendVertex({20, 30, 0});
    leader->appendVertex({60, 30, 0});
    leader->setDimasz(5.0);
    add(leader, 7);
    render::PageMapping map = render::renderDrawing(*db, path("dashes.png"), window());
    Picture picture(path("dashes.png"));

    int y = static_cast<int>(std::floor(map.pageY(70))), gaps = 0;
    for (int x = static_cast<int>(map.pageX(2)); x < static_cast<int>(map.pageX(98)); ++x)
        gaps += !picture.inked(x, y) && picture.inked(x - 1, y) ? 1 : 0;
    // DASHED repeats every 19.05 units, 9.525 at this scale: ten gaps.
    EXPECT_GE(gaps, 9) << "a dashed line has gaps";
    EXPECT_LE(gaps, 11);

    // The arrowhead: 5 units long, 5/3 wide at its base, filled.
    int tipY = static_cast<int>(std::floor(map.pageY(30)));
    int across = static_cast<int>(map.pageX(23));
    double halfWidth = 5.0 / 6.0 * 0.6 * map.scale; // six tenths along, so 0.6 of the base width
    int h = static_cast<int>(halfWidth);
    EXPECT_GE(picture.ink(across, tipY - h + 1, across, tipY + h - 1), 2 * h - 2);
    EXPECT_EQ(0, picture.ink(across, tipY - h - 6, across, tipY - h - 2)) << "no wider than the arrowhead";
    EXPECT_EQ(0, picture.ink(static_cast<int>(map.pageX(26)), tipY - 12, static_cast<int>(map.pageX(59)), tipY - 3));
}

// A picture with every kind of entity, kept in the build folder for a
// person to look at.
TEST_F(RenderTest, GraphLikeDrawingRendersEveryKind)
{
    ZcDbObjectId dashed = loadLinetype("DASHED");
    for (int i = 1; i <= 4; ++i) {
        auto* grid = new ZcDbLine({i * 20.0, 0, 0}, {i * 20.0, 80, 0});
        grid->setLinetype(dashed);
        grid->setLinetypeScale(0.5);
        add(grid, 8);
    }
    add(new ZcDbLine({0, 0, 0}, {100, 0, 0}), 7);
    add(new ZcDbLine({0, 0, 0}, {0, 80, 0}), 7);
    ZcArray<ZcGePoint3d> points;
    for (int i = 0; i <= 50; ++i) points.append(ZcGePoint3d(i * 2.0, 40 + 30 * std::sin(i / 8.0), 5.0));
    add(new ZcDb3dPolyline(ZcDb::k3dSimplePoly, points), 1);
    ZcDbHatch* area = square(20, 0, 40, 30, "ANSI31");
    add(area, 3);
    add(square(60, 0, 70, 20, "SOLID"), 140);
    auto* arrow = new ZcDbLeader;
    arrow->appendVertex({100, 0, 0});
    arrow->appendVertex({92, 0, 0});
    arrow->setDimasz(3.0);
    add(arrow, 7);
    auto* title = new ZcDbMText;
    title->setLocation({50, 95, 0});
    title->setTextHeight(4.0);
    title->setAttachment(ZcDbMText::kTopCenter);
    title->setContents("\\A1;{\\fArial|b1|i0;Wykres} y = x{\\H0.7x;\\S2^;}\\PSeria {\\C1;1}: \\S1/2; m\xC2\xB2");
    add(title, 5);
    auto* label = new ZcDbMText;
    label->setLocation({0, -3, 0});
    label->setTextHeight(2.5);
    label->setRotation(0.5);
    label->setContents("x = 0.00");
    add(label, 7);
    add(new ZcDbPoint({30, 60, 0}), 1);
    add(new ZcDbArc({80, 60, 0}, 10, 0.0, 2.0), 4);
    add(new ZcDbCircle({80, 60, 0}, ZcGeVector3d::kZAxis, 3), 6);
    render::RenderOptions options;
    options.width = 900;
    options.height = 700;
    render::PageMapping map = render::renderDrawing(*db, path("graph.png"), options);
    render::renderDrawing(*db, path("graph.svg"), options);
    render::renderDrawing(*db, path("graph.pdf"), options);
    Picture picture(path("graph.png"));
    int r, g, b;
    picture.rgb(static_cast<int>(map.pageX(65)), static_cast<int>(map.pageY(10)), r, g, b);
    EXPECT_LT(r + g + b, 600) << "the solid hatch";
}

} // namespace

namespace {

TEST_F(RenderTest, BlockReferenceDrawsItsBlockWhereTheReferencePutsIt)
{
    // The block holds a line along its X axis and a reference to itself,
    // which only the painter's depth guard ends; both of colour ByBlock, so
    // every level draws in the outer reference's colour.
    ZcDbObjectId blockId;
    ZcDbBlockTableRecord* block = newBlock("Znak", blockId);
    ASSERT_NE(nullptr, block);
    auto* line = new ZcDbLine({0, 0, 0}, {10, 0, 0});
    line->setColorIndex(0);
    block->appendZcDbEntity(line);
    line->close();
    auto* itself = new ZcDbBlockReference({0, 0, 0}, blockId);
    itself->setColorIndex(0);
    block->appendZcDbEntity(itself);
    itself->close();
    block->close();

    // Turned a quarter, three times larger, at (50, 20): the line runs
    // from (50, 20) up to (50, 50), in the reference's red.
    auto* reference = new ZcDbBlockReference({50, 20, 0}, blockId);
    reference->setRotation(3.14159265358979323846 / 2);
    reference->setScaleFactors(ZcGeScale3d(3, 3, 3));
    add(reference, 1);

    render::PageMapping map = render::renderDrawing(*db, path("block.png"), window());
    Picture picture(path("block.png"));
    int x = static_cast<int>(std::floor(map.pageX(50)));
    for (double y : {25.0, 35.0, 45.0}) {
        int r, g, b;
        picture.rgb(x, static_cast<int>(map.pageY(y)), r, g, b);
        EXPECT_GT(r, 200) << "at y " << y;
        EXPECT_LT(g + b, 120) << "at y " << y;
    }
    // Nothing where the block's own coordinates would put the line.
    int y0 = static_cast<int>(std::floor(map.pageY(0)));
    EXPECT_EQ(0, picture.ink(static_cast<int>(map.pageX(1)), y0 - 2, static_cast<int>(map.pageX(9)), y0 + 2));
}

// Texts that once put cairo in its error state, after which it drew
// nothing more while the picture was reported as made: the line drawn after
// each text must be on the page.
TEST_F(RenderTest, ATextCairoCannotTakeLeavesWhatIsDrawnAfterIt)
{
    const char* contents[] = {
        "A\\U+D800B",       // an unpaired surrogate
        "x\\\xC3\xA9y",     // a backslash before a character of two bytes
        "caf\xE9 \xFF",     // bytes that are no UTF-8
        "\\H1e300x;big",    // a height no font is made at
        "\\H1e-300x;small", // nor this one
    };
    for (const char* text : contents) {
        db = zrx::newDrawing();
        auto* mtext = new ZcDbMText;
        mtext->setLocation({10, 60, 0});
        mtext->setTextHeight(5.0);
        mtext->setContents(text);
        add(mtext, 7);
        add(new ZcDbLine({0, 20, 0}, {100, 20, 0}), 1);
        render::PageMapping map = render::renderDrawing(*db, path("hostile-text.png"), window());
        Picture picture(path("hostile-text.png"));
        int y = static_cast<int>(std::floor(map.pageY(20)));
        EXPECT_GT(picture.ink(0, y - 1, 599, y + 1), 500) << "the line after \"" << text << "\"";
    }
}

TEST_F(RenderTest, APatternHatchFarBeyondTheViewShowsItsLinesInTheView)
{
    // A square 2e15 units wide around a 100-unit view: its pattern lines
    // once overflowed their count, and its boundary cairo's coordinates.
    add(square(-1e15, -1e15, 1e15, 1e15, "ANSI31"), 3);
    render::PageMapping map = render::renderDrawing(*db, path("huge-hatch.png"), window());
    Picture picture(path("huge-hatch.png"));
    EXPECT_GT(picture.ink(0, 0, 599, 599), 2000) << "the pattern's lines cross the page";
    EXPECT_LT(picture.ink(0, 0, 599, 599), 600 * 600 / 4) << "lines, not a fill";
    (void)map;
}

} // namespace
