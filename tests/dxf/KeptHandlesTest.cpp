#include "DxfTest.h"
#include "SmallDrawing.h"

#include <string>

// A drawing opened and saved keeps every handle the file gave: tables,
// records, blocks, layouts, dictionaries and objects alike, so that
// pointers between them, from other files and from applications' data
// still lead where they led. Only objects the host makes take new ones.

namespace {

using small::group;

class KeptHandlesTest : public DxfTest {
protected:
    static std::string script(const std::string& arguments)
    {
        return commandOutput("/usr/bin/python3 " + std::string(PLOTVIK_SOURCE_DIR) + "/tests/support/whole_drawing.py " + arguments);
    }
};

TEST_F(KeptHandlesTest, ADrafterDrawingSavedAgainKeepsEveryHandleOfEveryObject)
{
    // Named layouts with page setups, a group, an extension dictionary, a
    // multiline of its own style, a locked layer that is not plotted:
    // everything that names a handle in the file names the same one in the
    // saved copy, every table record keeps every setting, and the copy
    // audits clean.
    std::string source = (testOutput("dxf") / "drafter-drawing.dxf").string();
    ASSERT_EQ("", script("make " + source));
    dxf::OpenedDrawing drawing = dxf::openDxf(source);
    EXPECT_TRUE(drawing.warnings.empty()) << drawing.warnings.front();
    std::string saved = (testOutput("dxf") / "drafter-drawing-saved.dxf").string();
    dxf::saveDxf(*drawing.database, drawing.view, saved, drawing.kept.get());
    EXPECT_EQ("", script("compare " + source + " " + saved));
}

TEST_F(KeptHandlesTest, ARecordTheReaderMakesTakesAHandleAboveTheFileAndTakesNoneOfItsOwn)
{
    // A layer no table lists, made for the first line, once took the
    // handle the file gives the second line, which then took another.
    std::string lines = group(0, "LINE") + group(5, "30") + group(8, "Unlisted") + group(10, "0") + group(20, "0") +
                        group(11, "1") + group(21, "0") + group(0, "LINE") + group(5, "31") + group(8, "0") +
                        group(10, "0") + group(20, "1") + group(11, "1") + group(21, "1");
    dxf::OpenedDrawing drawing = dxf::readDxfText(small::drawing(lines), "unlisted.dxf");
    for (const char* handle : {"30", "31"}) {
        auto* line = openByHandle<ZcDbLine>(drawing.database.get(), ZcDbHandle(handle));
        ASSERT_NE(nullptr, line) << handle;
        line->close();
    }
    ZcDbLayerTable* layers = nullptr;
    ASSERT_EQ(Zcad::eOk, drawing.database->getLayerTable(layers, ZcDb::kForRead));
    ZcDbObjectId unlisted;
    EXPECT_EQ(Zcad::eOk, layers->getAt("Unlisted", unlisted));
    layers->close();
    EXPECT_GT(unlisted.handle().value(), 0x31u);
    EXPECT_GT(drawing.database->handseed().value(), unlisted.handle().value());
}

TEST_F(KeptHandlesTest, TheDrawingsOwnTablesAndRecordsTakeTheHandlesTheFileGivesThem)
{
    // The layer table, layer "0", linetype "Continuous" and model space
    // are the drawing's own from its start; they take the file's handles.
    std::string tables = group(0, "TABLE") + group(2, "LAYER") + group(5, "2") + group(70, "1") + group(0, "LAYER") +
                         group(5, "10") + group(2, "0") + group(70, "0") + group(62, "7") + group(6, "Continuous") +
                         group(0, "ENDTAB") + group(0, "TABLE") + group(2, "LTYPE") + group(5, "5") + group(70, "1") +
                         group(0, "LTYPE") + group(5, "14") + group(2, "CONTINUOUS") + group(70, "0") + group(3, "Solid line") +
                         group(72, "65") + group(73, "0") + group(40, "0") + group(0, "ENDTAB") + group(0, "TABLE") +
                         group(2, "BLOCK_RECORD") + group(5, "1") + group(70, "1") + group(0, "BLOCK_RECORD") + group(5, "1F") +
                         group(2, "*Model_Space") + group(0, "ENDTAB");
    dxf::OpenedDrawing drawing = dxf::readDxfText(small::drawing("", "", tables), "own.dxf");
    ZcDbDatabase* db = drawing.database.get();
    struct Case {
        ZcDbObjectId id;
        std::uint64_t handle;
    };
    ZcDbLayerTable* layers = nullptr;
    ASSERT_EQ(Zcad::eOk, db->getLayerTable(layers, ZcDb::kForRead));
    ZcDbObjectId zero;
    layers->getAt("0", zero);
    layers->close();
    const Case cases[] = {
        {db->layerTableId(), 0x2}, {zero, 0x10}, {db->linetypeTableId(), 0x5}, {db->continuousLinetype(), 0x14},
        {db->blockTableId(), 0x1}, {db->modelSpaceId(), 0x1F},
    };
    for (const Case& c : cases) EXPECT_EQ(c.handle, c.id.handle().value());
    std::string text = dxf::writeDxfText(*db, drawing.view, nullptr, drawing.kept.get());
    EXPECT_NE(std::string::npos, text.find("LAYER\n  5\n10\n")) << "layer 0 is written under its handle";
    EXPECT_NE(std::string::npos, text.find("BLOCK_RECORD\n  5\n1F\n"));
    EXPECT_NE(std::string::npos, text.find("LTYPE\n  5\n14\n330\n5\n100\nAcDbSymbolTableRecord\n100\nAcDbLinetypeTableRecord\n  2\nCONTINUOUS\n"))
        << "the default linetype is spelt as the file spells it";
}

TEST_F(KeptHandlesTest, ThePlotStyleTheLayersNameTakesThatHandleWhereTheFileWritesNone)
{
    // LibreCAD names a plot style "F" on every layer and writes no plot
    // styles: the writer's own default style takes F, so that the layers
    // still name F (they were rewritten to name the writer's handle).
    std::string tables = group(0, "TABLE") + group(2, "LAYER") + group(5, "2") + group(70, "1") + group(0, "LAYER") +
                         group(5, "10") + group(100, "AcDbSymbolTableRecord") + group(100, "AcDbLayerTableRecord") +
                         group(2, "0") + group(70, "0") + group(62, "7") + group(6, "CONTINUOUS") + group(370, "0") +
                         group(390, "F") + group(0, "ENDTAB");
    dxf::OpenedDrawing drawing = dxf::readDxfText(small::drawing("", "", tables, group(9, "$ACADVER") + group(1, "AC1021")),
                                                  "named-plot-style.dxf");
    std::string text = dxf::writeDxfText(*drawing.database, drawing.view, nullptr, drawing.kept.get());
    std::size_t layer = text.find("LAYER\n  5\n10\n");
    ASSERT_NE(std::string::npos, layer);
    std::string record = text.substr(layer, text.find("\n  0\n", layer) + 1 - layer);
    EXPECT_NE(std::string::npos, record.find("\n390\nF\n")) << record;
    EXPECT_NE(std::string::npos, text.find("ACDBPLACEHOLDER\n  5\nF\n")) << "the writer's default plot style is F";
    std::string path = (testOutput("dxf") / "named-plot-style.dxf").string();
    dxf::saveDxf(*drawing.database, drawing.view, path, drawing.kept.get());
    IndependentReaderRun check = checkWithIndependentReader({path});
    EXPECT_EQ(0, check.status) << check.output;
}

TEST_F(KeptHandlesTest, RecordsThatFollowAnEntityKeepTheirHandles)
{
    // The vertices and the end of a 3D polyline, a reference's attribute
    // and its end, a polyface mesh's vertices and end: each record keeps
    // the handle the file gave it.
    auto g = [](int code, const char* value) { return group(code, value); };
    std::string polyline = g(0, "POLYLINE") + g(5, "3F") + g(8, "0") + g(66, "1") + g(70, "8") + g(0, "VERTEX") + g(5, "40") +
                           g(8, "0") + g(10, "0") + g(20, "0") + g(30, "0") + g(70, "32") + g(0, "VERTEX") + g(5, "41") +
                           g(8, "0") + g(10, "1") + g(20, "1") + g(30, "1") + g(70, "32") + g(0, "SEQEND") + g(5, "42") +
                           g(8, "0");
    std::string reference = g(0, "INSERT") + g(5, "50") + g(8, "0") + g(66, "1") + g(2, "B") + g(10, "0") + g(20, "0") +
                            g(30, "0") + g(0, "ATTRIB") + g(5, "51") + g(8, "0") + g(10, "0") + g(20, "0") + g(30, "0") +
                            g(40, "1") + g(1, "value") + g(2, "TAG") + g(70, "0") + g(0, "SEQEND") + g(5, "52") + g(8, "0");
    std::string mesh = g(0, "POLYLINE") + g(5, "60") + g(8, "0") + g(66, "1") + g(70, "64") + g(71, "3") + g(72, "1") +
                       g(0, "VERTEX") + g(5, "61") + g(8, "0") + g(10, "0") + g(20, "0") + g(30, "0") + g(70, "192") +
                       g(0, "VERTEX") + g(5, "62") + g(8, "0") + g(10, "1") + g(20, "0") + g(30, "0") + g(70, "192") +
                       g(0, "VERTEX") + g(5, "63") + g(8, "0") + g(10, "0") + g(20, "1") + g(30, "0") + g(70, "192") +
                       g(0, "VERTEX") + g(5, "65") + g(8, "0") + g(10, "0") + g(20, "0") + g(30, "0") + g(70, "128") +
                       g(71, "1") + g(72, "2") + g(73, "3") + g(0, "SEQEND") + g(5, "64") + g(8, "0");
    std::string blocks = small::block("B", g(0, "LINE") + g(8, "0") + g(10, "0") + g(20, "0") + g(11, "1") + g(21, "1"));
    dxf::OpenedDrawing drawing = dxf::readDxfText(small::drawing(polyline + reference + mesh, blocks), "followers.dxf");
    std::string text = dxf::writeDxfText(*drawing.database, drawing.view, nullptr, drawing.kept.get());
    for (const char* record : {"VERTEX\n  5\n40\n", "VERTEX\n  5\n41\n", "SEQEND\n  5\n42\n", "ATTRIB\n  5\n51\n",
                               "SEQEND\n  5\n52\n", "VERTEX\n  5\n61\n", "VERTEX\n  5\n65\n", "SEQEND\n  5\n64\n"})
        EXPECT_NE(std::string::npos, text.find(record)) << record;
}

TEST_F(KeptHandlesTest, AnObjectAddedToADrawingAtTheEndOfTheHandleRangeTakesAFreeHandleBelow)
{
    // A drawing whose largest handle is FFFFFFFFFFFF once gave the next
    // line 1000000000000 (49 bits), renumbered with a warning on the next
    // opening.
    std::string last = group(0, "LINE") + group(5, "FFFFFFFFFFFF") + group(8, "0") + group(10, "0") + group(20, "0") +
                       group(11, "1") + group(21, "0");
    dxf::OpenedDrawing drawing = dxf::readDxfText(small::drawing(last), "last.dxf");
    ZcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(Zcad::eOk, zcdbOpenObject(space, drawing.database->modelSpaceId(), ZcDb::kForWrite));
    auto* added = new ZcDbLine({0, 1, 0}, {1, 1, 0});
    ASSERT_EQ(Zcad::eOk, space->appendZcDbEntity(added));
    const std::uint64_t handle = added->handle().value();
    added->close();
    space->close();
    EXPECT_LT(handle, 0x1000000000000u);
    dxf::OpenedDrawing again = dxf::readDxfText(dxf::writeDxfText(*drawing.database, drawing.view, nullptr, drawing.kept.get()), "again.dxf");
    EXPECT_TRUE(again.warnings.empty()) << again.warnings.front();
    for (std::uint64_t h : {std::uint64_t(0xFFFFFFFFFFFF), handle}) {
        auto* line = openByHandle<ZcDbLine>(again.database.get(), ZcDbHandle(h));
        ASSERT_NE(nullptr, line) << h;
        line->close();
    }
}

} // namespace
