#include "CadHostTest.h"
#include "IndependentReader.h"
#include "TestOutput.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

namespace {

// The graph dialog as a drafter works it through the host: series loaded
// from files, a graph drawn at a picked point, the dialog closed; the
// drawing saved as DXF that the independent reader audits clean, and
// rendered with a snapshot of the dialog beside it (build/test-output/dialog/).
class GraphDialogHostTest : public CadHostTest {
protected:
    static std::string example(const char* name) { return std::string(PLOTVIK_SOURCE_DIR) + "/examples/series/" + name; }
    static std::string output(const std::string& name) { return (testOutput("dialog") / name).string(); }

    void SetUp() override
    {
        CadHostTest::SetUp();
        std::filesystem::create_directories(output(""));
    }

    // Runs the script strictly, saving and rendering the drawing as name.
    Run draw(const std::string& script, const std::string& name)
    {
        dxf_ = output(name + ".dxf");
        png_ = output(name + ".png");
        std::filesystem::remove(dxf_);
        return runScript(script, {"--save", dxf_, "--render", png_});
    }

    // The independent reader's audit, then the graph tag check: every
    // tagged entity carries the same origin, printed as "origin x,y,z".
    std::string check()
    {
        IndependentReaderRun run = checkGraphDrawing(dxf_);
        status_ = run.status;
        return run.output;
    }

    // The graph dialog with the points (1, 1) and (3, 2) loaded into
    // Seria1, then the actions, then closed.
    std::string withTwoPointsLoaded(const std::string& actions)
    {
        const std::string series = write("two.csv", "1;1;0;\n3;2;0;\n");
        return "Wykres\n@dialog 25000\n@click \"Load from file\"\n@file " + series + "\n" + actions + "@close\n";
    }

