// cadhost in a batch: a script on standard input, the picture's size, the
// version; each run checked by the drawing it saved or the file it wrote.

#include "CadHostTest.h"

#include "dbmain.h"
#include "dxf/DxfFile.h"

#include <algorithm>
#include <fstream>

namespace {

class BatchRunTest : public CadHostTest {
protected:
    std::string path(const std::string& name) const { return (folder_ / name).string(); }

    std::size_t savedEntities(const std::string& file)
    {
        dxf::OpenedDrawing drawing = dxf::openDxf(file);
        return static_cast<std::size_t>(drawing.entities);
    }

    // Width and height of a PNG file, from its header chunk.
    static std::pair<unsigned, unsigned> pngSize(const std::string& file)
    {
        std::ifstream in(file, std::ios::binary);
        unsigned char header[24] = {};
        in.read(reinterpret_cast<char*>(header), sizeof header);
        auto word = [&header](int at) {
            return unsigned(header[at]) << 24 | unsigned(header[at + 1]) << 16 | unsigned(header[at + 2]) << 8 | header[at + 3];
        };
        return {word(16), word(20)};
    }
};

// A script on standard input runs like a script file: named by "--script -",
// or piped in with --save and no --script (a conversion without a script
// reads nothing).
TEST_F(BatchRunTest, AScriptOnStandardInputRuns)
{
    input_ = write("piped.scr", "CIRCLE\n0,0\n5\nLINE\n0,0\n10,0\n\n");
    struct Case {
        std::vector<std::string> options;
        std::size_t entities;
    } cases[] = {
        {{"--script", "-"}, 2},
        {{}, 2},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments = c.options;
        for (const char* option : {"--no-plugin", "--strict", "--save"}) arguments.push_back(option);
        arguments.push_back(path("piped.dxf"));
        std::filesystem::remove(path("piped.dxf"));
        Run run = cadhost(arguments);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_NE(run.output.find("Specify radius of circle: 5"), std::string::npos) << run.output;
        EXPECT_EQ(savedEntities(path("piped.dxf")), c.entities) << run.output;
    }
}

TEST_F(BatchRunTest, RenderTakesThePicturesSize)
{
    struct Case {
        const char* size; // nullptr: the default
        unsigned width, height;
    } cases[] = {{nullptr, 1600, 1200}, {"320x200", 320, 200}, {"16X16", 16, 16}, {"20000x16", 20000, 16}};
    for (const Case& c : cases) {
        std::vector<std::string> arguments{"--no-plugin", "--render", path("size.png")};
        if (c.size) arguments.insert(arguments.end(), {"--size", c.size});
        Run run = runScript("CIRCLE\n0,0\n5\n", arguments);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(pngSize(path("size.png")), std::make_pair(c.width, c.height)) << (c.size ? c.size : "default");
    }
}

TEST_F(BatchRunTest, ASizeTheRendererCannotDrawIsAnOptionError)
{
    for (const char* size : {"15x200", "320x20001", "320", "x200", "320x", "axb", "320x200x1", "-320x200"}) {
        Run run = cadhost({"--no-plugin", "--render", path("bad.png"), "--size", size});
        EXPECT_EQ(run.exitCode, 1) << size << "\n" << run.output;
        EXPECT_NE(run.output.find("--size needs WIDTHxHEIGHT, each from 16 to 20000"), std::string::npos) << run.output;
        EXPECT_FALSE(std::filesystem::exists(path("bad.png"))) << size;
    }
}

// The window's toolkit is a module of its own that only --gui loads, the
// terminal's line editor is loaded when the terminal is read, and cairo at
// the first picture: a script's run with the plug-in that only saves its
// drawing loads none of them; one that renders the drawing, or takes a
// snapshot of a dialog, loads cairo and still neither of the others (the
// dynamic loader's list of the files it maps shows it).
TEST_F(BatchRunTest, ARunLoadsTheToolkitOnlyForTheWindowAndCairoOnlyForAPicture)
{
    const std::vector<std::string> toolkit{"cadhost-window.so", "libgtk-4.so", "libgdk_pixbuf", "libepoxy", "libgraphene",
                                           "libedit.so"};
    const std::vector<std::string> cairo{"libcairo.so", "libfontconfig.so", "libfreetype.so", "libpixman", "libX11.so"};
    struct Case {
        const char* what;
        std::string script;
        std::vector<std::string> options;
        bool paints;
    } cases[] = {
        {"saved", "CIRCLE\n0,0\n5\n", {"--save", path("batch.dxf")}, false},
        {"rendered", "CIRCLE\n0,0\n5\n", {"--save", path("batch.dxf"), "--render", path("batch.png")}, true},
        {"a snapshot", "Wykres\n@dialog 25000\n@snapshot " + path("dialog.png") + "\n@close\n", {}, true},
    };
    prefix_ = "env LD_DEBUG=files";
    for (const Case& c : cases) {
        std::vector<std::string> arguments{"--strict", "--script", write("batch.scr", c.script)};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        Run run = cadhost(arguments);
        ASSERT_EQ(run.exitCode, 0) << c.what << "\n" << run.output;
        auto loaded = [&run](const std::string& library) {
            return std::any_of(run.errors.begin(), run.errors.end(), [&library](const std::string& line) {
                return line.find("file=") != std::string::npos && line.find(library) != std::string::npos;
            });
        };
        ASSERT_TRUE(loaded("Plotvik.zrx")) << "the loader's list of files is not there";
        for (const std::string& library : toolkit) EXPECT_FALSE(loaded(library)) << c.what << ": " << library;
        for (const std::string& library : cairo) EXPECT_EQ(loaded(library), c.paints) << c.what << ": " << library;
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(path("dialog.png")));
}

TEST_F(BatchRunTest, VersionSaysWhichHostAndApiAndEnds)
{
    Run run = cadhost({"--version"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output, "cadhost 1.0.0 (ZRX API version 14)\n");
}

} // namespace
