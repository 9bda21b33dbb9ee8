// The point marking command run in cadhost as a drafter runs it: the
// dialog's options typed and chosen, points picked, the drawing saved,
// audited by ezdxf and read back.

#include "CadHostTest.h"
#include "IndependentReader.h"
#include "PointNear.h"
#include "TestOutput.h"

#include "dbents.h"
#include "dbmain.h"
#include "dbmtext.h"
#include "dbpoint.h"
#include "dbsymtb.h"
#include "dxf/DxfFile.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

struct Label {
    std::string text; // line breaks as "\n"
    ZcGePoint3d at;
    int attachment = 0;
    double height = 0;
};

class OznaczTest : public CadHostTest {
protected:
    struct Saved {
        Run run;
        std::string audit;
        int auditStatus = -1;
        std::vector<Label> labels;       // in drawing order
        std::vector<ZcGePoint3d> points; // in drawing order
    };

    // The script in strict mode, the drawing saved, audited and read back.
    Saved runAndSave(const std::string& script)
    {
        Saved saved;
        std::string path = (folder_ / "drawing.dxf").string();
        saved.run = runScript(script, {"--save", path});
        IndependentReaderRun audit = checkWithIndependentReader({path});
        saved.audit = audit.output;
        saved.auditStatus = audit.status;
        dxf::OpenedDrawing drawing = dxf::openDxf(path);
        ZcDbBlockTableRecord* space = nullptr;
        if (!drawing.database || zcdbOpenObject(space, drawing.database->modelSpaceId(), ZcDb::kForRead) != Zcad::eOk) {
            ADD_FAILURE() << "the saved drawing cannot be read\n" << saved.run.output;
            return saved;
        }
        std::vector<ZcDbObjectId> ids = space->entityIds();
        space->close();
        for (ZcDbObjectId id : ids) {
            ZcDbEntity* entity = nullptr;
            if (zcdbOpenObject(entity, id, ZcDb::kForRead) != Zcad::eOk) continue;
            if (ZcDbMText* text = ZcDbMText::cast(entity)) {
                saved.labels.push_back({lineBreaks(text->contentsText()), text->location(),
                                        static_cast<int>(text->attachment()), text->textHeight()});
            } else if (ZcDbPoint* point = ZcDbPoint::cast(entity)) {
                saved.points.push_back(point->position());
            }
            entity->close();
        }
        return saved;
    }

    static void expectClean(const Saved& saved)
    {
        EXPECT_EQ(0, saved.auditStatus) << saved.audit;
    }

    static std::string lineBreaks(std::string text)
    {
        for (auto at = text.find("\\P"); at != std::string::npos; at = text.find("\\P", at + 1)) text.replace(at, 2, "\n");
        return text;
    }

    static std::vector<std::string> texts(const Saved& saved)
    {
        std::vector<std::string> out;
        for (const Label& label : saved.labels) out.push_back(label.text);
        return out;
    }
};

// Replaces the start number in its edit box.
std::string startNumber(const std::string& number)
{
    return "@click 25062\n@key End\n@key Back\n@key Back\n@key Back\n@type " + number + "\n";
}

