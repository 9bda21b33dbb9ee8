/*
 * These tests run the built cadhost program as a child process and judge it from outside: by its
 * exit status, by what it prints and by the files it leaves, which are opened again with the dxf
 * library. The cadhost helper turns arguments and an optional script into one shell command and
 * collects the result in a Session. Both tests work in the same folder, and each call with a
 * script overwrites session.scr there.
 */
#include "DrawingFixture.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

// The host program opens, saves and renders drawings from its options and
// from its commands OPEN, SAVEAS and RENDER.

namespace {

std::string folder() { return std::string(PLOTVIK_BINARY_DIR) + "/dxf-host"; }

struct Session {
    int status = -1;
    std::string output;
};

Session cadhost(const std::string& arguments, const std::string& script = "")
{
    std::filesystem::create_directories(folder());
    std::string command = std::string(PLOTVIK_BINARY_DIR) + "/bin/cadhost --no-plugin " + arguments;
    if (!script.empty()) {
        // The temporary stream is closed at the end of this statement, so the script is complete
        // on disk before the program starts.
        std::ofstream(folder() + "/session.scr") << script;
        command += " --script " + folder() + "/session.scr";
    }
    Session session;
    // Standard error is joined to the output, so messages are found whichever stream they use.
    std::FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    char buffer[512];
    while (pipe != nullptr && std::fgets(buffer, sizeof buffer, pipe) != nullptr) session.output += buffer;
    // This is the wait status from pclose, not the bare exit code: 0 means a normal exit with 0.
    // It stays -1 when the pipe could not be opened.
    session.status = pipe != nullptr ? pclose(pipe) : -1;
    return session;
}

std::size_t modelSpaceCount(const dxf::OpenedDrawing& drawing)
{
    ZcDbBlockTableRecord* space = nullptr;
    zcdbOpenObject(space, drawing.database->modelSpaceId(), ZcDb::kForRead);
    std::size_t count = space->entityIds().size();
    space->close();
    return count;
}

TEST(HostFiles, ScriptDrawsSavesRendersTheZoomedViewAndABadOpenLosesNothing)
{
    std::string saved = folder() + "/drawn.dxf";
    std::string picture = folder() + "/drawn.png";
    // Files left by an earlier run would otherwise satisfy the checks at the end.
    std::filesystem::remove(saved);
    std::filesystem::remove(picture);
    {
        std::filesystem::create_directories(folder());
        std::ofstream(folder() + "/broken.dxf") << "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n 10\n";
    }
    // The empty line ends LINE. The zoom window from (0,-50) to (100,50) gives the centre x of 50
    // and the height of 100 checked below. SAVEAS comes after the failed OPEN, so the saved file
    // shows what the failure left behind.
    Session session = cadhost("", "LINE\n0,0\n100,0\n\nCIRCLE\n50,0\n10\n_Zoom\n_W\n0,-50\n100,50\n"
                                  "OPEN\n" + folder() + "/broken.dxf\nSAVEAS\n" + saved + "\nRENDER\n" + picture + "\n");
    EXPECT_EQ(0, session.status) << session.output;
    EXPECT_NE(std::string::npos, session.output.find("Cannot open the drawing: " + folder() + "/broken.dxf, line 7"))
        << session.output;

    dxf::OpenedDrawing drawing = dxf::openDxf(saved);
    EXPECT_EQ(2u, modelSpaceCount(drawing)) << "the failed OPEN left the drawing as it was";
    EXPECT_EQ(50.0, drawing.view.viewCenter.x);
    EXPECT_EQ(100.0, drawing.view.viewHeight);
    EXPECT_TRUE(std::filesystem::exists(picture));
}

TEST(HostFiles, OptionsConvertADrawingWithoutATerminal)
{
    std::string source = folder() + "/source.dxf";
    std::string copy = folder() + "/copy.dxf";
    std::string picture = folder() + "/copy.pdf";
    {
        ZcDbDatabase* db = zcdbStandInNewDrawing();
        ZcDbBlockTableRecord* space = nullptr;
        zcdbOpenObject(space, db->modelSpaceId(), ZcDb::kForWrite);
        auto* line = new ZcDbLine({0, 0, 0}, {10, 10, 0});
        space->appendZcDbEntity(line);
        line->close();
        space->close();
        std::filesystem::create_directories(folder());
        dxf::saveDxf(*db, {}, source);
    }
    Session session = cadhost("--open " + source + " --save " + copy + " --render " + picture);
    EXPECT_EQ(0, session.status) << session.output;
    EXPECT_NE(std::string::npos, session.output.find("Opened " + source + ": 1 entities.")) << session.output;
    EXPECT_EQ(1u, modelSpaceCount(dxf::openDxf(copy)));
    EXPECT_GT(std::filesystem::file_size(picture), 100u);

    // A missing source must show in the exit status too, so that a calling script can notice it.
    Session refused = cadhost("--open " + folder() + "/no-such.dxf --save " + copy);
    EXPECT_NE(0, refused.status);
    EXPECT_NE(std::string::npos, refused.output.find("Cannot open the drawing")) << refused.output;
}

} // namespace
