/*
 * Builds DXF sources with a Python script or as literal text, passes them through the host's
 * reader and writer, and checks what comes out. The fixture holds the two halves of the usual
 * trip: one helper writes a source and returns its path, the other opens that path, saves a copy
 * beside it and returns the copy's path, so the calls nest. What the database does not model
 * travels next to it in the opened drawing and has to be handed to the writer together with it.
 * The last two tests skip the script and give the reader text whose groups are spelt out one by
 * one.
 */
#include "DxfTest.h"
#include "SmallDrawing.h"
#include "IndependentReader.h"

#include "dxf/EntityKind.h"

#include <string>

// What the drawing does not model comes back from a drawing opened and
// saved unchanged: every entity of the source, of the same kind, with the
// same handle, in the same container (model space, a layout, a block).
// The independent writer (ezdxf) makes each source.

namespace {

class KeptEntityTest : public DxfTest {
protected:
    // The source made by the independent writer from `body` (Python with
    // `doc` and `msp`), under this name.
    std::string source(const std::string& name, const std::string& version, const std::string& body)
    {
        // The name becomes part of the path, so two sources of one name would overwrite each
        // other; "extents" gives kept-extents.dxf.
        std::string file = (testOutput("dxf") / ("kept-" + name + ".dxf")).string();
        // The body stands between the line that makes `msp` and the line that saves, so it must
        // end with a newline, or the save call would run into its last statement. Version and path
        // stand in single quotes, so neither may contain one.
        std::string script = "import ezdxf\ndoc = ezdxf.new('" + version + "')\nmsp = doc.modelspace()\n" + body +
                             "doc.saveas('" + file + "')\n";
        std::FILE* py = std::fopen((file + ".py").c_str(), "w");
        std::fputs(script.c_str(), py);
        // Closing flushes the script to disk, which has to happen before Python is started on it.
        std::fclose(py);
        std::string said = commandOutput("/usr/bin/python3 " + file + ".py");
        // A script that succeeds prints nothing, so whatever comes back fails the test and the
        // script is shown with it. The path is returned either way, since EXPECT does not end the
        // test.
        EXPECT_EQ("", said) << script;
        return file;
    }
    // Opened and saved by the host; the saved file must satisfy the
    // independent reader's audit.
    std::string saved(const std::string& file)
    {
        dxf::OpenedDrawing drawing = dxf::openDxf(file);
        // An entity the reader skipped is reported here, which tells a loss on opening from a loss
        // on saving.
        EXPECT_EQ("", dxf::skippedSummary(drawing)) << file;
        // The copy has its own name, such as kept-case1.dxf.saved.dxf, so the source stays as it
        // was and can still be read after the save.
        std::string out = file + ".saved.dxf";
        // The writer gets a plain pointer to the kept data, which the opened drawing owns, so the
        // drawing has to live until the save returns.
        dxf::saveDxf(*drawing.database, drawing.view, out, drawing.kept.get());
        IndependentReaderRun check = checkWithIndependentReader({out});
        EXPECT_EQ(0, check.status) << check.output;
        return out;
    }
};

TEST_F(KeptEntityTest, EveryEntityComesBackOfTheSameKindInTheSameContainer)
{
    struct Case {
        const char* what;
        const char* version;
        std::string body;
    };
    // Several cases put plain lines or circles beside splines, faces or meshes, so that entities
    // written from the model and entities written from kept data meet in one container. The bodies
    // differ mainly in where the entities stand: model space, a named block, an anonymous block,
    // paper space or a further layout.
    const Case cases[] = {
        {"an entity the drawing does not model, with extended data", "R2000",
         "doc.appids.new('Plotvik')\n"
         "s = msp.add_spline([(0, 0), (5, 5), (10, 0), (15, 5)])\n"
         "s.set_xdata('Plotvik', [(1000, 'seria'), (1040, 2.5)])\n"
         "msp.add_line((0, 0), (1, 1))\n"},
        {"entities the drawing does not model inside a block", "R2000",
         "b = doc.blocks.new('Znak')\n"
         "b.add_3dface([(0, 0), (1, 0), (1, 1)])\n"
         "b.add_solid([(0, 0), (1, 0), (0, 1)])\n"
         "b.add_line((0, 0), (1, 1))\n"
         "msp.add_blockref('Znak', (5, 5))\n"},
        {"a reference the drawing cannot hold (rows and columns) and one of an anonymous block", "R2000",
         "b = doc.blocks.new('Znak')\n"
         "b.add_line((0, 0), (1, 1))\n"
         "msp.add_blockref('Znak', (5, 5), dxfattribs={'row_count': 2, 'column_count': 3, 'row_spacing': 2, "
         "'column_spacing': 2})\n"
         "u = doc.blocks.new_anonymous_block()\n"
         "u.add_circle((0, 0), 1)\n"
         "msp.add_blockref(u.name, (1, 1))\n"},
        {"polyline meshes and a polyline out of the XY plane, with their vertices", "R2000",
         "msp.add_polymesh(size=(3, 3))\n"
         "f = msp.add_polyface()\n"
         "f.append_face([(0, 0, 0), (1, 0, 0), (1, 1, 0)])\n"
         "msp.add_polyline2d([(0, 0), (5, 0), (5, 5)], dxfattribs={'extrusion': (1, 0, 0)})\n"
         "msp.add_polyline3d([(0, 0, 0), (1, 1, 1)])\n"},
        {"paper space", "R2000",
         "ps = doc.layout('Layout1')\n"
         "ps.add_line((0, 0), (100, 50))\n"
         "ps.add_circle((10, 10), 5)\n"
         "ps.add_spline([(0, 0), (5, 5), (10, 0)])\n"
         "ps.add_polyline3d([(0, 0, 0), (1, 1, 1), (2, 0, 1)])\n"
         "msp.add_line((0, 0), (1, 1))\n"},
        {"a second layout", "R2000",
         "doc.layouts.new('Druga').add_circle((10, 10), 5)\n"
         "doc.layout('Layout1').add_line((0, 0), (100, 50))\n"},
        {"paper space of release 12 (group 67)", "R12",
         "doc.layout('Layout1').add_line((0, 0), (100, 50))\n"
         "msp.add_line((0, 0), (1, 1))\n"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // The counter rises before it is used, so the files run from kept-case1.dxf to
        // kept-case7.dxf and no case overwrites the source or copy of another.
        std::string file = source("case" + std::to_string(++n), c.version, c.body);
        std::string before = dxfContents(file);
        EXPECT_EQ(before, dxfContents(saved(file))) << c.what;
    }
}

TEST_F(KeptEntityTest, AKeptEntityCountsInTheExtentsAndIsNamedByItsType)
{
    // The spline's points span x 100 to 300 and y 200 to 260, and the point (120, 220) lies inside
    // that box. The expected extents can therefore come only from the spline; if it were not
    // counted, the box would shrink to the point.
    std::string file = source("extents", "R2000",
                              "msp.add_spline([(100, 200), (150, 260), (300, 210)])\n"
                              "msp.add_point((120, 220))\n");
    std::string listed = dxfContents(saved(file), "extents");
    // The comparison starts at the word "extents" and runs to the end of the listing, so nothing
    // may follow that line. If the word is missing, substr throws and the test fails.
    EXPECT_EQ("extents 100 200 300 260\n", listed.substr(listed.find("extents")));
    dxf::OpenedDrawing drawing = dxf::openDxf(file);
    ZcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(Zcad::eOk, zcdbOpenObject(space, drawing.database->modelSpaceId(), ZcDb::kForRead));
    ZcDbEntity* spline = nullptr;
    // The spline was added to model space first, so it is the front of the list. It is opened as
    // the base class, which is enough to ask for its type name and its box.
    ASSERT_EQ(Zcad::eOk, zcdbOpenObject(spline, space->entityIds().front(), ZcDb::kForRead));
    space->close();
    EXPECT_EQ("SPLINE", dxf::entityTypeName(*spline));
    ZcDbExtents box;
    EXPECT_EQ(Zcad::eOk, spline->getGeomExtents(box));
    // The source gives the points without z, so the box is flat at z 0.
    EXPECT_EQ(ZcGePoint3d(300, 260, 0), box.maxPoint());
    spline->close();
}

TEST_F(KeptEntityTest, TableRecordsObjectsClassesAndSettingsTheDrawingDoesNotModelComeBack)
{
    std::string file = source("more", "R2000",
                              "doc.dimstyles.new('ISO-25', dxfattribs={'dimasz': 3.5})\n"
                              "doc.views.new('Widok')\n"
                              "doc.ucs.new('Uklad', dxfattribs={'origin': (10, 20, 0)})\n"
                              "doc.styles.add_shx('ltypeshp.shx')\n"
                              "doc.header['$INSUNITS'] = 6\n"
                              "doc.header['$LUNITS'] = 3\n"
                              "doc.header['$DIMSTYLE'] = 'ISO-25'\n"
                              "doc.rootdict.add_xrecord('PLOTVIK').reset([(1, 'seria'), (40, 2.5)])\n"
                              "image = doc.add_image_def(filename='mapa.png', size_in_pixel=(640, 480))\n"
                              "msp.add_image(image, insert=(0, 0), size_in_units=(6.4, 4.8))\n");
    // Both listings are made in the same "more" mode; a listing made with another argument would
    // not be comparable.
    EXPECT_EQ(dxfContents(file, "more"), dxfContents(saved(file), "more"));
}

TEST_F(KeptEntityTest, ALayerWhoseNameTheDrawingCannotHoldKeepsItsEntitiesUnderANameItHolds)
{
    // Written by a program that put "?" for each character it could not
    // write; neither the drawing's names nor readers take "?", which
    // becomes "_".
    std::string text = "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1015\n  0\nENDSEC\n"
                       "  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nLAYER\n  5\n2\n 70\n1\n"
                       "  0\nLAYER\n  5\n10\n100\nAcDbSymbolTableRecord\n100\nAcDbLayerTableRecord\n  2\n???? ESK\n 70\n0\n 62\n3\n  6\nCONTINUOUS\n"
                       "  0\nENDTAB\n  0\nENDSEC\n"
                       "  0\nSECTION\n  2\nENTITIES\n"
                       "  0\nLINE\n  5\n20\n100\nAcDbEntity\n  8\n???? ESK\n100\nAcDbLine\n 10\n0\n 20\n0\n 30\n0\n 11\n4\n 21\n3\n 31\n0\n"
                       "  0\nLINE\n  5\n21\n100\nAcDbEntity\n  8\n?? not listed\n100\nAcDbLine\n 10\n0\n 20\n0\n 30\n0\n 11\n1\n 21\n1\n 31\n0\n"
                       "  0\nENDSEC\n  0\nEOF\n";
    // The second argument is the name the warnings give the text; no file of that name is opened.
    dxf::OpenedDrawing drawing = dxf::readDxfText(text, "names.dxf");
    EXPECT_EQ(2, drawing.entities);
    EXPECT_EQ((std::vector<std::string>{
                  "names.dxf, line 23: layer name \"???? ESK\" holds characters drawings cannot hold; the layer is named \"____ ESK\"",
                  "names.dxf: layer name \"?? not listed\" holds characters drawings cannot hold; the layer is named \"__ not listed\""}),
              drawing.warnings);
    std::string out = std::string(PLOTVIK_BINARY_DIR) + "/kept-layer-names.dxf";
    dxf::saveDxf(*drawing.database, drawing.view, out, drawing.kept.get());
    IndependentReaderRun check = checkWithIndependentReader({out});
    EXPECT_EQ(0, check.status) << check.output;
    // Colour 3 is group 62 of the listed layer, so the renamed record kept its settings; the layer
    // made for the second line has colour 7. The lookup by name fails in Python if the saved layer
    // table lacks either name, so entity and table must agree on the new spelling.
    EXPECT_EQ("LINE ____ ESK 3\nLINE __ not listed 7\n",
              commandOutput("/usr/bin/python3 -c \"import ezdxf\ndoc = ezdxf.readfile('" + out +
                  "')\nfor e in doc.modelspace(): print(e.dxftype(), e.dxf.layer, doc.layers.get(e.dxf.layer).color)\""));
}

TEST_F(KeptEntityTest, RecordsOfRelease12GetTheSubclassMarkersOfTheReleaseWritten)
{
    // Without markers another reader of a release-2000 file found no
    // dimension block, no text alignment, no face corners.
    auto g = [](int code, const char* value) { return small::group(code, value); };
    struct Case {
        const char* what;
        std::string record;
        std::string expected;
    };
    // The records carry no group 100, and each expected text is one unbroken run of the output, so
    // a marker in the wrong place fails. For the text, 72 and the point 11 stay under the first
    // AcDbText while 73 moves behind a second one. For the dimension, 13 has to follow
    // AcDbAlignedDimension.
    const Case cases[] = {
        {"a face", g(0, "3DFACE") + g(8, "0") + g(10, "0") + g(20, "0") + g(30, "0") + g(11, "1") + g(21, "0") + g(31, "0") +
                       g(12, "1") + g(22, "1") + g(32, "0") + g(13, "0") + g(23, "1") + g(33, "0"),
         g(100, "AcDbEntity") + g(8, "0") + g(100, "AcDbFace") + g(10, "0")},
        {"a text with a vertical alignment", g(0, "TEXT") + g(8, "0") + g(10, "0") + g(20, "0") + g(30, "0") + g(40, "2") +
                                                g(1, "A") + g(72, "1") + g(11, "1") + g(21, "0") + g(31, "0") + g(73, "2"),
         g(100, "AcDbText") + g(10, "0") + g(20, "0") + g(30, "0") + g(40, "2") + g(1, "A") + g(72, "1") + g(11, "1") +
             g(21, "0") + g(31, "0") + g(100, "AcDbText") + g(73, "2")},
        {"an aligned dimension", g(0, "DIMENSION") + g(8, "0") + g(2, "*D1") + g(10, "5") + g(20, "2") + g(30, "0") + g(11, "2") +
                                     g(21, "1") + g(31, "0") + g(70, "1") + g(13, "0") + g(23, "0") + g(33, "0") + g(14, "4") +
                                     g(24, "0") + g(34, "0"),
         g(100, "AcDbDimension") + g(2, "*D1") + g(10, "5") + g(20, "2") + g(30, "0") + g(11, "2") + g(21, "1") + g(31, "0") +
             g(70, "1") + g(100, "AcDbAlignedDimension") + g(13, "0")},
    };
    // The dimension names this block in its group 2; the other two cases are given it as well and
    // do not refer to it.
    const std::string block = small::block("*D1", g(0, "LINE") + g(8, "0") + g(10, "0") + g(20, "0") + g(11, "4") + g(21, "0"));
    for (const Case& c : cases) {
        dxf::OpenedDrawing drawing = dxf::readDxfText(small::drawing(c.record, block, "", g(9, "$ACADVER") + g(1, "AC1009")), "r12.dxf");
        std::string text = dxf::writeDxfText(*drawing.database, drawing.view, nullptr, drawing.kept.get());
        EXPECT_NE(std::string::npos, text.find(c.expected)) << c.what;
        // The distance of `c` from the start of the array is its index, giving release-12-0.dxf to
        // release-12-2.dxf. This works only while `c` is a reference into the array; a copy would
        // have an unrelated address.
        std::string path = (testOutput("dxf") / (std::string("release-12-") + std::to_string(&c - cases) + ".dxf")).string();
        dxf::saveDxf(*drawing.database, drawing.view, path, drawing.kept.get());
        IndependentReaderRun check = checkWithIndependentReader({path});
        EXPECT_EQ(0, check.status) << c.what << "\n" << check.output;
    }
}

} // namespace
