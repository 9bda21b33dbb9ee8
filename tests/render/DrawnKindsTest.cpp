/*
 * Builds small DXF drawings from groups, reads them with dxf::readDxfText and draws the database
 * to a PNG. The PNG is opened again as a Picture, and the PageMapping returned by the drawing step
 * turns drawing coordinates into the pixels to look at, so picture and mapping must come from the
 * same call. The tests expect an empty list of skipped entities before they judge the picture.
 * After the pixels they check what else the database holds: the extents and type names of the
 * entities, or the DXF text written from it.
 */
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

#include <cmath>
#include <string>

// Kinds a drawing keeps as their groups are drawn from them: SOLID and
// TRACE filled, 3DFACE by its visible edges, SPLINE along its curve,
// DIMENSION as its block. Each lies where it is drawn.

namespace {

using small::group;

// The eight strings are four x, y pairs. Corner i goes to groups 10 + i, 20 + i and 30 + i, so the
// third pair, xy[4] and xy[5], becomes groups 12 and 22 with a z of 0 in group 32. Groups in
// `extra`, such as a 3DFACE's edge flags, follow the corners.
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
    // Drawing and reading back both go through this path, so the same name must be given to each.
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
    // Unlike the square's, these corners run round the outline: the third edge, from (60, 30) to
    // (40, 30), is the top one, and bit 4 of group 70 hides the third edge.
    const char* face[8] = {"40", "10", "60", "10", "60", "30", "40", "30"};
    // The last two corners coincide, which makes the four-cornered SOLID a triangle: tip at (40,
    // 50), base at x 44 from y 49 to 51.
    const char* arrow[8] = {"40", "50", "44", "49", "44", "51", "44", "51"};
    // Three control points and degree 2 need 3 + 2 + 1 = 6 knots. With 0, 0, 0, 1, 1, 1 the curve
    // starts and ends on the outer points, and its middle is at y 50/4 + 70/2 + 50/4 = 60.
    std::string spline = group(0, "SPLINE") + group(8, "0") + group(62, "3") + group(100, "AcDbSpline") +
                         group(70, "8") + group(71, "2") + group(72, "6") + group(73, "3") + group(40, "0") +
                         group(40, "0") + group(40, "0") + group(40, "1") + group(40, "1") + group(40, "1") +
                         group(10, "10") + group(20, "50") + group(30, "0") + group(10, "20") + group(20, "70") +
                         group(30, "0") + group(10, "30") + group(20, "50") + group(30, "0");
    // Group 2 ties the dimension to its block by name, so it must match the name given to
    // small::block below.
    std::string dimension = group(0, "DIMENSION") + group(8, "0") + group(62, "5") + group(100, "AcDbDimension") +
                            group(2, "*D1") + group(10, "60") + group(20, "50") + group(30, "0") + group(70, "0");
    // Colour 0 is by block: line and arrowhead have no colour of their own and leave it to the
    // dimension that shows them.
    std::string dimensionBlock = small::block(
        "*D1", group(0, "LINE") + group(8, "0") + group(62, "0") + group(10, "40") + group(20, "50") + group(30, "0") +
                   group(11, "60") + group(21, "50") + group(31, "0") + corners("SOLID", arrow, "", "0"));
    std::string entities = corners("SOLID", square) + corners("3DFACE", face, group(70, "4")) + spline + dimension;
    dxf::OpenedDrawing drawing = dxf::readDxfText(small::drawing(entities, dimensionBlock), "kinds.dxf");
    EXPECT_TRUE(drawing.skipped.empty()) << dxf::skippedSummary(drawing);

    render::PageMapping map = render::renderDrawing(*drawing.database, path("drawn-kinds.png"), squareWindow());
    Picture picture(path("drawn-kinds.png"));
    auto px = [&](double x) { return static_cast<int>(map.pageX(x)); };
    // Page rows count downwards, so the larger y gives the smaller row and must come first in a
    // box. With the two swapped, Picture::ink would loop over nothing and return 0, and a check
    // for no ink would pass whatever was drawn.
    auto py = [&](double y) { return static_cast<int>(map.pageY(y)); };