    static std::string readText(const std::string& path)
    {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::string dxf_, png_;
    int status_ = -1;
};

TEST_F(GraphDialogHostTest, ASeriesFileBecomesALinearGraphAtThePickedPoint)
{
    const std::string script = "Wykres\n"
                               "@dialog 25000\n"
                               "@click \"Load from file\"\n"
                               "@file " + example("Pomiar.csv") + "\n"
                               "@click \"Draw graph\"\n"
                               "100,50\n"
                               "@snapshot " + output("graph-dialog.png") + "\n"
                               "@close\n";
    Run run = draw(script, "linear");
    ASSERT_THAT(run, IsClean());
    EXPECT_NE(run.output.find("Pick insertion point: "), std::string::npos) << run.output;
    std::string text = check();
    EXPECT_EQ(status_, 0) << text;
    // The lower left corner of Pomiar.csv's points is (1, 9.5) (the label
    // "max" stands at the top): it lies on the picked point, so the data
    // origin is (100 - 1, 50 - 9.5).
    EXPECT_NE(text.find("origin 99.0000,40.5000,0.0000"), std::string::npos) << text;
    EXPECT_NE(run.output.find("\nThe UCS origin was moved to the graph's data origin, 99.0000,40.5000 in world "
                              "coordinates.\n"),
              std::string::npos)
        << run.output;
    EXPECT_GT(std::filesystem::file_size(png_), 1000u);
    EXPECT_GT(std::filesystem::file_size(output("graph-dialog.png")), 1000u);
}

// Points calculated on the functions page are drawn like typed ones: a
// circle of radius 10, a point every 30 degrees, into Seria1 and drawn at
// (100, 50). Its lower left corner, (-10, -10), lies on the picked point.
TEST_F(GraphDialogHostTest, ACalculatedCircleIsDrawnAsAGraph)
{
    const std::string script = "Wykres\n"
                               "@dialog 25000\n"
                               "@tab 25000 2\n"
                               "@select 25004 Circle\n"
                               "@select 25007 Seria1\n"
                               "@click 25039\n@key End\n@key Back\n@type 10\n"
                               "@click 25051\n@key End\n@key Back\n@type 30\n"
                               "@click \"Calculate\"\n"
                               "@tab 25000 0\n"
                               "@click \"Draw graph\"\n"
                               "100,50\n"
                               "@close\n";
    Run run = draw(script, "calculated-circle");
    ASSERT_THAT(run, IsClean());
    EXPECT_NE(run.output.find("Pick insertion point: "), std::string::npos) << run.output;
    std::string text = check();
    EXPECT_EQ(status_, 0) << text;
    EXPECT_NE(text.find("origin 110.0000,60.0000,0.0000"), std::string::npos) << text;
    EXPECT_GT(std::filesystem::file_size(png_), 1000u);
}

} // namespace

namespace {

// The demo's script (examples/graphs.scr), its series files and pictures
// taken from and to this test's folders: a linear and a semi-logarithmic
// graph, both audited clean.
TEST_F(GraphDialogHostTest, TheDemoDrawsALinearAndASemiLogarithmicGraph)
{
    std::string script = readText(PLOTVIK_SOURCE_DIR "/examples/graphs.scr");
    ASSERT_FALSE(script.empty());
    for (auto [from, to] : {std::pair<std::string, std::string>{"examples/series/", example("")},
                            std::pair<std::string, std::string>{"build/demo/", output("demo-")}}) {
        for (std::size_t at = script.find(from); at != std::string::npos; at = script.find(from, at + to.size()))
            script.replace(at, from.size(), to);
    }
    Run run = draw(script, "graphs");
    ASSERT_THAT(run, IsClean());
    EXPECT_EQ(count(run.output, "Pick insertion point: "), 2u) << run.output;
    IndependentReaderRun reader = checkWithIndependentReader({dxf_});
    EXPECT_EQ(reader.status, 0) << reader.output;
    EXPECT_GT(std::filesystem::file_size(png_), 1000u);
    EXPECT_GT(std::filesystem::file_size(output("demo-graph-dialog.png")), 1000u);
}

} // namespace

namespace {

// "Draw seria" puts the series of the page shown into a graph by a data
// origin: a point typed after the keyword "Point" (in the world coordinate
// system), or Enter for the origin of the current user coordinate system.
// The series' line runs through its points moved by that origin; only the
// line carries the tag, not the legend.
TEST_F(GraphDialogHostTest, DrawSeriaTagsTheSeriesWithTheOriginItWasGiven)
{
    struct Case {
        const char* name;
        const char* before;  // commands before the dialog
        const char* answers; // to the prompt of "Draw seria"
        const char* origin;
        const char* firstVertex;  // data (1, 1) moved by the origin
        const char* secondVertex; // data (3, 2)
    };
    const Case cases[] = {
        {"draw-seria", "", "Point\n50,20\n", "origin 50.0000,20.0000,0.0000", " 10\n51\n 20\n21\n 30\n0\n",
         " 10\n53\n 20\n22\n 30\n0\n"},
        {"draw-seria-ucs", "UCS\n5,5\n", "\n", "origin 5.0000,5.0000,0.0000", " 10\n6\n 20\n6\n 30\n0\n",
         " 10\n8\n 20\n7\n 30\n0\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Run run = draw(std::string(c.before) + withTwoPointsLoaded("@click \"Draw seria\"\n" + std::string(c.answers)),
                       c.name);
        ASSERT_THAT(run, IsClean());
        EXPECT_NE(run.output.find("Select graph line"), std::string::npos) << run.output;
        std::string text = check();
        EXPECT_EQ(status_, 0) << text;
        EXPECT_NE(text.find(c.origin), std::string::npos) << text;
        // The polyline is tagged; the legend's line and text move with it
        // but carry no tag.
        EXPECT_NE(text.find("untagged 2\n"), std::string::npos) << text;
        const std::string drawing = readText(dxf_);
        EXPECT_NE(drawing.find(c.firstVertex), std::string::npos) << "(1, 1) moved by the origin";
        EXPECT_NE(drawing.find(c.secondVertex), std::string::npos) << "(3, 2) moved by the origin";
    }
}

// "Draw graph" with points only in a series whose box is unticked: the
// data box comes from them, so the prompt is shown; but a graph without a
// drawn series draws nothing at all (no axes, no grids, no legend), and
// the drawing stays empty.
TEST_F(GraphDialogHostTest, DrawGraphWithOnlyAnUntickedSeriesAsksForThePointAndDrawsNothing)
{
    Run run = draw(withTwoPointsLoaded("@untick 25065\n@click \"Draw graph\"\n0,0\n"), "unticked");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Pick insertion point: "), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("Regenerating"), std::string::npos) << run.output;
    IndependentReaderRun reader = checkWithIndependentReader({dxf_});
    EXPECT_EQ(reader.status, 0) << reader.output;
    EXPECT_NE(readText(dxf_).find("ENTITIES\n  0\nENDSEC\n"), std::string::npos) << "no entity";
}

// "Load from graph" reads a drawn graph line back as data: the line of
// Pomiar.csv drawn with its data origin at (99, 40.5) is picked (the UCS
// then lies at the data origin, so the pick is typed in data units) and
// saved from Seria2 as the file's points again. The line's vertices hold
// the data plus the origin, each rounded to a double once; the origin taken
// off again by plain subtraction left some of them a last bit away from the
// file's number (11.200000000000003), where the file's own number lands on
// the very vertex.
TEST_F(GraphDialogHostTest, LoadFromGraphGivesBackTheDataOfADrawnLine)
{
    const std::string saved = folder_.string() + "/loaded.csv";
    const std::string script = "Wykres\n"
                               "@dialog 25000\n"
                               "@click \"Load from file\"\n"
                               "@file " + example("Pomiar.csv") + "\n"
                               "@click \"Draw graph\"\n"
                               "100,50\n"
                               "@tab 25008 1\n"
                               "@click \"Load from graph\"\n"
                               "1.5,10.35\n"
                               "@click \"Save to file\"\n"
                               "@file " + saved + "\n"
                               "@close\n";
    Run run = draw(script, "load-from-graph");
    ASSERT_THAT(run, IsClean());
    EXPECT_EQ(readText(saved), "1.0000;9.5000;0.0000;\r\n2.0000;11.2000;0.0000;\r\n3.0000;14.8000;0.0000;\r\n"
                               "4.0000;17.6000;0.0000;\r\n5.0000;19.4000;0.0000;\r\n6.0000;16.1000;0.0000;\r\n"
                               "7.0000;12.3000;0.0000;\r\n");
}

} // namespace

