#include "CadHostTest.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <csignal>
#include <fcntl.h>
#include <iterator>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// What a hostile user hands the host (drawings from anywhere, devices,
// overflowing points, registry files) gives a message and an exit code,
// never a frozen or crashed program; a failed save never costs the file
// the user had. The drawings are the fuzz corpus's inputs that once found
// a fault.

namespace fs = std::filesystem;

namespace {

std::string corpus(const std::string& name)
{
    return std::string(PLOTVIK_SOURCE_DIR) + "/tests/fuzz/corpus/DxfFile/" + name + ".dxf";
}

std::string contentsOf(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

class HostileInput : public CadHostTest {};

TEST_F(HostileInput, DrawingsThatOnceHungOrBrokeTheHostAreOpenedSavedAndDrawnOrRefusedNamingTheLine)
{
    struct Case {
        const char* drawing;
        int exitCode;
        const char* said; // a line of the transcript
    } cases[] = {
        // The sweep of an arc edge was normalised by adding turns one by one.
        {"fault-hatch-arc-end-angle-1e20", 0, "Rendered "},
        // Every path through the blocks was walked: 2^30 of them.
        {"fault-blocks-each-inserting-the-one-before-twice-30-deep", 0,
         "Left out of the picture: 65536 nested block references (deeper than 16 or too many)."},
        // Pattern lines were counted in a long beyond its range.
        {"fault-pattern-hatch-far-larger-than-the-view", 0, "Rendered "},
        {"fault-pattern-hatch-zoomed-deep-into", 0, "Rendered "},
        // The next handle given out wrapped round to 0; the entity takes a
        // handle of the drawing's range instead.
        {"fault-handle-FFFFFFFFFFFFFFFF", 0,
         "fault-handle-FFFFFFFFFFFFFFFF.dxf, line 8: entity handle \"FFFFFFFFFFFFFFFF\" is not a hexadecimal handle from 1 to "
         "FFFFFFFFFFFF; the entity is given a new handle"},
        // Its absolute value does not exist.
        {"fault-colour-INT_MIN", 2,
         "fault-colour-INT_MIN.dxf, line 10: group 62 needs a whole number of its range, found \"-2147483648\""},
        // Cairo was left in an error state and drew nothing more.
        {"fault-mtext-unpaired-surrogate", 0, "Rendered "},
        {"fault-mtext-backslash-before-multibyte", 0, "Rendered "},
        {"fault-mtext-height-1e300", 0, "Rendered "},
        {"fault-text-style-width-1e9", 0, "Rendered "},
    };
    for (const Case& c : cases) {
        std::string saved = (folder_ / (std::string(c.drawing) + ".dxf")).string();
        std::string picture = (folder_ / (std::string(c.drawing) + ".png")).string();
        Run run = cadhost({"--no-plugin", "--open", corpus(c.drawing), "--save", saved, "--render", picture});
        EXPECT_EQ(c.exitCode, run.exitCode) << c.drawing << "\n" << run.output;
        EXPECT_NE(std::string::npos, run.output.find(c.said)) << c.drawing << "\n" << run.output;
        EXPECT_EQ(c.exitCode == 0, fs::exists(saved) && fs::exists(picture)) << c.drawing;
    }
}

// An INSERT of 32767 rows and 32767 columns (a file of 208 bytes) once
// took all memory when drawn. A picture costs what can be seen in it:
// the whole array, its copies smaller than a pixel, is drawn as its
// outline (and said so); zoomed into its far corner, the copies there are
// drawn. Extents (ZOOM E) and a pick on it (ERASE) cost a copy's worth.
// Both fit in a fraction of the memory the array would take.
TEST_F(HostileInput, AnArrayOfAThousandMillionCopiesIsDrawnAsFarAsItCanBeSeen)
{
    // A limit of 2 GB of address space holds the host; the address
    // sanitizer's shadow memory alone is larger.
#if !defined(__SANITIZE_ADDRESS__)
    prefix_ = "ulimit -v 2000000;";
#endif
    const std::string all = (folder_ / "all.png").string(), corner = (folder_ / "corner.png").string();
    Run run = runScript("ZOOM\nE\nRENDER\n" + all + "\nZOOM\nW\n327600,327600\n327700,327700\nRENDER\n" + corner +
                            "\nERASE\n327660,327664\n\n",
                        {"--no-plugin", "--open", corpus("fault-insert-array-32767-by-32767"), "--save",
                         (folder_ / "saved.dxf").string()});
    EXPECT_EQ(0, run.exitCode) << run.output;
    EXPECT_EQ(1u, count(run.output, "Simplified in the picture: 1 of the arrays of block references")) << run.output;
    EXPECT_TRUE(fs::exists(all) && fs::exists(corner));
    EXPECT_EQ(std::string::npos, contentsOf(folder_ / "saved.dxf").find("\nINSERT\n")) << "the pick found the array";
}

TEST_F(HostileInput, OnlyARegularFileOpensAsADrawing)
{
    // /dev/zero never ends; reading it used to take all memory.
    for (const char* path : {"/dev/zero", "/dev/null", "/tmp"}) {
        Run run = cadhost({"--no-plugin", "--open", path});
        EXPECT_EQ(2, run.exitCode) << path;
        EXPECT_NE(std::string::npos, run.output.find(std::string("Cannot open the drawing: ") + path +
                                                     ": cannot be opened: not a regular file"))
            << run.output;
    }
    Run run = runScriptWithErrors("OPEN\n/dev/zero\nLINE\n0,0\n1,1\n\n", {"--no-plugin"});
    EXPECT_EQ(3, run.exitCode) << "a script session goes on after a refused file, which is an error of the session";
    EXPECT_THAT(run.errors, ElementsAre(HasSubstr("not a regular file"), "The session had 1 error.")) << run.output;
    EXPECT_NE(std::string::npos, run.output.find("Command: LINE")) << run.output;
}

TEST_F(HostileInput, APointBeyondTheRangeOfNumbersIsRefusedAtThePrompt)
{
    std::string saved = (folder_ / "points.dxf").string();
    Run run = runScriptWithErrors("LINE\n1e308,0\n@1e308,0\n*cancel*\nLINE\n1e308,0\n@-1e308,5\n\n",
                                  {"--no-plugin", "--save", saved});
    EXPECT_EQ(3, run.exitCode) << run.output;
    EXPECT_THAT(run.errors, ElementsAre(HasSubstr("test.scr:3: expected a point whose coordinates stay within the range of numbers"),
                                        "The session had 1 error."))
        << run.output;
    std::string text = contentsOf(saved);
    EXPECT_EQ(std::string::npos, text.find("nan")) << text;
    EXPECT_EQ(std::string::npos, text.find("inf")) << text;
    // The second line, within range, is there.
    EXPECT_NE(std::string::npos, text.find("\nLINE\n")) << text;
}

// A view whose size or centre is beyond the range of numbers cannot be
// saved: such a zoom fails, keeping the view it had, and the drawing saves.
TEST_F(HostileInput, AZoomBeyondTheRangeOfNumbersKeepsTheViewAndTheDrawingSaves)
{
    struct Case {
        const char* what;
        const char* script;
        const char* said;
    } cases[] = {
        {"a window wider than the largest number", "LINE\n0,0\n1,1\n\n_Zoom\n_W\n-1e308,-1e308\n1e308,1e308\n",
         "The window reaches beyond the range of numbers: the view stays."},
        {"extents wider than the largest number", "LINE\n-1e308,0\n1e308,1\n\n_Zoom\n_E\n",
         "The extents reach beyond the range of numbers: the view stays."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string saved = (folder_ / "zoomed.dxf").string();
        Run run = runScriptWithErrors(c.script, {"--no-plugin", "--save", saved});
        EXPECT_EQ(3, run.exitCode) << run.output;
        EXPECT_THAT(run.errors, ElementsAre(StartsWith("Command _Zoom (test.scr:5) failed."), "The session had 1 error."))
            << run.output;
        EXPECT_NE(std::string::npos, run.output.find(c.said)) << run.output;
        std::string text = contentsOf(saved);
        EXPECT_NE(std::string::npos, text.find("\nLINE\n")) << run.output;
        EXPECT_EQ(std::string::npos, text.find("inf")) << text;
    }
    // A window far out but of a size within range is a view like any other.
    Run far = runScript("LINE\n1e308,1e308\n@-1,-1\n\n_Zoom\n_W\n1.7e308,1.7e308\n1.6e308,1.6e308\n",
                        {"--no-plugin", "--save", (folder_ / "far.dxf").string()});
    EXPECT_EQ(0, far.exitCode) << far.output;
    EXPECT_EQ(std::string::npos, far.output.find("the view stays")) << far.output;
}

// A coordinate system whose origin would lie beyond the range of numbers
// cannot be saved: the UCS command refuses it and the drawing saves.
TEST_F(HostileInput, AUcsOriginBeyondTheRangeOfNumbersIsRefused)
{
    for (const char* moves : {"UCS\n1.5e308,0\nUCS\n1.5e308,0\n", "UCS\n0,-1.5e308\nUCS\nOrigin\n0,-1.5e308\n"}) {
        SCOPED_TRACE(moves);
        std::string saved = (folder_ / "ucs.dxf").string();
        // The second move fails: an error of the session.
        Run run = runScriptWithErrors(std::string(moves) + "LINE\n0,0\n1,1\n\n", {"--no-plugin", "--save", saved});
        EXPECT_EQ(3, run.exitCode) << run.output;
        EXPECT_THAT(run.errors, ElementsAre("Command UCS (test.scr:3) failed.", "The session had 1 error.")) << run.output;
        EXPECT_NE(std::string::npos, run.output.find("The origin lies beyond the range of numbers: the coordinate "
                                                     "system stays."))
            << run.output;
        EXPECT_NE(std::string::npos, contentsOf(saved).find("\nLINE\n")) << run.output;
    }
}

// A line whose length squared is beyond the range of numbers is picked by
// a point on it like any other.
TEST_F(HostileInput, ALineAsLongAsTheRangeOfNumbersIsPickedAtAPointOnIt)
{
    for (const char* line : {"-1e300,1\n1e300,-1", "-1e308,0\n1e308,0", "0,-1.7e308\n0,1.7e308"}) {
        SCOPED_TRACE(line);
        std::string saved = (folder_ / "picked.dxf").string();
        Run run = runScript(std::string("LINE\n") + line + "\n\nLINE\n5,5\n6,6\n\nERASE\n0,0\n\n",
                            {"--no-plugin", "--save", saved});
        EXPECT_EQ(0, run.exitCode) << run.output;
        std::string text = contentsOf(saved);
        EXPECT_EQ(1u, count(text, "\nLINE\n")) << "the long line erased, the short one kept\n" << run.output;
    }
}

TEST_F(HostileInput, ARegistryKeyDeeperThanTheSystemAllowsIsRefusedWithItsLine)
{
    std::string deep = "[HKEY_CURRENT_USER";
    for (int i = 0; i < 300000; ++i) deep += "\\k";
    Run tooDeep = cadhost({"--no-plugin", "--registry", write("deep.reg", "; a key 300,000 deep\n" + deep + "]\n"), "--save",
                           (folder_ / "x.dxf").string()});
    EXPECT_EQ(2, tooDeep.exitCode) << tooDeep.output.substr(0, 500);
    EXPECT_NE(std::string::npos, tooDeep.output.find("deep.reg:2: expected a key at most 512 levels below its root"))
        << tooDeep.output.substr(0, 500);

    std::string kept = std::string(PLOTVIK_SOURCE_DIR) + "/tests/fuzz/corpus/RegistryFile/key-512-deep.reg";
    Run deepest = cadhost({"--no-plugin", "--registry", kept, "--save", (folder_ / "y.dxf").string()});
    EXPECT_EQ(0, deepest.exitCode) << deepest.output.substr(0, 500);
}

// Editors and a spreadsheet's "CSV UTF-8" put a UTF-8 byte-order mark in
// front of a file. The script, the registry file and the series file below
// all begin with one; the session runs clean and the point reads whole (it
// once read as 0;2;3, with a warning of text that is not a number).
TEST_F(HostileInput, AByteOrderMarkInFrontOfAScriptARegistryOrASeriesFileIsSkipped)
{
    const std::string mark = "\xEF\xBB\xBF";
    const std::string registry = write("marked.reg", mark + contentsOf(std::string(PLOTVIK_BINARY_DIR) + "/cadhost.reg"));
    const std::string series = write("marked.csv", mark + "1;2;3;A\r\n");
    const std::string saved = (folder_ / "saved.csv").string();
    Run run = runScript(mark + "Wykres\n@dialog 25000\n@click \"Load from file\"\n@file " + series +
                            "\n@click \"Save to file\"\n@file " + saved + "\n@close\n",
                        {"--registry", registry});
    EXPECT_EQ(0, run.exitCode) << run.output;
    EXPECT_EQ("1.0000;2.0000;3.0000;A\r\n", contentsOf(saved)) << run.output;
}

// A decimal mark equal to the column separator once wrote
// 1;5000;2;2500;..., which reads back as other points. A mark is "." or ","
// and none of the column separators; another is refused with a message
// and the page keeps (and shows again) the mark it had.
TEST_F(HostileInput, ADecimalMarkThatIsNoMarkOrASeparatorIsRefusedAndTheMarkStays)
{
    struct Case {
        const char* column;
        const char* mark;
        bool refused;
        const char* saved;
    } cases[] = {
        {";", ";", true, "1.5000;2.2500;3.0000;a\r\n"},
        {";", "x", true, "1.5000;2.2500;3.0000;a\r\n"},
        {";", "", true, "1.5000;2.2500;3.0000;a\r\n"},
        {";", "..", true, "1.5000;2.2500;3.0000;a\r\n"},
        {",;", ",", true, "1.5000,;2.2500,;3.0000,;a\r\n"}, // "," splits the fields; the separator text is written whole
        {";", ",", false, "1,5000;2,2500;3,0000;a\r\n"},
        {",", ".", false, "1.5000,2.2500,3.0000,a\r\n"},
    };
    const std::string series = write("in.csv", "1.5;2.25;3;a\r\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " " + c.mark);
        const std::string saved = (folder_ / "out.csv").string();
        fs::remove(saved);
        std::string script = "Wykres\n@dialog 25000\n@click \"Load from file\"\n@file " + series + "\n@text 25054 \"" +
                             c.column + "\"\n@text 25055 \"" + c.mark + "\"\n@click \"Save to file\"\n";
        if (c.refused) script += "@msgbox OK\n@show\n@click \"Save to file\"\n";
        script += "@file " + saved + "\n@close\n";
        Run run = runScript(script);
        EXPECT_EQ(0, run.exitCode) << run.output;
        EXPECT_EQ(c.saved, contentsOf(saved)) << run.output;
        const std::string refusal = "The decimal mark \"" + std::string(c.mark) + "\" is refused";
        EXPECT_EQ(c.refused, run.output.find(refusal) != std::string::npos) << run.output;
    }
}

TEST_F(HostileInput, NamesAreWrittenInTheDrawingsCodePage)
{
    std::string saved = (folder_ / "cafe.dxf").string();
    Run run = cadhost({"--no-plugin", "--open", corpus("layer-cafe-code-page-1252"), "--save", saved});
    ASSERT_EQ(0, run.exitCode) << run.output;
    std::string text = contentsOf(saved);
    EXPECT_NE(std::string::npos, text.find("\nANSI_1252\n"));
    EXPECT_NE(std::string::npos, text.find("\ncaf\xE9\n")) << "the layer's name in code page 1252";
    EXPECT_EQ(std::string::npos, text.find("caf\\U+00E9"));
}

// A failed save or picture is reported, exits 2 and leaves the earlier
// file byte for byte.
class SafeSaving : public CadHostTest {
protected:
    std::string earlier(const std::string& name)
    {
        return write(name, std::string(3000, 'e'));
    }
};

TEST_F(SafeSaving, AFullDiskFailsTheSaveAndThePictureAndKeepsTheEarlierFiles)
{
    std::string drawing = earlier("drawing.dxf");
    // A file-size limit of 2 kB stands in for a full disk.
    prefix_ = "ulimit -f 2;";
    for (const char* picture : {"picture.png", "picture.svg", "picture.pdf"}) {
        std::string path = earlier(picture);
        Run run = runScriptWithErrors("CIRCLE\n0,0\n10\nLINE\n0,0\n100,100\n\n",
                                      {"--no-plugin", "--save", drawing, "--render", path});
        EXPECT_EQ(2, run.exitCode) << run.output;
        EXPECT_THAT(run.errors, ElementsAre("Cannot save the drawing: " + drawing + ": cannot be written: File too large",
                                            "The session had 1 error."))
            << run.output;
        EXPECT_EQ(std::string(3000, 'e'), contentsOf(drawing));
        Run picturesOnly = runScriptWithErrors("CIRCLE\n0,0\n10\n", {"--no-plugin", "--render", path});
        EXPECT_EQ(2, picturesOnly.exitCode) << picturesOnly.output;
        EXPECT_THAT(picturesOnly.errors,
                    ElementsAre(StartsWith("Cannot render the drawing: " + path + ": cannot be written ("), "The session had 1 error."))
            << picturesOnly.output;
        EXPECT_EQ(std::string(3000, 'e'), contentsOf(path)) << picture;
    }
    EXPECT_EQ(5, std::distance(fs::directory_iterator(folder_), {})) << "the script, four earlier files, no temporary file";
}

TEST_F(SafeSaving, ALinkStaysALinkAndTheModeIsKept)
{
    fs::create_directories(folder_ / "real");
    std::string target = earlier("real/drawing.dxf");
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink("real/drawing.dxf", folder_ / "link.dxf");
    runScript("CIRCLE\n0,0\n10\n", {"--no-plugin", "--save", (folder_ / "link.dxf").string()});
    EXPECT_TRUE(fs::is_symlink(folder_ / "link.dxf"));
    EXPECT_NE(std::string::npos, contentsOf(target).find("\nCIRCLE\n"));
    EXPECT_EQ(fs::perms::owner_read | fs::perms::owner_write, fs::status(target).permissions());
}

TEST_F(SafeSaving, AFileTheUserMayNotWriteIsRefusedThoughTheFolderAllowsIt)
{
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to run the host as another user (nobody)";
    std::string drawing = earlier("owned.dxf");
    fs::permissions(drawing, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(folder_, fs::perms::all);
    // Where the checkout lies in a folder only its owner may enter, nobody
    // cannot reach the build's host: it runs from a copy in the test's own
    // folder, which lies outside the checkout, with its libraries beside it.
    const fs::path copy = folder_ / "bin";
    fs::create_directories(copy);
    fs::copy_file(binary("cadhost"), copy / "cadhost");
    for (const auto& entry : fs::directory_iterator(fs::path(binary("cadhost")).parent_path())) {
        if (entry.path().extension() == ".so") fs::copy_file(entry.path(), copy / entry.path().filename());
    }
    program_ = (copy / "cadhost").string();
    prefix_ = "setpriv --reuid=65534 --regid=65534 --clear-groups env LD_LIBRARY_PATH=" + copy.string();
    Run run = runScriptWithErrors("CIRCLE\n0,0\n10\n", {"--no-plugin", "--save", drawing});
    EXPECT_EQ(2, run.exitCode) << run.output;
    EXPECT_THAT(run.errors, ElementsAre("Cannot save the drawing: " + drawing + ": cannot be written: Permission denied",
                                        "The session had 1 error."))
        << run.output;
    EXPECT_EQ(std::string(3000, 'e'), contentsOf(drawing));
}

// A save ended by SIGTERM or SIGINT (the user's kill or Ctrl+C) keeps the
// earlier file and leaves no temporary file .NAME.XXXXXX beside it; the
// host still ends by that signal.
TEST_F(SafeSaving, ASignalDuringTheSaveRemovesTheTemporaryFile)
{
    std::string lines = "  0\nSECTION\n  2\nENTITIES\n";
    for (int i = 0; i < 300000; ++i)
        lines += "  0\nLINE\n  8\n0\n 10\n" + std::to_string(i) + "\n 20\n0\n 30\n0\n 11\n" + std::to_string(i) +
                 "\n 21\n1\n 31\n0\n";
    lines += "  0\nENDSEC\n  0\nEOF\n";
    const std::string large = write("large.dxf", lines);
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(strsignal(signal));
        const std::string drawing = earlier("drawing.dxf");
        pid_t host = ::fork();
        ASSERT_GE(host, 0);
        if (host == 0) {
            // As from a terminal: the signal ends the program by default.
            std::signal(signal, SIG_DFL);
            int quiet = ::open("/dev/null", O_WRONLY);
            ::dup2(quiet, 1);
            ::dup2(quiet, 2);
            const std::string program = binary("cadhost");
            ::execl(program.c_str(), program.c_str(), "--no-plugin", "--open", large.c_str(), "--save", drawing.c_str(),
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        // The moment the temporary file is there, the signal. Opening the
        // large drawing first takes seconds, many more in the sanitizer build
        // on a busy machine, so the wait is bounded by time, not by polls.
        bool sent = false;
        int status = 0;
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(3);
        while (!sent && std::chrono::steady_clock::now() < giveUp) {
            for (const auto& entry : fs::directory_iterator(folder_)) {
                if (entry.path().filename().string().rfind(".drawing.dxf.", 0) == 0) {
                    ::kill(host, signal);
                    sent = true;
                    break;
                }
            }
            if (!sent && ::waitpid(host, &status, WNOHANG) == host) break;
            if (!sent) std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        if (sent) ::waitpid(host, &status, 0);
        ASSERT_TRUE(sent) << "the save ended before its temporary file was seen";
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << "status " << status;
        EXPECT_EQ(std::string(3000, 'e'), contentsOf(drawing)) << "the earlier file is kept";
        for (const auto& entry : fs::directory_iterator(folder_))
            EXPECT_NE(0u, entry.path().filename().string().rfind(".drawing.dxf.", 0)) << entry.path();
    }
}

} // namespace