    EXPECT_TRUE(picture.inked(px(20), py(20))) << "the solid is filled";
    EXPECT_TRUE(picture.inked(px(15), py(25))) << "in the order 1, 2, 4, 3: no bow tie";
    EXPECT_FALSE(picture.inked(px(50), py(20))) << "a face is not filled";
    EXPECT_GT(picture.ink(px(45), py(10) - 2, px(55), py(10) + 2), 10) << "the face's bottom edge";
    // The box runs from x 45 to 55, clear of the side edges at 40 and 60, which reach up to this
    // height and would otherwise be counted.
    EXPECT_EQ(0, picture.ink(px(45), py(30) - 2, px(55), py(30) + 2)) << "the face's invisible top edge";
    EXPECT_GT(picture.ink(px(40) - 2, py(25), px(40) + 2, py(15)), 10) << "the face's left edge";
    EXPECT_GT(picture.ink(px(20) - 3, py(60) - 3, px(20) + 3, py(60) + 3), 0) << "the spline's top";
    EXPECT_EQ(0, picture.ink(px(20) - 3, py(67) - 3, px(20) + 3, py(67) + 3)) << "not its control polygon";
    // The arrowhead ends at x 44, so ink between 50 and 52 comes from the line.
    EXPECT_GT(picture.ink(px(50), py(50) - 2, px(52), py(50) + 2), 0) << "the dimension's line";
    EXPECT_GT(picture.ink(px(42), py(50) - 2, px(43), py(50) + 2), 2) << "the dimension's arrowhead";

    // Each lies where it is drawn, and keeps the type of its record.
    ZcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(Zcad::eOk, zcdbOpenObject(space, drawing.database->modelSpaceId(), ZcDb::kForRead));
    // The ids are held in a vector of the test's own, so the space can be closed before the
    // entities are opened.
    std::vector<ZcDbObjectId> ids = space->entityIds();
    space->close();
    // An ASSERT, because the loop below uses the index of an id for `expected` too; a fifth id
    // would read past its end.
    ASSERT_EQ(4u, ids.size());
    struct Expected {
        const char* type;
        double minX, minY, maxX, maxY;
    };
    // In the order the entities were joined in the DXF text. The spline's box ends at its curve's
    // top, 60, not at the control point's 70; the dimension's height, 49 to 51, comes from the
    // arrowhead in its block.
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
        // The checks since the entity was opened are EXPECTs, which go on after a failure, so this
        // close is reached either way.
        e->close();
    }
}

} // namespace

namespace {

TEST_F(DrawnKindsTest, AHatchOfEllipticAndSplineEdgesIsFilledInsideThemAndSavedAsItCame)
{
    // A solid hatch inside a whole ellipse about (30, 70), 20 by 10; and
    // one bounded by a line from (60, 10) to (90, 10) and a spline of
    // degree 2 back over (75, 50) to (60, 10) (its top at y 30).
    std::string ellipse = small::solidHatch(group(92, "1") + group(93, "1") + group(72, "3") + group(10, "30") +
                                                group(20, "70") + group(11, "20") + group(21, "0") + group(40, "0.5") +
                                                group(50, "0") + group(51, "360") + group(73, "1") + group(97, "0"),
                                            "1");
    // Group 93 announces two edges, and group 72 opens each with its kind: 1 a line, 4 a spline.
    // The spline starts at (90, 10), where the line ends, and returns to (60, 10), which closes
    // the loop.
    std::string spline = small::solidHatch(
        group(92, "1") + group(93, "2") + group(72, "1") + group(10, "60") + group(20, "10") + group(11, "90") +
            group(21, "10") + group(72, "4") + group(94, "2") + group(73, "0") + group(74, "0") + group(95, "6") +
            group(96, "3") + group(40, "0") + group(40, "0") + group(40, "0") + group(40, "1") + group(40, "1") +
            group(40, "1") + group(10, "90") + group(20, "10") + group(10, "75") + group(20, "50") + group(10, "60") +
            group(20, "10") + group(97, "0"),
        "3");
    dxf::OpenedDrawing drawing = dxf::readDxfText(small::drawing(ellipse + spline), "curved-hatches.dxf");
    EXPECT_TRUE(drawing.skipped.empty()) << dxf::skippedSummary(drawing);
    render::PageMapping map = render::renderDrawing(*drawing.database, path("curved-hatches.png"), squareWindow());
    Picture picture(path("curved-hatches.png"));
    auto inked = [&](double x, double y) { return picture.inked(static_cast<int>(map.pageX(x)), static_cast<int>(map.pageY(y))); };
    EXPECT_TRUE(inked(30, 70));
    EXPECT_TRUE(inked(45, 70)) << "inside the ellipse's long axis";
    // The long axis is 20 and the ratio in group 40 is 0.5, so the short one is 10 and the ellipse
    // ends at y 80. A circle of radius 20 would cover this point.
    EXPECT_FALSE(inked(30, 82)) << "beyond its short axis";
    EXPECT_TRUE(inked(75, 20));
    EXPECT_TRUE(inked(75, 28)) << "under the spline's top";
    // At x 75 the curve is at 10/4 + 50/2 + 10/4 = 30, while its control polygon reaches 50:
    // filling the polygon instead would ink this point.
    EXPECT_FALSE(inked(75, 34)) << "above it";
    // The curve has x = 90 - 30t and y = 10 + 80t(1 - t); at x 62 it is only about 15 high.
    EXPECT_FALSE(inked(62, 28)) << "outside the spline's side";

    // Saved, the edges go back as they came.
    std::string saved = dxf::writeDxfText(*drawing.database, drawing.view);
    // The groups are sought as one run, so they must keep their order and the spelling of their
    // numbers. Edges turned into short lines would not be found.
    for (const std::string& wanted : {group(72, "3") + group(10, "30") + group(20, "70"), group(72, "4") + group(94, "2")})
        EXPECT_NE(std::string::npos, saved.find(wanted)) << wanted;
}

} // namespace