namespace {

// The y values of the vertices of the drawing's 3D polylines, in file order.
std::vector<double> vertexHeights(const std::string& dxf)
{
    std::istringstream in(dxf);
    std::string code, value;
    std::vector<double> heights;
    bool inVertex = false;
    while (std::getline(in, code) && std::getline(in, value)) {
        if (code.find_first_not_of(' ') != std::string::npos) code = code.substr(code.find_first_not_of(' '));
        if (code == "0") inVertex = value == "VERTEX";
        else if (inVertex && code == "20") heights.push_back(std::strtod(value.c_str(), nullptr));
    }
    return heights;
}

// A point keeps all its digits on its way through the dialog: strains of
// 1e-5, 2e-5 and 3e-5 show as 0.0000 in the list (four decimals), are drawn
// at three heights 1e-5 apart and are saved as they are. They were drawn
// flat at 0 and saved as 0.0000, with no message.
TEST_F(GraphDialogHostTest, SmallValuesAreDrawnAndSavedWithAllTheirDigits)
{
    const std::string strains = write("strains.csv", "1;0.00001;0;\n2;0.00002;0;\n3;0.00003;0;\n");
    const std::string saved = folder_.string() + "/strains-saved.csv";
    const std::string script = "Wykres\n"
                               "@dialog 25000\n"
                               "@click \"Load from file\"\n"
                               "@file " + strains + "\n"
                               "@click \"Draw graph\"\n"
                               "0,0\n"
                               "@click \"Save to file\"\n"
                               "@file " + saved + "\n"
                               "@close\n";
    Run run = draw(script, "strains");
    ASSERT_THAT(run, IsClean());
    EXPECT_EQ(readText(saved), "1.0000;1e-05;0.0000;\r\n2.0000;2e-05;0.0000;\r\n3.0000;3e-05;0.0000;\r\n");
    const std::vector<double> heights = vertexHeights(readText(dxf_));
    ASSERT_EQ(heights.size(), 3u) << "one polyline of three vertices";
    EXPECT_NEAR(heights[1] - heights[0], 1e-5, 1e-12);
    EXPECT_NEAR(heights[2] - heights[1], 1e-5, 1e-12);
}

} // namespace

namespace {

// A series file of old-style line ends ("\r" alone), numbers that are not
// finite, a hexadecimal number and a blank line at its end: three points
// per line end, the unreadable lines reported once, naming the first, and
// only finite numbers saved again.
TEST_F(GraphDialogHostTest, AnOddSeriesFileLoadsItsLinesAndReportsWhatIsNoNumber)
{
    const std::string odd = write("odd.csv", "1;2;3\r4;5;6\r-inf;7;8\r9;-nan;1e400\r0x1A;1;2\r\r\n");
    const std::string saved = folder_.string() + "/saved.csv";
    const std::string script = "Wykres\n"
                               "@dialog 25000\n"
                               "@click \"Load from file\"\n"
                               "@file " + odd + "\n"
                               "@click \"Save to file\"\n"
                               "@file " + saved + "\n"
                               "@close\n";
    Run run = runScript(script);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(count(run.output, "held text that is not a number"), 1u) << run.output;
    EXPECT_NE(run.output.find("4 line(s) of " + odd + " held text that is not a number and read as 0; the first is "
                              "line 3: \"-inf;7;8\""),
              std::string::npos)
        << run.output;
    EXPECT_EQ(readText(saved), "1.0000;2.0000;3.0000;\r\n4.0000;5.0000;6.0000;\r\n0.0000;7.0000;8.0000;\r\n"
                               "9.0000;0.0000;0.0000;\r\n0.0000;1.0000;2.0000;\r\n0.0000;0.0000;0.0000;\r\n");
}

} // namespace

