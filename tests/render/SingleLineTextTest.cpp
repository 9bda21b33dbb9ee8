#include "DrawingTest.h"
#include "Picture.h"
#include "SmallDrawing.h"
#include "SquareWindow.h"
#include "TestOutput.h"

#include "dbmain.h"
#include "dxf/DxfFile.h"
#include "dxf/EntityKind.h"
#include "render/RenderDrawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

// Single-line text (TEXT) is drawn where its alignment puts it, at its
// height, width factor, slant and mirror flags, with its control codes as
// characters; a saved drawing keeps it as TEXT with its groups.

namespace {

using small::group;

// The box of the ink in a part of the page, in page pixels.
struct Ink {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    bool any() const { return right >= 0; }
};

Ink inkBox(const Picture& p, int x0, int y0, int x1, int y1)
{
    Ink box;
    for (int y = std::max(0, y0); y <= std::min(p.height() - 1, y1); ++y)
        for (int x = std::max(0, x0); x <= std::min(p.width() - 1, x1); ++x)
            if (p.inked(x, y)) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
            }
    return box;
}

std::string text(const std::string& characters, double x, double y, const std::string& extra, double x2 = 0, double y2 = 0)
{
    std::string groups = group(0, "TEXT") + group(8, "0") + group(100, "AcDbText") + group(10, std::to_string(x)) +
                         group(20, std::to_string(y)) + group(30, "0") + group(40, "5") + group(1, characters) + extra;
    if (x2 != 0 || y2 != 0) groups += group(11, std::to_string(x2)) + group(21, std::to_string(y2)) + group(31, "0");
    return groups;
}

class SingleLineTextTest : public DrawingTest {
protected:
    std::string path(const char* name) const { return (testOutput("render") / name).string(); }
};

TEST_F(SingleLineTextTest, EachAlignmentPutsTheTextAtItsPoints)
{
    struct Case {
        const char* what;
        std::string groups;
        // Where the ink must start and end, in drawing units; NAN where
        // the case says nothing.
        double left, right, bottom, top;
    };
    // Capital H of height 5: its ink runs from the baseline to 5 above.
    const double n = NAN;
    const Case cases[] = {
        {"left at the baseline", text("HHH", 10, 90, ""), 10, n, 90, 95},
        {"centre", text("HHH", 0, 0, group(72, "1"), 50, 80), n, n, 80, 85},
        {"right", text("HHH", 0, 0, group(72, "2"), 90, 70), n, 90, 70, 75},
        {"middle", text("HHH", 0, 0, group(72, "4"), 50, 62.5), n, n, 60, 65},
        {"top", text("HHH", 0, 0, group(72, "0") + group(73, "3"), 10, 55), 10, n, 50, 55},
        {"aligned between its points: taller", text("HHHHHHHHHHHHHH", 10, 30, group(72, "3"), 90, 30), 10, 90, 30, n},
        {"fit between its points: as high", text("HHHHHHHHHHHH", 10, 15, group(72, "5"), 90, 15), 10, 90, 15, 20},
    };
    std::string entities;
    for (const Case& c : cases) entities += c.groups;
    dxf::OpenedDrawing drawing = dxf::readDxfText(small::drawing(entities), "texts.dxf");
    render::PageMapping map = render::renderDrawing(*drawing.database, path("text-alignments.png"), squareWindow(800));
    Picture picture(path("text-alignments.png"));
    const double tolerance = 1.0; // drawing units: the font's side bearings (0.7) and smoothing
    double lastTop = 101;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case has the band of the page between the case above and
        // the next below; aligned text stands alone in its band.
        double bandTop = lastTop, bandBottom = c.bottom - 4;
        lastTop = bandBottom;
        Ink ink = inkBox(picture, 0, static_cast<int>(map.pageY(bandTop)), 799, static_cast<int>(map.pageY(bandBottom)));
        ASSERT_TRUE(ink.any());
        auto worldX = [&](int px) { return map.window.minX + (px - map.left) / map.scale; };
        auto worldY = [&](int py) { return map.window.minY + (map.bottom - py) / map.scale; };
        if (!std::isnan(c.left)) {
            EXPECT_NEAR(c.left, worldX(ink.left), tolerance);
        }
        if (!std::isnan(c.right)) {
            EXPECT_NEAR(c.right, worldX(ink.right), tolerance);
        }
        if (!std::isnan(c.bottom)) {
            EXPECT_NEAR(c.bottom, worldY(ink.bottom), tolerance);
        }
        if (!std::isnan(c.top)) {
            EXPECT_NEAR(c.top, worldY(ink.top), tolerance);
        }
        if (std::string(c.what).starts_with("centre") || std::string(c.what).starts_with("middle")) {
            EXPECT_NEAR(50, (worldX(ink.left) + worldX(ink.right)) / 2, tolerance);
        }
        if (std::string(c.what).starts_with("aligned")) {
            EXPECT_GT(worldY(ink.top) - 30, 5.3) << "taller than 5";
        }
    }
}

