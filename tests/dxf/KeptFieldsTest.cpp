/*
 * Reads small drawings given as DXF text, writes them back and looks for exact runs of groups in
 * the result. A run is found only if its groups stand next to each other in that order, so one
 * search checks value, place and absence of strangers in between. Some tests open an entity by the
 * handle its group 5 gave, to see what the model took from the file or to change it before
 * writing. Such an entity is closed again before the drawing is written. Each write takes the
 * database and the kept groups of the same opened drawing.
 */
#include "DxfTest.h"
#include "SmallDrawing.h"

#include <string>

// A modelled entity keeps the groups of the file its model does not hold
// and writes them back at the end of the subclass they stood in; what the
// model holds is written from the model, once.

namespace {

using small::group;

class KeptFieldsTest : public DxfTest {};

TEST_F(KeptFieldsTest, GroupsTheModelDoesNotHoldComeBackInTheirSubclass)
{
    // `entity` is the whole record as the file gives it, while `expected` is only the stretch that
    // matters, so a case need not spell out what the writer puts around it.
    struct Case {
        const char* what;
        std::string entity;
        std::string expected; // in the saved file, in this order
        // Only the reference case fills this, because its INSERT names block "B", which has to be
        // defined in the drawing.
        std::string blocks = "";
    };
    // The usual start of a record: handle 2A, owner 1F and layer 0. The circle, the extension
    // dictionary and the reference spell out their own start, because the groups they test stand
    // inside this stretch.
    const std::string head = group(5, "2A") + group(330, "1F") + group(100, "AcDbEntity") + group(8, "0");
    // A line's 39 stands before 10 in the source and is expected after 31, at the end of its
    // subclass. A hatch is stricter: 47 must stay between 76 and 98, and the gradient after the
    // seed point. In the leader's overrides the writer adds the pair 40 and 1, which the source
    // lacks, between the pairs for 41 and 140, and the kept 2.0 is not shortened to 2. The
    // polyline's 136 is 128 + 8, with the closed bit 1 clear, and its point (3.5, 4) returns
    // although no vertex lies there.
    const Case cases[] = {
        {"a line's thickness and extrusion",
         group(0, "LINE") + head + group(100, "AcDbLine") + group(39, "2.5") + group(10, "0") + group(20, "0") + group(30, "0") +
             group(11, "1") + group(21, "0") + group(31, "0") + group(210, "0") + group(220, "0") + group(230, "-1"),
         group(100, "AcDbLine") + group(10, "0") + group(20, "0") + group(30, "0") + group(11, "1") + group(21, "0") +
             group(31, "0") + group(39, "2.5") + group(210, "0") + group(220, "0") + group(230, "-1")},
        {"a point's angle", group(0, "POINT") + head + group(100, "AcDbPoint") + group(10, "1") + group(20, "2") + group(30, "0") + group(50, "30"),
         group(30, "0") + group(50, "30")},
        {"a true colour and transparency of every entity",
         group(0, "CIRCLE") + group(5, "2A") + group(100, "AcDbEntity") + group(8, "0") + group(420, "3368601") +
             group(440, "33554610") + group(100, "AcDbCircle") + group(10, "0") + group(20, "0") + group(30, "0") + group(40, "1"),
         group(8, "0") + group(420, "3368601") + group(440, "33554610") + group(100, "AcDbCircle")},
        {"a text's flow direction and line spacing, in place of the writer's own",
         group(0, "MTEXT") + head + group(100, "AcDbMText") + group(10, "0") + group(20, "0") + group(30, "0") + group(40, "2.5") +
             group(41, "0") + group(71, "1") + group(72, "3") + group(1, "notes") + group(73, "2") + group(44, "1.5"),
         group(72, "3") + group(73, "2") + group(44, "1.5")},
        {"a leader's path type and hook line",
         group(0, "LEADER") + head + group(100, "AcDbLeader") + group(3, "Standard") + group(71, "1") + group(72, "1") +
             group(73, "3") + group(74, "0") + group(75, "1") + group(40, "2") + group(41, "0") + group(76, "2") + group(10, "0") +
             group(20, "0") + group(30, "0") + group(10, "5") + group(20, "5") + group(30, "0"),
         group(72, "1") + group(73, "3") + group(74, "0") + group(75, "1") + group(40, "2")},
        {"a leader's dimension-style overrides beside the arrow size it holds",
         group(0, "LEADER") + head + group(100, "AcDbLeader") + group(71, "1") + group(76, "2") + group(10, "0") + group(20, "0") +
             group(30, "0") + group(10, "5") + group(20, "5") + group(30, "0") + group(1001, "ACAD") + group(1000, "DSTYLE") +
             group(1002, "{") + group(1070, "41") + group(1040, "3.5") + group(1070, "140") + group(1040, "2.0") +
             group(1070, "77") + group(1070, "1") + group(1002, "}"),
         group(1070, "41") + group(1040, "3.5") + group(1070, "40") + group(1040, "1") + group(1070, "140") +
             group(1040, "2.0") + group(1070, "77") + group(1070, "1") + group(1002, "}")},
        {"an extension dictionary",
         group(0, "LINE") + group(5, "2A") + group(102, "{ACAD_XDICTIONARY") + group(360, "2B") + group(102, "}") +
             group(330, "1F") + group(100, "AcDbEntity") + group(8, "0") + group(100, "AcDbLine") + group(10, "0") +
             group(20, "0") + group(30, "0") + group(11, "1") + group(21, "0") + group(31, "0"),
         group(5, "2A") + group(102, "{ACAD_XDICTIONARY") + group(360, "2B") + group(102, "}")},
        {"a hatch pattern drawn double",
         group(0, "HATCH") + head + group(100, "AcDbHatch") + group(10, "0") + group(20, "0") + group(30, "0") + group(210, "0") +
             group(220, "0") + group(230, "1") + group(2, "ANSI31") + group(70, "0") + group(71, "0") + group(91, "1") +
             group(92, "2") + group(72, "0") + group(73, "1") + group(93, "3") + group(10, "0") + group(20, "0") + group(10, "5") +
             group(20, "0") + group(10, "5") + group(20, "5") + group(97, "0") + group(75, "0") + group(76, "1") + group(52, "0") +
             group(41, "1") + group(77, "1") + group(78, "1") + group(53, "45") + group(43, "0") + group(44, "0") +
             group(45, "-0.1") + group(46, "0.1") + group(79, "0") + group(98, "0"),
         group(77, "1") + group(78, "1")},
        {"a hatch's pixel size, seed point and gradient, in their places",
         group(0, "HATCH") + head + group(100, "AcDbHatch") + group(10, "0") + group(20, "0") + group(30, "0") + group(210, "0") +
             group(220, "0") + group(230, "1") + group(2, "SOLID") + group(70, "1") + group(71, "0") + group(91, "1") +
             group(92, "2") + group(72, "0") + group(73, "1") + group(93, "3") + group(10, "0") + group(20, "0") + group(10, "5") +
             group(20, "0") + group(10, "5") + group(20, "5") + group(97, "0") + group(75, "0") + group(76, "1") +
             group(47, "0.5") + group(98, "1") + group(10, "1") + group(20, "1") + group(450, "1") + group(451, "0") +
             group(460, "0") + group(461, "0") + group(452, "0") + group(462, "1") + group(453, "0") + group(470, "LINEAR"),
         group(76, "1") + group(47, "0.5") + group(98, "1") + group(10, "1") + group(20, "1") + group(450, "1") +
             group(451, "0") + group(460, "0") + group(461, "0") + group(452, "0") + group(462, "1") + group(453, "0") +
             group(470, "LINEAR")},
        {"a reference's true colour",
         group(0, "INSERT") + group(5, "2A") + group(100, "AcDbEntity") + group(8, "0") + group(420, "255") +
             group(100, "AcDbBlockReference") + group(2, "B") + group(10, "0") + group(20, "0") + group(30, "0"),
         group(8, "0") + group(420, "255") + group(100, "AcDbBlockReference"),
         small::block("B", group(0, "POINT") + group(8, "0") + group(10, "0") + group(20, "0"))},
        {"a 3D polyline's flags other than closed, and the point of its record",
         group(0, "POLYLINE") + head + group(100, "AcDb3dPolyline") + group(66, "1") + group(10, "3.5") + group(20, "4") +
             group(30, "0") + group(70, "136") + group(0, "VERTEX") + group(8, "0") + group(10, "0") + group(20, "0") +
             group(30, "0") + group(70, "32") + group(0, "VERTEX") + group(8, "0") + group(10, "1") + group(20, "0") +
             group(30, "0") + group(70, "32") + group(0, "SEQEND") + group(8, "0"),
         group(100, "AcDb3dPolyline") + group(66, "1") + group(10, "3.5") + group(20, "4") + group(30, "0") + group(70, "136")},
    };
    for (const Case& c : cases) {
        // Nothing is changed between reading and writing, so a difference in the run comes from
        // the reader or the writer alone.
        dxf::OpenedDrawing drawing = dxf::readDxfText(small::drawing(c.entity, c.blocks), "fields.dxf");
        std::string text = dxf::writeDxfText(*drawing.database, drawing.view, nullptr, drawing.kept.get());
        // On failure the message shows 600 characters from the entities section on, where the
        // record under test is written.
        EXPECT_NE(std::string::npos, text.find(c.expected)) << c.what << "\n" << text.substr(text.find("ENTITIES"), 600);
    }
}

TEST_F(KeptFieldsTest, WhatTheModelHoldsIsWrittenFromTheModelOnce)
{
    // A line moved after opening ends where it was moved to; its kept
    // thickness stays, and no group of the model comes twice.
    std::string line = group(0, "LINE") + group(5, "2A") + group(100, "AcDbEntity") + group(8, "0") + group(100, "AcDbLine") +
                       group(39, "2.5") + group(10, "0") + group(20, "0") + group(30, "0") + group(11, "1") + group(21, "0") +
                       group(31, "0");
    dxf::OpenedDrawing drawing = dxf::readDxfText(small::drawing(line), "moved.dxf");
    // Group 5 is hexadecimal, so the file's "2A" is handle 0x2A here.
    auto* moved = openByHandle<ZcDbLine>(drawing.database.get(), ZcDbHandle(0x2A));
    ASSERT_NE(nullptr, moved);
    // The line has to be open for write before its end point can be set.
    ASSERT_EQ(Zcad::eOk, moved->upgradeOpen());
    moved->setEndPoint({7, 0, 0});
    // An object open for write cannot be opened by another reader, so the line is closed before
    // the writer goes through the database.
    moved->close();
    std::string text = dxf::writeDxfText(*drawing.database, drawing.view, nullptr, drawing.kept.get());
    // The record is cut out by its type and handle, up to the next group 0, so that groups of
    // other records cannot satisfy the checks or add to the count.
    std::string entity = text.substr(text.find("LINE\n  5\n2A\n"));
    entity = entity.substr(0, entity.find("\n  0\n"));
    EXPECT_NE(std::string::npos, entity.find(group(11, "7")));
    // No newline is asked for after 2.5: the thickness is written last in the record, and the cut
    // above dropped the newline that ended it.
    EXPECT_NE(std::string::npos, entity.find(" 39\n2.5"));
    int ends = 0;
    // The newline before the code makes this match a whole line. Group 11 is the x of the end
    // point; a second one would mean that the file's old value 1 was written beside the model's 7.
    for (std::size_t at = entity.find("\n 11\n"); at != std::string::npos; at = entity.find("\n 11\n", at + 1)) ++ends;
    EXPECT_EQ(1, ends);
}

TEST_F(KeptFieldsTest, EntitiesKeepingEqualGroupsEachWriteTheirOwn)
{
    // Equal kept groups are held once for all the entities that keep
    // them; each entity still writes the groups it came with, whatever
    // the order of its handle in the file.
    auto line = [](const char* handle, const char* thickness) {
        // A null thickness leaves group 39 out altogether, which is not the same as a thickness of
        // 0.
        std::string kept = thickness != nullptr ? group(39, thickness) : std::string();
        return group(0, "LINE") + group(5, handle) + group(100, "AcDbEntity") + group(8, "0") + group(100, "AcDbLine") + kept +
               group(10, "0") + group(20, "0") + group(30, "0") + group(11, "1") + group(21, "0") + group(31, "0");
    };
    dxf::OpenedDrawing drawing = dxf::readDxfText(
        small::drawing(line("40", "2.5") + line("30", "4") + line("41", nullptr) + line("42", "2.5") + line("31", "2.5")),
        "thick.dxf");
    std::string text = dxf::writeDxfText(*drawing.database, drawing.view, nullptr, drawing.kept.get());
    const std::pair<const char*, const char*> expected[] = {{"40", "2.5"}, {"30", "4"}, {"41", nullptr}, {"42", "2.5"}, {"31", "2.5"}};
    for (const auto& [handle, thickness] : expected) {
        // The newline after the handle keeps "40" from matching a longer handle that begins with
        // the same digits.
        std::size_t at = text.find(std::string("LINE\n  5\n") + handle + "\n");
        ASSERT_NE(std::string::npos, at) << handle;
        // The + 1 keeps the newline that ends the record's last value. The search below needs it,
        // because it asks for a newline after the thickness, so that 2.5 cannot match 2.55.
        std::string entity = text.substr(at, text.find("\n  0\n", at) + 1 - at);
        // The line without a thickness is checked for having none, since taking over its
        // neighbour's shared groups would otherwise go unnoticed.
        if (thickness == nullptr) EXPECT_EQ(std::string::npos, entity.find("\n 39\n")) << handle;
        else EXPECT_NE(std::string::npos, entity.find(std::string("\n 39\n") + thickness + "\n")) << handle;
    }
}

TEST_F(KeptFieldsTest, APolylinesDefaultWidthIsTheWidthOfEachVertexWithoutItsOwn)
{
    // A 2D polyline of width 2 came back of width 0.
    auto g = [](int code, const char* value) { return group(code, value); };
    // The polyline's own 40 and 41 set the default start and end width to 2. The first vertex
    // gives no width; the second gives 1 and 0.5.
    std::string polyline = g(0, "POLYLINE") + g(5, "2A") + g(8, "0") + g(66, "1") + g(70, "0") + g(40, "2") + g(41, "2") +
                           g(0, "VERTEX") + g(8, "0") + g(10, "0") + g(20, "0") + g(0, "VERTEX") + g(8, "0") + g(10, "5") +
                           g(20, "0") + g(40, "1") + g(41, "0.5") + g(0, "SEQEND") + g(8, "0");
    dxf::OpenedDrawing drawing = dxf::readDxfText(small::drawing(polyline), "wide.dxf");
    // The old POLYLINE with its VERTEX records is held as one ZcDbPolyline under the handle of the
    // POLYLINE, and the vertices are reached by index from 0.
    auto* pline = openByHandle<ZcDbPolyline>(drawing.database.get(), ZcDbHandle(0x2A));
    ASSERT_NE(nullptr, pline);
    double start = 0.0, end = 0.0;
    pline->getWidthsAt(0, start, end);
    EXPECT_EQ(2.0, start);
    EXPECT_EQ(2.0, end);
    // The same two variables are filled again, so the values of vertex 0 must be checked before
    // this call.
    pline->getWidthsAt(1, start, end);
    EXPECT_EQ(1.0, start) << "a vertex's own width stays its own";
    EXPECT_EQ(0.5, end);
    pline->close();
}

TEST_F(KeptFieldsTest, AReferenceInRowsAndColumnsKeepsItsAttributes)
{
    // The attributes of a reference in rows and columns were left out.
    auto g = [](int code, const char* value) { return group(code, value); };
    // Group 70 counts columns and 71 counts rows, so this is 2 columns by 3 rows, spaced 5 apart
    // both ways. The 66 announces that attributes follow, and SEQEND closes them.
    std::string grid = g(0, "INSERT") + g(5, "50") + g(8, "0") + g(100, "AcDbBlockReference") + g(66, "1") + g(2, "B") +
                       g(10, "0") + g(20, "0") + g(30, "0") + g(70, "2") + g(71, "3") + g(44, "5") + g(45, "5") +
                       g(0, "ATTRIB") + g(5, "51") + g(8, "0") + g(10, "0") + g(20, "0") + g(30, "0") + g(40, "1") +
                       g(1, "value") + g(2, "TAG") + g(70, "0") + g(0, "SEQEND") + g(5, "52") + g(8, "0");
    std::string blocks = small::block("B", g(0, "LINE") + g(8, "0") + g(10, "0") + g(20, "0") + g(11, "1") + g(21, "1"));
    dxf::OpenedDrawing drawing = dxf::readDxfText(small::drawing(grid, blocks), "grid.dxf");
    EXPECT_EQ("", dxf::skippedSummary(drawing));
    auto* reference = openByHandle<ZcDbMInsertBlock>(drawing.database.get(), ZcDbHandle(0x50));
    ASSERT_NE(nullptr, reference);
    // The two counts differ on purpose of the check: 3 proves that rows came from 71, where a swap
    // with 70 would give 2.
    EXPECT_EQ(3, reference->rows());
    reference->close();
    std::string text = dxf::writeDxfText(*drawing.database, drawing.view, nullptr, drawing.kept.get());
    // The source gives the attribute no owner; the written one must name the reference, 50, in
    // group 330. Attribute and SEQEND keep their own handles 51 and 52, and the 66 must still be
    // there for a reader to expect them.
    for (const std::string& part : {group(66, "1"), std::string("ATTRIB\n  5\n51\n330\n50\n"), group(1, "value") + group(2, "TAG"), std::string("SEQEND\n  5\n52\n")})
        EXPECT_NE(std::string::npos, text.find(part)) << part;
    std::string path = (testOutput("dxf") / "grid-attributes.dxf").string();
    dxf::saveDxf(*drawing.database, drawing.view, path, drawing.kept.get());
    // The searches above look at separate pieces of text, while this reads the saved file as a
    // whole and audits its structure.
    IndependentReaderRun check = checkWithIndependentReader({path});
    EXPECT_EQ(0, check.status) << check.output;
}

} // namespace