namespace {

TEST_F(DrawnKindsTest, AReferencesAttributesAreDrawnAndSavedAfterIt)
{
    // A reference of "Znak" (a line) with two attributes: "A12" at (20, 5)
    // and an invisible "UKRYTY" at (20, 30). The block's attribute
    // definition is not drawn in the reference.
    auto attribute = [](const char* value, const char* y, const char* flags) {
        // Bit 1 of group 70 makes an attribute invisible. The location is in the drawing's
        // coordinates, not relative to the reference at (50, 50).
        return group(0, "ATTRIB") + group(5, "A1") + group(8, "0") + group(100, "AcDbText") + group(10, "20") +
               group(20, y) + group(30, "0") + group(40, "5") + group(1, value) + group(100, "AcDbAttribute") +
               group(2, "NR") + group(70, flags);
    };
    std::string definition = group(0, "ATTDEF") + group(8, "0") + group(100, "AcDbText") + group(10, "0") +
                             group(20, "50") + group(30, "0") + group(40, "5") + group(1, "DEF") +
                             group(100, "AcDbAttributeDefinition") + group(3, "Numer") + group(2, "NR") + group(70, "0");
    std::string block = small::block("Znak", group(0, "LINE") + group(8, "0") + group(10, "0") + group(20, "0") +
                                                 group(30, "0") + group(11, "10") + group(21, "0") + group(31, "0") +
                                                 definition);
    // Group 66 says that attributes follow the reference; they run up to the SEQEND.
    std::string insert = group(0, "INSERT") + group(5, "B0") + group(8, "0") + group(100, "AcDbBlockReference") +
                         group(66, "1") + group(2, "Znak") + group(10, "50") + group(20, "50") + group(30, "0") +
                         attribute("A12", "5", "0") + attribute("UKRYTY", "30", "1") + group(0, "SEQEND") +
                         group(8, "0");
    dxf::OpenedDrawing drawing = dxf::readDxfText(small::drawing(insert, block), "attributes.dxf");
    EXPECT_TRUE(drawing.skipped.empty()) << dxf::skippedSummary(drawing);

    render::PageMapping map = render::renderDrawing(*drawing.database, path("attributes.png"), squareWindow());
    Picture picture(path("attributes.png"));
    auto ink = [&](double x0, double y0, double x1, double y1) { return inkIn(picture, map, x0, y0, x1, y1); };
    EXPECT_GT(ink(20, 5, 32, 10), 20) << "the attribute's text";
    EXPECT_EQ(0, ink(18, 28, 50, 37)) << "the invisible attribute";
    EXPECT_EQ(0, ink(48, 98, 70, 100) + ink(50, 100, 50, 100)) << "nor the definition (at 50, 100 in the drawing)";
    EXPECT_GT(ink(52, 49.5, 58, 50.5), 0) << "the block's line";

    // Saved: the reference says attributes follow, then both and an SEQEND,
    // owned by the reference; read again, they are there once more.
    std::string saved = dxf::writeDxfText(*drawing.database, drawing.view);
    // With the line breaks around it the word matches a whole line, not a part of a longer one.
    std::size_t at = saved.find("\nINSERT\n");
    // Must stop the test here: substr throws when it is given npos as its start.
    ASSERT_NE(std::string::npos, at);
    std::string after = saved.substr(at, saved.find("\nENDSEC\n", at) - at);
    EXPECT_NE(std::string::npos, after.find(group(66, "1")));
    // If there is no ATTRIB at all, npos + 1 wraps round to 0 and the second search fails as well,
    // so the one check of `second` covers both.
    std::size_t first = after.find("\nATTRIB\n"), second = after.find("\nATTRIB\n", first + 1);
    ASSERT_NE(std::string::npos, second);
    EXPECT_LT(second, after.find("\nSEQEND\n"));
    // Not being drawn must not lose the attribute when the drawing is saved.
    EXPECT_NE(std::string::npos, after.find(group(1, "UKRYTY")));
    dxf::OpenedDrawing again = dxf::readDxfText(saved, "attributes-again.dxf");
    EXPECT_TRUE(again.skipped.empty()) << dxf::skippedSummary(again);
    std::string savedAgain = dxf::writeDxfText(*again.database, again.view);
    // Cuts out the ENTITIES section, so differences elsewhere in the two files do not count.
    auto entitiesOf = [](const std::string& file) {
        std::size_t from = file.find("\nENTITIES\n");
        return file.substr(from, file.find("\nENDSEC\n", from) - from);
    };
    // Compares one save with the next, not with the handwritten input: what the writer puts out
    // must survive a reading unchanged.
    EXPECT_EQ(entitiesOf(saved), entitiesOf(savedAgain));
}

} // namespace