namespace {

// A cell of the point list refuses a number that is not finite: typed
// 1e309 or -nan, the cell keeps the number it held, and the saved file
// holds only that.
TEST_F(GraphDialogHostTest, ACellRefusesANumberThatIsNotFinite)
{
    const std::string saved = folder_.string() + "/saved.csv";
    Run run = runScript(withTwoPointsLoaded("@cell 25009 0 1\n@type 1e309\n@key Enter\n"
                                            "@cell 25009 1 2\n@type -nan\n@key Enter\n"
                                            "@click \"Save to file\"\n@file " + saved + "\n"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(readText(saved), "1.0000;1.0000;0.0000;\r\n3.0000;2.0000;0.0000;\r\n");
}

} // namespace

namespace {

// "Load from graph" on a line at x = 1e308 with the data origin (the UCS
// origin, the line having no tag) at x = -1e308: the data x lies beyond
// the largest number. It reads as 0, and the load says so once, naming the
// first such point.
TEST_F(GraphDialogHostTest, LoadFromGraphReportsPointsBeyondTheRangeOfNumbers)
{
    const std::string saved = folder_.string() + "/saved.csv";
    const std::string script = "LINE\n1e308,0\n1e308,1\n\n"
                               "UCS\n-1e308,0\n"
                               "Wykres\n"
                               "@dialog 25000\n"
                               "@click \"Load from graph\"\n"
                               "handle 20\n"
                               "@click \"Save to file\"\n"
                               "@file " + saved + "\n"
                               "@close\n";
    Run run = runScript(script);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(count(run.output, "not a finite number"), 1u) << run.output;
    EXPECT_NE(run.output.find("\n2 point(s) of the picked line are not a finite number less the data origin "
                              "(-1e+308, 0, 0) and read as 0; the first is point 1"),
              std::string::npos)
        << run.output;
    EXPECT_EQ(readText(saved), "0.0000;0.0000;0.0000;\r\n0.0000;1.0000;0.0000;\r\n");
}

} // namespace

namespace {

// The grid precision is not in the settings tree, but it travels with the
// profile: the graph drawn from the dialog labels its grid with the
// precision of the settings text the dialog holds (Default.swd's, or a
// profile loaded on the settings page), and "Save" writes it back.
class GridPrecisionHostTest : public GraphDialogHostTest {
protected:
    // A settings text whose base grid X is drawn, labelled, with the given
    // precision; no axis and no other grid is drawn.
    static std::string profile(int basePrecisionX)
    {
        std::string text;
        for (int axis = 0; axis < 3; ++axis)
            text += "Rysuj:-\r\nRysujEtykiete:+\r\nKolor:7\r\nWarstwa:0\r\nDokladnoscOpisu:0\r\nJednostka:1.0000\r\n---\r\n";
        for (int grid = 0; grid < 6; ++grid) {
            const bool baseX = grid == 0;
            text += std::string("Rysuj:") + (baseX ? "+" : "-") + "\r\nRysujEtykiete:" + (baseX ? "+" : "-") +
                    "\r\nKolor:8\r\nWarstwa:0\r\nTypLinii:Continuous\r\nDokladnoscOpisu:" +
                    std::to_string(baseX ? basePrecisionX : 2) + "\r\nJednostka:1.0000\r\n---\r\n";
        }
        return text;
    }

    // The install folder of this test, with the profiles given, and the
    // registry file that points at it.
    std::string install(const std::vector<std::pair<std::string, std::string>>& profiles)
    {
        const std::filesystem::path folder = folder_ / "install";
        std::filesystem::create_directories(folder / "Profile");
        for (const auto& [name, text] : profiles) std::ofstream(folder / "Profile" / name, std::ios::binary) << text;
        return write("plotvik.reg", "[HKEY_LOCAL_MACHINE\\SOFTWARE\\TORVEL\\Plotvik]\n\"Path\"=\"" + folder.string() +
                                        "\"\n");
    }
};

TEST_F(GridPrecisionHostTest, GridLabelsTakeThePrecisionOfTheProfileAndSaveKeepsIt)
{
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> profiles;
        const char* onSettingsPage; // before drawing
        const char* label;          // of the grid line at x = 1
        const char* savedLine;      // the base grid X's precision in the saved profile
    };
    const Case cases[] = {
        {"Default.swd", {{"Default.swd", profile(4)}}, "", "1.0000", "DokladnoscOpisu:4"},
        {"a profile loaded", {{"Fine.swd", profile(3)}}, "@cell 25003 0 0\n@click 25028\n", "1.000",
         "DokladnoscOpisu:3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(folder_ / "install");
        const std::string registry = install(c.profiles);
        const std::string saved = (folder_ / "install" / "Profile" / "Saved.swd").string();
        dxf_ = output("grid-precision-" + c.profiles[0].first + ".dxf");
        std::filesystem::remove(dxf_);
        Run run = runScript(withTwoPointsLoaded("@tab 25000 1\n" + std::string(c.onSettingsPage) +
                                                "@tab 25000 0\n@click \"Draw graph\"\n100,50\n"
                                                "@tab 25000 1\n@click 25027\n@file " + saved + "\n"),
                            {"--registry", registry, "--save", dxf_});
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const std::string drawing = readText(dxf_);
        EXPECT_NE(drawing.find(std::string("\n  1\n") + c.label + "\n"), std::string::npos) << "label " << c.label;
        EXPECT_EQ(drawing.find("\n  1\n1.00\n"), std::string::npos) << "no label with two decimals";
        // The base grid X is the fourth block of the settings text, after
        // the three axes of seven lines: its precision is line 27.
        std::ifstream in(saved);
        std::string line;
        for (int i = 0; i < 27 && std::getline(in, line); ++i) {}
        EXPECT_EQ(line, std::string(c.savedLine) + "\r");
    }
}

} // namespace

namespace {

// The multi-line texts of a saved drawing: contents (group 1) and x of the
// location (group 10).
std::vector<std::pair<std::string, double>> textsOf(const std::string& drawing)
{
    std::vector<std::pair<std::string, double>> texts;
    std::istringstream in(drawing);
    std::string code, value;
    bool inText = false;
    std::pair<std::string, double> text;
    while (std::getline(in, code) && std::getline(in, value)) {
        const int group = std::atoi(code.c_str());
        if (group == 0) {
            if (inText) texts.push_back(text);
            inText = value == "MTEXT";
            text = {};
        } else if (inText && group == 1) {
            text.first = value;
        } else if (inText && group == 10) {
            text.second = std::atof(value.c_str());
        }
    }
    return texts;
}

// The logarithmic example of the README (examples/log-labels.scr): x from
// 10 to 10,000 is drawn from the decade that begins at 10, so the tick at
// the point x = 100 carries the label 1*10^1, and 1*10^2 stands one decade
// further, at x = 1000.
TEST_F(GraphDialogHostTest, LogarithmicLabelsCountDecadesFromTheSmallestX)
{
    std::string script = readText(PLOTVIK_SOURCE_DIR "/examples/log-labels.scr");
    ASSERT_FALSE(script.empty());
    const std::string from = "examples/series/";
    script.replace(script.find(from), from.size(), example(""));
    Run run = draw(script, "log-labels");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::map<std::string, std::vector<double>> at;
    for (const auto& [contents, x] : textsOf(readText(dxf_))) at[contents].push_back(x);
    ASSERT_EQ(at["x = 100"].size(), 1u);
    ASSERT_EQ(at["x = 1000"].size(), 1u);
    const double x100 = at["x = 100"][0], x1000 = at["x = 1000"][0];
    EXPECT_NEAR(x1000 - x100, 1.0, 1e-9) << "a decade is a drawing unit";
    ASSERT_FALSE(at["{\\A1;1*10{\\H0.7x;\\S1^;}}"].empty());
    for (double x : at["{\\A1;1*10{\\H0.7x;\\S1^;}}"]) EXPECT_NEAR(x, x100, 1e-9) << "1*10^1 at x = 100";
    ASSERT_FALSE(at["{\\A1;1*10{\\H0.7x;\\S2^;}}"].empty());
    for (double x : at["{\\A1;1*10{\\H0.7x;\\S2^;}}"]) EXPECT_NEAR(x, x1000, 1e-9) << "1*10^2 at x = 1000";
}

} // namespace