// Each option changes the labels as the drafter set it; every label is
// top-left at its pick in the drawing's text size, with a point entity there.
TEST_F(OznaczTest, LabelsFollowTheOptions)
{
    struct Case {
        const char* what;
        std::string options; // dialog lines before "Mark"
        std::vector<ZcGePoint3d> picks;
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        {"the defaults of a first run", "", {{1, 2, 0}}, {"1 \nx = 1.0\ny = 2.0\nz = 0.0"}},
        {"prefix, suffix, start 7, two decimals",
         "@click 25058\n@type P\n@click 25059\n@type a\n" + startNumber("7") + "@select 25064 0.00\n",
         {{1, 2, 0}, {-3.456, 10, 1.5}, {100.126, 0.004, -2}},
         {"P7a \nx = 1.00\ny = 2.00\nz = 0.00", "P8a \nx = -3.46\ny = 10.00\nz = 1.50",
          "P9a \nx = 100.13\ny = 0.00\nz = -2.00"}},
        {"numbering off: prefix and suffix run together",
         "@click 25058\n@type A\n@click 25059\n@type -b\n@untick 25060\n",
         {{1, 2, 3}, {4, 5, 6}},
         {"A-b \nx = 1.0\ny = 2.0\nz = 3.0", "A-b \nx = 4.0\ny = 5.0\nz = 6.0"}},
        {"whole numbers; nothing rounds to minus zero", "@select 25064 0\n",
         {{1.6, -0.4, -0.04}}, {"1 \nx = 2\ny = 0\nz = 0"}},
        {"numbering off, the number stays at the largest integer rather than overflow",
         "@untick 25060\n" + startNumber("2147483647"), {{1, 1, 0}, {2, 2, 0}},
         {" \nx = 1.0\ny = 1.0\nz = 0.0", " \nx = 2.0\ny = 2.0\nz = 0.0"}},
        {"five decimals", "@select 25064 0.00000\n", {{1.234567, -0.000001, 0}},
         {"1 \nx = 1.23457\ny = 0.00000\nz = 0.00000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string script = "Oznacz\n@dialog 25007\n" + c.options + "@click \"Mark\"\n";
        for (const ZcGePoint3d& p : c.picks)
            script += std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(p.z) + "\n";
        script += "\n@close\n";
        Saved saved = runAndSave(script);
        expectClean(saved);
        EXPECT_EQ(c.labels, texts(saved));
        ASSERT_EQ(c.picks.size(), saved.labels.size());
        ASSERT_EQ(c.picks.size(), saved.points.size());
        for (std::size_t i = 0; i < c.picks.size(); ++i) {
            EXPECT_THAT(saved.labels[i].at, PointNear(c.picks[i]));
            EXPECT_THAT(saved.points[i], PointNear(c.picks[i]));
            EXPECT_EQ(ZcDbMText::kTopLeft, saved.labels[i].attachment);
            EXPECT_EQ(2.5, saved.labels[i].height) << "the drawing's TextSize";
        }
        // One prompt for every pick and one more that Enter ends.
        EXPECT_EQ(c.picks.size() + 1, count(saved.run.output, "\n\nPick point: ")) << saved.run.output;
    }
}

// Numbered points never share a name: the point numbered with the largest
// integer is the last of the run, which stops with a message instead of
// asking for a point it could not number.
TEST_F(OznaczTest, NumberingStopsAtTheLargestNumber)
{
    struct Case {
        const char* start;
        std::string picks;
        std::vector<std::string> labels;
    } cases[] = {
        {"2147483646", "1,1\n2,2\n", {"2147483646 \nx = 1.0\ny = 1.0\nz = 0.0", "2147483647 \nx = 2.0\ny = 2.0\nz = 0.0"}},
        {"2147483647", "1,1\n", {"2147483647 \nx = 1.0\ny = 1.0\nz = 0.0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        Saved saved = runAndSave("Oznacz\n@dialog 25007\n" + startNumber(c.start) + "@click \"Mark\"\n" + c.picks + "@close\n");
        expectClean(saved);
        EXPECT_EQ(c.labels, texts(saved));
        EXPECT_EQ(c.labels.size(), saved.points.size());
        EXPECT_EQ(c.labels.size(), count(saved.run.output, "Pick point:")) << "no prompt after the last number\n"
                                                                           << saved.run.output;
        EXPECT_NE(std::string::npos,
                  saved.run.output.find("\nPoint 2147483647 is the last number a point can have: the marking stops. "
                                        "Set a smaller start number to mark more points."))
            << saved.run.output;
    }
}

// After the last number was given and the dialog closed, the next dialog
// offers no number: its start number box is empty and the command line says
// why, so "Mark" asks for one (a message box) instead of naming a point
// 2147483647 a second time.
TEST_F(OznaczTest, AfterTheLastNumberTheNextDialogOffersNone)
{
    Saved saved = runAndSave("Oznacz\n@dialog 25007\n" + startNumber("2147483646") + "@click \"Mark\"\n1,1\n2,2\n@close\n"
                             "Oznacz\n@dialog 25007\n@click \"Mark\"\n@msgbox OK\n" + startNumber("5") +
                             "@click \"Mark\"\n3,3\n\n@close\n"
                             "Oznacz\n@dialog 25007\n@click \"Mark\"\n4,4\n\n@close\n");
    expectClean(saved);
    EXPECT_EQ((std::vector<std::string>{"2147483646 \nx = 1.0\ny = 1.0\nz = 0.0", "2147483647 \nx = 2.0\ny = 2.0\nz = 0.0",
                                        "5 \nx = 3.0\ny = 3.0\nz = 0.0", "6 \nx = 4.0\ny = 4.0\nz = 0.0"}),
              texts(saved))
        << "a new start number numbers on as before";
    EXPECT_EQ(1u, count(saved.run.output, "\nEvery number up to 2147483647 has been given: type a start number to mark "
                                          "more points."))
        << saved.run.output;
}

// The label gives the coordinates in the current user system; the label and
// the point stay where the pick is in the world.
TEST_F(OznaczTest, AMovedOrTurnedUserSystemChangesOnlyTheNumbers)
{
    struct Case {
        const char* what;
        std::string ucs;
        std::string pick;
        ZcGePoint3d world;
        std::string label;
    };
    const Case cases[] = {
        {"moved to (5, 5)", "UCS\n5,5\n", "1,1", {6, 6, 0}, "1 \nx = 1.0\ny = 1.0\nz = 0.0"},
        {"turned 90 degrees", "UCS\nZ\n90\n", "10,0", {0, 10, 0}, "1 \nx = 10.0\ny = 0.0\nz = 0.0"},
        {"turned 30 degrees", "UCS\nZ\n30\n", "4,2,1", {4 * 0.8660254037844387 - 2 * 0.5, 4 * 0.5 + 2 * 0.8660254037844387, 1},
         "1 \nx = 4.0\ny = 2.0\nz = 1.0"},
        {"moved and turned", "UCS\n10,0\nUCS\nZ\n-90\n", "0,5", {15, 0, 0}, "1 \nx = 0.0\ny = 5.0\nz = 0.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Saved saved = runAndSave(c.ucs + "Oznacz\n@dialog 25007\n@click \"Mark\"\n" + c.pick + "\n\n@close\n");
        expectClean(saved);
        EXPECT_EQ(std::vector<std::string>{c.label}, texts(saved));
        ASSERT_EQ(1u, saved.labels.size());
        ASSERT_EQ(1u, saved.points.size());
        EXPECT_THAT(saved.labels[0].at, PointNear(c.world));
        EXPECT_THAT(saved.points[0], PointNear(c.world));
    }
}

// Close stores the options as the last "Mark" read them, with the number
// advanced by the points marked; a second "Mark" in the same dialog starts
// from the number its box still shows.
TEST_F(OznaczTest, TheStartNumberAfterCloseAndAfterASecondMark)
{
    const std::string firstRun = "Oznacz\n@dialog 25007\n@click 25058\n@type Q\n@click \"Mark\"\n1,1\n2,2\n3,3\n\n";
    struct Case {
        const char* what;
        std::string then;
        std::string fourthLabel;
    };
    const Case cases[] = {
        {"Close, then Oznacz again", "@close\nOznacz\n@dialog 25007\n@click \"Mark\"\n4,4\n\n@close\n",
         "Q4 \nx = 4.0\ny = 4.0\nz = 0.0"},
        {"Mark again in the same dialog", "@click \"Mark\"\n4,4\n\n@close\n", "Q1 \nx = 4.0\ny = 4.0\nz = 0.0"},
        {"edits after the last Mark are not kept",
         "@click 25058\n@type Z\n@select 25064 0.000\n@close\nOznacz\n@dialog 25007\n@click \"Mark\"\n4,4\n\n@close\n",
         "Q4 \nx = 4.0\ny = 4.0\nz = 0.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Saved saved = runAndSave(firstRun + c.then);
        expectClean(saved);
        std::vector<std::string> expected = {"Q1 \nx = 1.0\ny = 1.0\nz = 0.0", "Q2 \nx = 2.0\ny = 2.0\nz = 0.0",
                                             "Q3 \nx = 3.0\ny = 3.0\nz = 0.0", c.fourthLabel};
        EXPECT_EQ(expected, texts(saved));
        EXPECT_EQ(4u, saved.points.size());
    }
}

// Escape at the first pick marks nothing and brings the dialog back; Escape
// in the dialog closes it.
TEST_F(OznaczTest, CancellingTheFirstPickCreatesNothing)
{
    Saved saved = runAndSave("Oznacz\n@dialog 25007\n@click \"Mark\"\n*cancel*\n@key Escape\nPOINT\n7,7\n");
    expectClean(saved);
    EXPECT_TRUE(saved.labels.empty());
    ASSERT_EQ(1u, saved.points.size()) << "only the host's own POINT";
    EXPECT_THAT(saved.points[0], PointNear(7, 7, 0));
    EXPECT_NE(std::string::npos, saved.run.output.find("[dialog 25007 shown again]")) << saved.run.output;
}

// A start number that is not a whole number is named in a message box and
// no pick starts: the drafter mends it, then marks.
TEST_F(OznaczTest, AStartNumberThatIsNotANumberStopsTheRun)
{
    Saved saved = runAndSave("Oznacz\n@dialog 25007\n" + startNumber("x5") +
                             "@click \"Mark\"\n@msgbox OK\n" + startNumber("5") + "@click \"Mark\"\n1,1\n\n@close\n");
    expectClean(saved);
    EXPECT_EQ(std::vector<std::string>{"5 \nx = 1.0\ny = 1.0\nz = 0.0"}, texts(saved));
    // Only the second "Mark" asks: for the pick and for the next, which
    // Enter ends.
    EXPECT_EQ(2u, count(saved.run.output, "Pick point:")) << saved.run.output;
}

// The dialog as the drafter sees it at its first opening, written for the
// documentation.
TEST_F(OznaczTest, SnapshotOfTheDialog)
{
    std::string picture = (testOutput("snapshots") / "marking-dialog.png").string();
    std::filesystem::remove(picture);
    Run run = runScript("Oznacz\n@dialog 25007\n@click 25058\n@type P\n@snapshot " + picture + "\n@close\n");
    EXPECT_TRUE(std::filesystem::exists(picture)) << run.output;
}

} // namespace

namespace {

// The example of `make demo`: two dialogs, three "Mark" runs, one of them in
// a moved and turned user system, read back from the saved drawing.
TEST_F(OznaczTest, TheExampleScript)
{
    std::ifstream file(PLOTVIK_SOURCE_DIR "/examples/oznacz.scr");
    std::string script((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(script.empty());
    Saved saved = runAndSave(script);
    expectClean(saved);
    std::vector<std::string> expected = {
        "P1a \nx = 0.00\ny = 0.00\nz = 0.00",        "P2a \nx = 40.00\ny = 18.00\nz = 1.25",
        "P3a \nx = 80.00\ny = 6.00\nz = 2.50",       "P4a \nx = 120.00\ny = 30.00\nz = 0.75",
        "P5a \nx = 160.00\ny = 21.00\nz = -1.50",    "BM-A \nx = 0.000\ny = 0.000\nz = 0.000",
        "BM-B \nx = 50.000\ny = 0.000\nz = 0.000",
    };
    EXPECT_EQ(expected, texts(saved));
    ASSERT_EQ(7u, saved.labels.size());
    EXPECT_THAT(saved.labels[5].at, PointNear(10, -45, 0));
    EXPECT_THAT(saved.labels[6].at, PointNear(10 + 50 * 0.8660254037844387, -45 + 50 * 0.5, 0));
}

} // namespace
