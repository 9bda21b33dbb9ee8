/*
 * Files are exchanged with ezdxf in both directions. First the writer's files go to the
 * independent reader, which must accept them and count the expected entities; then a Python script
 * makes a drawing that this library opens and lists by class and type name. In the first test one
 * database grows from save to save, so the order of the saves decides what each file holds.
 */
#include "DxfTest.h"
#include "dxf/EntityKind.h"

#include <cstdio>
#include <filesystem>
#include <string>

// Every file the writer makes must open cleanly in an independent reader:
// Debian's ezdxf (for the system's /usr/bin/python3), whose loader and
// audit() must report no error and no fix.

namespace {

class IndependentReaderTest : public DxfTest {
protected:
    std::string path(const char* name) const { return (testOutput("dxf") / name).string(); }
};

TEST_F(IndependentReaderTest, EzdxfReadsEveryWrittenFileWithoutErrorsOrFixes)
{
    // The order matters: the code below refers to these files by index.
    std::vector<std::string> files{path("empty.dxf"), path("every-kind.dxf"), path("resaved.dxf"), path("block.dxf")};
    dxf::saveDxf(*db, {}, files[0]);

    addEveryKind();
    dxf::DrawingView view;
    view.ucsOrigin.set(5, 5, 0);
    view.viewCenter.set(50, 25);
    view.viewHeight = 80;
    view.viewWidth = 120;
    dxf::saveDxf(*db, view, files[1]);

    // Writing what was read back shows that reading loses no kind: this file must give the same
    // counts as the one it came from.
    dxf::OpenedDrawing back = dxf::openDxf(files[1]);
    dxf::saveDxf(*back.database, back.view, files[2]);

    // A block definition besides model space, holding entities of its own.
    ZcDbBlockTable* blocks = nullptr;
    db->getBlockTable(blocks, ZcDb::kForWrite);
    auto* block = new ZcDbBlockTableRecord;
    block->setName("Znacznik");
    blocks->add(block);
    auto* circle = new ZcDbCircle({0, 0, 0}, ZcGeVector3d::kZAxis, 1);
    // The circle, the block and the table are each closed before the save that follows.
    block->appendZcDbEntity(circle);
    circle->close();
    block->close();
    blocks->close();
    // The database still holds every kind added above, so this file has them as well as the new
    // block.
    dxf::saveDxf(*db, view, files[3]);

    IndependentReaderRun run = checkWithIndependentReader(files);
    ASSERT_EQ(0, run.status) << run.output;
    const std::string everyKind =
        "ARC=1 CIRCLE=1 ELLIPSE=1 HATCH=2 INSERT=1 LEADER=1 LINE=1 LWPOLYLINE=1 MTEXT=1 POINT=1 POLYLINE=1";
    // One expected list serves both files, the direct save and the one read and saved again.
    EXPECT_NE(std::string::npos, run.output.find(files[1] + ": " + everyKind)) << run.output;
    EXPECT_NE(std::string::npos, run.output.find(files[2] + ": " + everyKind)) << run.output;

    // And the block comes back with its circle.
    dxf::OpenedDrawing withBlock = dxf::openDxf(files[3]);
    ZcDbBlockTable* table = nullptr;
    withBlock.database->getBlockTable(table, ZcDb::kForRead);
    ZcDbBlockTableRecord* reopened = nullptr;
    // Stops here if the block is missing, because the pointer is used next.
    ASSERT_EQ(Zcad::eOk, table->getAt("Znacznik", reopened, ZcDb::kForRead));
    EXPECT_EQ(1u, reopened->entityIds().size());
    reopened->close();
    table->close();
}

TEST_F(IndependentReaderTest, FileWrittenByEzdxfIsReadWithWhatTheDatabaseDoesNotModelKept)
{
    // The independent writer makes a drawing with kinds of its own choice.
    std::string file = path("from-ezdxf.dxf");
    // The script is passed inside double quotes to the shell, so its Python strings use single
    // quotes. Backslashes are reduced twice: the four in the MTEXT line are two after C++ and one
    // after the shell, and Python leaves \P as it is, so the text is one\Ptwo.
    std::string script =
        "import ezdxf\n"
        "doc = ezdxf.new('R2000')\n"
        "doc.layers.add('Dane', color=2)\n"
        "msp = doc.modelspace()\n"
        "msp.add_line((0, 0), (10, 0), dxfattribs={'layer': 'Dane'})\n"
        "msp.add_lwpolyline([(0, 0, 0, 0, 0.5), (10, 0), (10, 10)], format='xyseb', close=True)\n"
        "msp.add_text('50%%d', dxfattribs={'height': 2.5, 'insert': (1, 2)})\n"
        "msp.add_mtext('one\\\\Ptwo', dxfattribs={'char_height': 3})\n"
        "msp.add_spline([(0, 0), (5, 5), (10, 0), (15, 5)])\n"
        "msp.add_polyline2d([(0, 0), (5, 0), (5, 5)], close=True)\n"
        "msp.add_polyline3d([(0, 0, 0), (1, 1, 1), (2, 0, 2)])\n"
        "msp.add_3dface([(0, 0), (1, 0), (1, 1)])\n"
        "h = msp.add_hatch(color=3)\n"
        "h.paths.add_polyline_path([(0, 0), (4, 0), (4, 4)], is_closed=True)\n"
        "doc.saveas('" + file + "')\n";
    std::string command = "/usr/bin/python3 -c \"" + script + "\" 2>&1";
    ASSERT_EQ(0, std::system(command.c_str())) << command;

    dxf::OpenedDrawing drawing = dxf::openDxf(file);
    // One for each add_ call on the model space; the layer and the hatch's path are not entities.
    EXPECT_EQ(9, drawing.entities);
    EXPECT_EQ("", dxf::skippedSummary(drawing));

    ZcDbBlockTableRecord* space = nullptr;
    zcdbOpenObject(space, drawing.database->modelSpaceId(), ZcDb::kForRead);
    std::vector<std::string> kinds;
    std::string textContents;
    for (ZcDbObjectId id : space->entityIds()) {
        ZcDbEntity* entity = nullptr;
        zcdbOpenObject(entity, id, ZcDb::kForRead);
        kinds.push_back(entity->isA()->name() + (" " + dxf::entityTypeName(*entity)));
        // Keeps the contents of the first ZcDbMText only. The TEXT entity comes earlier in the
        // file but is expected as KeptText.
        if (auto* text = ZcDbMText::cast(entity); text != nullptr && textContents.empty()) textContents = text->contentsText();
        entity->close();
    }
    space->close();
    // The list follows the order of the script. The old-style 2D polyline comes back as an
    // LWPOLYLINE, while the 3D one stays a POLYLINE. TEXT, SPLINE and 3DFACE arrive in Kept
    // classes under their own type names, and the empty summary above shows that they do not count
    // as skipped.
    EXPECT_EQ((std::vector<std::string>{"ZcDbLine LINE", "ZcDbPolyline LWPOLYLINE", "KeptText TEXT", "ZcDbMText MTEXT",
                                        "KeptSpline SPLINE", "ZcDbPolyline LWPOLYLINE", "ZcDb3dPolyline POLYLINE",
                                        "KeptFace 3DFACE", "ZcDbHatch HATCH"}),
              kinds);
    EXPECT_EQ("one\\Ptwo", textContents);
}

} // namespace