TEST_F(SingleLineTextTest, WidthFactorSlantMirrorsAndCodesShow)
{
    // Rows of "L" (its stem at its left, its foot at the bottom), each in a
    // band 15 high: as it is; twice as wide; slanted 30 degrees; backward,
    // the mirror image about its point at x 40 (running to the left of it,
    // the stem at the right); upside down, the mirror image about its
    // baseline at y 30 (hanging below it, the foot at the top); underlined
    // with %%u (ink below the baseline). Backward and upside-down texts
    // were mirrored in place, so that a block mirrored by a negative scale
    // drew its texts where their mirror images do not lie.
    std::string entities = text("LLLL", 10, 85, "") + text("LLLL", 10, 70, group(41, "2")) +
                           text("LLLL", 10, 55, group(51, "30")) + text("LLLL", 40, 40, group(71, "2")) +
                           text("LLLL", 10, 30, group(71, "4")) + text("%%uLLLL", 10, 10, "");
    dxf::OpenedDrawing drawing = dxf::readDxfText(small::drawing(entities), "text-looks.dxf");
    render::PageMapping map = render::renderDrawing(*drawing.database, path("text-looks.png"), squareWindow(800));
    Picture picture(path("text-looks.png"));
    auto band = [&](double baseline) {
        return inkBox(picture, 0, static_cast<int>(map.pageY(baseline + 9)), 799, static_cast<int>(map.pageY(baseline - 4)));
    };
    Ink plain = band(85), wide = band(70), slanted = band(55), backward = band(40), underlined = band(10);
    Ink upsideDown = inkBox(picture, 0, static_cast<int>(map.pageY(31)), 799, static_cast<int>(map.pageY(22)));
    double plainWidth = plain.right - plain.left;
    EXPECT_NEAR(2.0, (wide.right - wide.left) / plainWidth, 0.15) << "width factor 2";
    // Slanted, the stems' tops lean right by tan 30 of the height: the
    // top row of ink starts that far right of the bottom row.
    Ink slantedTop = inkBox(picture, 0, slanted.top, 799, slanted.top + 1);
    EXPECT_NEAR(std::tan(30 * 3.14159265358979 / 180) * 5 * map.scale, slantedTop.left - slanted.left, 3.0) << "slanted right";
    EXPECT_EQ(backward.right - backward.left, plainWidth) << "as wide as the plain text";
    EXPECT_NEAR(map.pageX(40) - backward.right, plain.left - map.pageX(10), 2.0)
        << "backward: runs to the left of its point, as far from it as the plain text's ink from its own";
    // The first L's stem: plain at its left edge from the baseline up;
    // backward at its right edge; upside down hanging from the top.
    int stemTop = static_cast<int>(map.pageY(89));
    EXPECT_TRUE(picture.inked(plain.left + 1, stemTop)) << "plain: stem at the left";
    EXPECT_TRUE(picture.inked(backward.right - 1, static_cast<int>(map.pageY(44)))) << "backward: stem at the right";
    EXPECT_FALSE(picture.inked(backward.left + 1, static_cast<int>(map.pageY(44)))) << "backward: no stem at the left";
    EXPECT_GT(upsideDown.top, static_cast<int>(map.pageY(30)) - 2) << "upside down: below the baseline";
    EXPECT_NEAR(map.pageY(25), upsideDown.bottom, 2.0) << "upside down: its foot a cap height below";
    EXPECT_TRUE(picture.inked(upsideDown.left + 1, static_cast<int>(map.pageY(26)))) << "upside down: the foot at the top";
    EXPECT_GT(underlined.bottom, static_cast<int>(map.pageY(10)) + 2) << "underlined: ink below the baseline";
}

TEST_F(SingleLineTextTest, ASavedDrawingKeepsTheTextAsItCame)
{
    std::string groups = text("%%uA%%u 50%%d", 1, 2, group(41, "0.8") + group(51, "15") + group(71, "2") + group(72, "2"), 20, 2);
    dxf::OpenedDrawing drawing = dxf::readDxfText(small::drawing(groups), "text.dxf");
    std::string saved = dxf::writeDxfText(*drawing.database, drawing.view);
    std::size_t at = saved.find("\nTEXT\n");
    ASSERT_NE(std::string::npos, at) << "written as TEXT";
    std::string record = saved.substr(at, saved.find("\n  0\n", at) - at);
    for (const std::string& wanted : {group(1, "%%uA%%u 50%%d"), group(41, "0.8"), group(51, "15"), group(71, "2"),
                                      group(72, "2"), group(11, "20.000000")})
        EXPECT_NE(std::string::npos, record.find(wanted)) << wanted;
    dxf::OpenedDrawing back = dxf::readDxfText(saved, "again.dxf");
    ZcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(Zcad::eOk, zcdbOpenObject(space, back.database->modelSpaceId(), ZcDb::kForRead));
    ZcDbEntity* e = nullptr;
    ASSERT_EQ(Zcad::eOk, zcdbOpenObject(e, space->entityIds().front(), ZcDb::kForRead));
    space->close();
    EXPECT_EQ("TEXT", dxf::entityTypeName(*e));
    e->close();
}

} // namespace