namespace {

TEST_F(DrawnKindsTest, ABlocksConstantAttributesShowInItsReferences)
{
    // "Tabliczka" defines a constant attribute "STALA" at (0, 0), one
    // that is not constant ("SZABLON", the template of the references'
    // attributes) at (0, 20) and an invisible constant one at (0, 40).
    // Its reference at (30, 30) has no attributes of its own.
    auto definition = [](const char* value, const char* y, const char* flags) {
        // Group 70 adds up bits, 1 for invisible and 2 for constant, so "3" is both and "0"
        // neither.
        return group(0, "ATTDEF") + group(8, "0") + group(100, "AcDbText") + group(10, "0") + group(20, y) +
               group(30, "0") + group(40, "5") + group(1, value) + group(100, "AcDbAttributeDefinition") +
               group(3, "Podaj") + group(2, "NR") + group(70, flags);
    };
    std::string block = small::block("Tabliczka", definition("STALA", "0", "2") + definition("SZABLON", "20", "0") +
                                                      definition("UKRYTA", "40", "3"));
    // Without group 66 and ATTRIBs, a text seen at the reference has to come from the block's
    // definitions.
    std::string insert = group(0, "INSERT") + group(8, "0") + group(100, "AcDbBlockReference") + group(2, "Tabliczka") +
                         group(10, "30") + group(20, "30") + group(30, "0");
    dxf::OpenedDrawing drawing = dxf::readDxfText(small::drawing(insert, block), "constant-attributes.dxf");
    EXPECT_TRUE(drawing.skipped.empty()) << dxf::skippedSummary(drawing);

    render::PageMapping map = render::renderDrawing(*drawing.database, path("constant-attributes.png"), squareWindow());
    Picture picture(path("constant-attributes.png"));
    auto ink = [&](double x0, double y0, double x1, double y1) { return inkIn(picture, map, x0, y0, x1, y1); };
    EXPECT_GT(ink(30, 30, 52, 35), 20) << "the constant attribute's value";
    // The definition's (0, 20) plus the reference's (30, 30) puts this text at (30, 50), 5 high;
    // the box leaves 2 units around it. The one at (0, 40) would lie at (30, 70) likewise.
    EXPECT_EQ(0, ink(28, 48, 70, 57)) << "the template of the references' attributes";
    EXPECT_EQ(0, ink(28, 68, 70, 77)) << "the invisible constant attribute";

    // Saved: the definitions stay in the block, as they came.
    std::string saved = dxf::writeDxfText(*drawing.database, drawing.view);
    std::size_t from = saved.find("\nBLOCKS\n");
    // Cut to the BLOCKS section, so that a value written with the reference instead would not pass
    // for one kept in the block.
    std::string blocks = saved.substr(from, saved.find("\nENDSEC\n", from) - from);
    for (const char* value : {"STALA", "SZABLON", "UKRYTA"})
        EXPECT_NE(std::string::npos, blocks.find(group(1, value))) << value;
}

} // namespace
