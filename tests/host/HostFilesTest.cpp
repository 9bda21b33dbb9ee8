/*
 * Runs the host in sessions without the plug-in and judges each from outside: by its exit code,
 * its output and error lines, and the files it leaves in the test's folder. Saved drawings are
 * read back through dxf::openDxf and counted or checked for their view, or read as plain text
 * where the release in the header matters. One test builds its source drawing through the database
 * classes; the others draw with script commands.
 */
#include "CadHostTest.h"

#include "dbents.h"
#include "dbmain.h"
#include "zrx/Drawings.h"
#include "dxf/DxfFile.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// The host program opens, saves and renders drawings from its options and
// from its commands OPEN, SAVEAS and RENDER.

namespace {

class HostFilesTest : public CadHostTest {
protected:
    std::string folder() const { return folder_.string(); }
    // cadhost without the plug-in, on the options and, when given, a script.
    Run session(std::vector<std::string> arguments, const std::string& script = "")
    {
        // An empty script means no script at all: the host is then run on its options alone.
        arguments.insert(arguments.begin(), "--no-plugin");
        return script.empty() ? cadhost(arguments) : runScript(script, arguments);
    }
};

// Counts the entity ids held by the model space without opening the entities themselves. The
// drawing must outlive the call, since the space is reached through its database.
std::size_t modelSpaceCount(const dxf::OpenedDrawing& drawing)
{
    ZcDbBlockTableRecord* space = nullptr;
    zcdbOpenObject(space, drawing.database->modelSpaceId(), ZcDb::kForRead);
    std::size_t count = space->entityIds().size();
    space->close();
    return count;
}

TEST_F(HostFilesTest, ScriptDrawsSavesRendersTheZoomedViewAndABadOpenLosesNothing)
{
    std::string saved = folder() + "/drawn.dxf";
    std::string picture = folder() + "/drawn.png";
    write("broken.dxf", "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n 10\n");
    // The zoom window from (0,-50) to (100,50) has its centre at x = 50 and a height of 100, the
    // values read back from the saved view. The failed OPEN comes before SAVEAS, so the saved file
    // shows what that failure left in place.
    Run run = runScriptWithErrors("LINE\n0,0\n100,0\n\nCIRCLE\n50,0\n10\n_Zoom\n_W\n0,-50\n100,50\n"
                                  "OPEN\n" + folder() + "/broken.dxf\nSAVEAS\n" + saved + "\nRENDER\n" + picture + "\n",
                                  {"--no-plugin"});
    EXPECT_EQ(3, run.exitCode) << "the drawing that could not be read is an error of the session";
    EXPECT_THAT(run.errors, ::testing::ElementsAre(::testing::StartsWith("Cannot open the drawing: " + folder() + "/broken.dxf, line 7"),
                                                   "The session had 1 error."))
        << run.output;

    dxf::OpenedDrawing drawing = dxf::openDxf(saved);
    EXPECT_EQ(2u, modelSpaceCount(drawing)) << "the failed OPEN left the drawing as it was";
    EXPECT_EQ(50.0, drawing.view.viewCenter.x);
    EXPECT_EQ(100.0, drawing.view.viewHeight);
    EXPECT_TRUE(std::filesystem::exists(picture));
}

TEST_F(HostFilesTest, OptionsConvertADrawingWithoutATerminal)
{
    std::string source = folder() + "/source.dxf";
    std::string copy = folder() + "/copy.dxf";
    std::string picture = folder() + "/copy.pdf";
    {
        ZcDbDatabase* db = zrx::newDrawing();
        ZcDbBlockTableRecord* space = nullptr;
        zcdbOpenObject(space, db->modelSpaceId(), ZcDb::kForWrite);
        auto* line = new ZcDbLine({0, 0, 0}, {10, 10, 0});
        // Appending makes the line the database's own, so it is closed afterwards, not deleted.
        space->appendZcDbEntity(line);
        line->close();
        space->close();
        dxf::saveDxf(*db, {}, source);
    }
    Run run = session({"--open", source, "--save", copy, "--render", picture});
    EXPECT_THAT(run, IsClean());
    EXPECT_NE(std::string::npos, run.output.find("Opened " + source + ": 1 entities.")) << run.output;
    EXPECT_EQ(1u, modelSpaceCount(dxf::openDxf(copy)));
    EXPECT_GT(std::filesystem::file_size(picture), 100u);

    Run refused = session({"--open", folder() + "/no-such.dxf", "--save", copy});
    // A drawing refused at --open ends with 2, whereas a failed OPEN inside a script ends with 3.
    EXPECT_EQ(2, refused.exitCode);
    EXPECT_THAT(refused.errors, ::testing::ElementsAre(::testing::StartsWith("Cannot open the drawing"))) << refused.output;
}

// The timing log of a benchmark: every script line as it was taken, in
// order, with its place, then the marks of saving and rendering, the
// seconds never going back.
TEST_F(HostFilesTest, TheTimingLogHoldsEveryLineTakenAndTheMarksAfterTheScript)
{
    const std::string log = folder() + "/timing.log";
    session({"--save", folder() + "/t.dxf", "--timing", log}, "LINE\n0,0\n1,1\n\n\nCIRCLE\n0,0\n2\n");
    std::ifstream in(log);
    std::vector<std::string> entries;
    double last = 0;
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        double seconds = -1;
        std::string where, text;
        fields >> seconds;
        // Reading the number stops at the separator behind it; unless that is dropped, the next
        // field would come out empty.
        fields.ignore(1);
        std::getline(fields, where, '\t');
        std::getline(fields, text);
        EXPECT_GE(seconds, last) << line;
        last = seconds;
        // A place such as "name:3" is cut to "3". The marks have "-" without a colon: find then
        // gives npos, adding 1 wraps to 0, and the whole "-" is kept.
        entries.push_back(where.substr(where.find(':') + 1) + " " + text);
    }
    // Line 4 ends LINE; line 5, an empty line between commands, is passed
    // over without being taken.
    const std::vector<std::string> expected = {"1 LINE", "2 0,0", "3 1,1", "4 ", "6 CIRCLE", "7 0,0", "8 2",
        "- end of the script", "- saved", "- rendered"};
    // Comparing whole lists also catches extra, missing or reordered entries. The "- rendered"
    // mark is expected although this session has no --render option.
    EXPECT_EQ(expected, entries);
}

TEST_F(HostFilesTest, SaveAsNamesTheReleaseBeforeTheFileAndOpenAndSaveKeepIt)
{
    // SAVEAS R2018 NAME writes release 2018; the drawing opened from it
    // and saved again stays release 2018.
    std::string named = folder() + "/named release.dxf", again = folder() + "/again.dxf";
    // The quotes keep the file name, which has a space in it, in one piece. The last SAVEAS names
    // no release, so its file shows the one carried over from the opened drawing.
    Run run = runScript("LINE\n0,0\n10,0\n\nSAVEAS R2018 \"" + named + "\"\nOPEN\n\"" + named + "\"\nSAVEAS\n" + again + "\n",
                        {"--no-plugin"});
    EXPECT_EQ(0, run.exitCode) << run.output;
    for (const std::string& file : {named, again}) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        // AC1032 is the $ACADVER value of DXF release 2018.
        EXPECT_NE(std::string::npos, text.str().find("$ACADVER\n  1\nAC1032\n")) << file;
    }
}

} // namespace
