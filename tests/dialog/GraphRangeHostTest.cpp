// Graphs of extreme data and settings drawn through the graph dialog in
// cadhost: nothing a graph adds may make the drawing unsaveable or fill it
// with lines nobody sees. A graph that would reach beyond the numbers a
// drawing holds is refused, naming its series and the value, before
// anything is added (what was drawn before is saved); a grid of more lines
// than a person can see is left out, naming the unit to set; a profile's
// unit that is not a finite number is not taken.

#include "CadHostTest.h"
#include "IndependentReader.h"

#include "dbents.h"
#include "dbmain.h"
#include "dbsymtb.h"
#include "dxf/DxfFile.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace {

class GraphRangeHostTest : public CadHostTest {
protected:
    // A line drawn first, then the series file loaded into Seria1 and the
    // dialog actions; strict, saved as DXF.
    Run drawAfterALine(const std::string& series, const std::string& actions)
    {
        dxf_ = (folder_ / "drawing.dxf").string();
        std::string file = write("series.csv", series);
        return runScript("LINE\n-5,-5\n-4,-4\n\nWykres\n@dialog 25000\n@click \"Load from file\"\n@file " + file + "\n" +
                             actions + "@close\n",
                         {"--save", dxf_});
    }

    // "LINE=1 MTEXT=20 ...": the kinds of model space in the saved drawing.
    std::string savedKinds() const
    {
        dxf::OpenedDrawing drawing = dxf::openDxf(dxf_);
        ZcDbBlockTableRecord* space = nullptr;
        if (!drawing.database || zcdbOpenObject(space, drawing.database->modelSpaceId(), ZcDb::kForRead) != Zcad::eOk)
            return "the saved drawing cannot be read";
        std::map<std::string, int> counts;
        for (ZcDbObjectId id : space->entityIds()) {
            ZcDbEntity* entity = nullptr;
            if (zcdbOpenObject(entity, id, ZcDb::kForRead) != Zcad::eOk) continue;
            ++counts[entity->isA()->dxfName()];
            entity->close();
        }
        space->close();
        std::string out;
        for (const auto& [kind, n] : counts) out += (out.empty() ? "" : " ") + kind + "=" + std::to_string(n);
        return out;
    }

    std::string dxf_;
};

TEST_F(GraphRangeHostTest, AGraphBeyondTheRangeOfNumbersIsRefusedNamingItsSeriesAndValue)
{
    struct Case {
        const char* what;
        const char* series;
        const char* actions; // after "Draw graph"
        const char* message;
    } cases[] = {
        {"y from 0 to 1e308", "0;0;0;\n1;1e308;0;\n", "@msgbox OK\n",
         "Seria1, point 2: y = 1e+308 is beyond the range a graph draws (1e+300 at most in magnitude)"},
        {"y from -1e308 to 1e308", "0;-1e308;0;\n1;1e308;0;\n", "@msgbox OK\n", "Seria1, point 1: y = -1e+308"},
        {"x far out", "1e305;0;0;\n2;1;0;\n", "@msgbox OK\n", "Seria1, point 1: x = 1e+305"},
        {"z far out", "0;0;-3e301;\n2;1;0;\n", "@msgbox OK\n", "Seria1, point 1: z = -3e+301"},
        // The data fit, the point picked to draw them at does not.
        {"inserted far out", "0;0;0;\n2;1;0;\n", "1e301,0\n@msgbox OK\n",
         "The point 1e+301,0,0 is beyond the range a graph is drawn at"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Run run = drawAfterALine(c.series, std::string("@click \"Draw graph\"\n") + c.actions);
        EXPECT_EQ(0, run.exitCode) << run.output;
        EXPECT_NE(std::string::npos, run.output.find(c.message)) << run.output;
        EXPECT_EQ("LINE=1", savedKinds()) << "the line drawn before, and nothing of the graph\n" << run.output;
    }
}

// The last range that works: data of 1e300 in magnitude, drawn at a point
// 1e300 away, make a graph that saves and audits clean.
TEST_F(GraphRangeHostTest, AGraphAtTheEdgeOfTheRangeIsDrawnAndSaved)
{
    for (const char* insertion : {"0,0", "1e300,-1e300"}) {
        SCOPED_TRACE(insertion);
        Run run = drawAfterALine("0;-1e300;0;\n1e300;1e300;0;\n", std::string("@click \"Draw graph\"\n") + insertion + "\n");
        ASSERT_EQ(0, run.exitCode) << run.output;
        EXPECT_EQ(std::string::npos, run.output.find("not saved")) << run.output;
        EXPECT_NE(std::string::npos, savedKinds().find("POLYLINE=1")) << savedKinds();
        IndependentReaderRun audit = checkWithIndependentReader({dxf_});
        EXPECT_EQ(0, audit.status) << audit.output;
    }
}

// The logarithmic graph draws the logarithms of x: x of any magnitude fits.
TEST_F(GraphRangeHostTest, ALogarithmicGraphTakesXOfAnyMagnitude)
{
    Run run = drawAfterALine("1e-300;1;0;\n1e305;2;0;\n", "@tick 25023\n@click \"Draw graph\"\n0,0\n");
    ASSERT_EQ(0, run.exitCode) << run.output;
    EXPECT_NE(std::string::npos, savedKinds().find("POLYLINE=1")) << savedKinds() << "\n" << run.output;
    IndependentReaderRun audit = checkWithIndependentReader({dxf_});
    EXPECT_EQ(0, audit.status) << audit.output;
}

// "Draw seria" puts a series into the drawing too: out of range it is
// refused before the pick.
TEST_F(GraphRangeHostTest, DrawSeriaRefusesASeriesBeyondTheRange)
{
    Run run = drawAfterALine("0;0;0;\n1;1e308;0;\n", "@click \"Draw seria\"\n@msgbox OK\n");
    EXPECT_EQ(0, run.exitCode) << run.output;
    EXPECT_NE(std::string::npos, run.output.find("Seria1, point 2: y = 1e+308")) << run.output;
    EXPECT_EQ("LINE=1", savedKinds()) << run.output;
}

// Two points 1e19 apart with the default units would need 10^18 grid
// lines and ticks, none of them visible: each grid and tick band that
// needs more than 10,000 lines is left out, named with the unit to set;
// the rest of the graph is drawn.
TEST_F(GraphRangeHostTest, AGridOfMoreLinesThanAPersonCanSeeIsLeftOutNamingTheUnitToSet)
{
    Run run = drawAfterALine("0;0;0;\n1e19;1e19;0;\n", "@click \"Draw graph\"\n0,0\n");
    ASSERT_EQ(0, run.exitCode) << run.output;
    for (const char* said : {
             "Base grid X is left out: at Density of lines 1 it would need more than 10000 lines; set Base grid "
             "X/Density of lines to 1e+15 or more.",
             "Base grid Y is left out: at Density of lines 1",
             "The ticks of X Axis are left out: at Unit 1 they would need more than 10000 lines; set X Axis/Unit to "
             "1e+15 or more.",
             "The ticks of Y Axis are left out",
         }) {
        EXPECT_NE(std::string::npos, run.output.find(said)) << said << "\n" << run.output;
    }
    EXPECT_EQ("LEADER=3 LINE=2 MTEXT=4 POLYLINE=1", savedKinds())
        << "the line drawn before; the arrows and names of the axes, the series line and its legend";
}

// A profile whose base grid X has a density of lines that is not a finite
// number: the value does not read, so the grid keeps the density it had (1),
// is drawn with it, and "Save" writes that density, never "inf" or "nan".
TEST_F(GraphRangeHostTest, ANonFiniteSettingInAProfileIsNotTaken)
{
    for (const char* density : {"inf", "-inf", "nan", "1e400", "-1e999"}) {
        SCOPED_TRACE(density);
        const std::filesystem::path install = folder_ / "install";
        std::filesystem::remove_all(install);
        std::filesystem::create_directories(install / "Profile");
        std::string profile;
        for (int axis = 0; axis < 3; ++axis)
            profile += "Rysuj:-\r\nRysujEtykiete:+\r\nKolor:7\r\nWarstwa:0\r\nDokladnoscOpisu:0\r\nJednostka:1.0000\r\n---\r\n";
        for (int grid = 0; grid < 6; ++grid) {
            profile += std::string("Rysuj:") + (grid == 0 ? "+" : "-") +
                       "\r\nRysujEtykiete:-\r\nKolor:8\r\nWarstwa:0\r\nTypLinii:Continuous\r\nDokladnoscOpisu:2\r\nJednostka:" +
                       (grid == 0 ? density : "1.0000") + "\r\n---\r\n";
        }
        std::ofstream(install / "Profile" / "Default.swd", std::ios::binary) << profile;
        const std::string registry =
            write("plotvik.reg", "[HKEY_LOCAL_MACHINE\\SOFTWARE\\TORVEL\\Plotvik]\n\"Path\"=\"" + install.string() + "\"\n");
        const std::string saved = (install / "Profile" / "Saved.swd").string();
        dxf_ = (folder_ / "drawing.dxf").string();
        Run run = runScript("Wykres\n@dialog 25000\n@click \"Load from file\"\n@file " +
                                write("series.csv", "0;0;0;\n3;2;0;\n") +
                                "\n@click \"Draw graph\"\n0,0\n@tab 25000 1\n@click 25027\n@file " + saved + "\n@close\n",
                            {"--registry", registry, "--save", dxf_});
        ASSERT_EQ(0, run.exitCode) << run.output;
        EXPECT_EQ("LINE=7 MTEXT=1 POLYLINE=1", savedKinds())
            << "the legend line and the grid lines x = 0, 1 and 2 in the XY and the XZ plane";
        // The base grid X's density is line 28 of the settings text: three
        // axis blocks of seven lines, then the grid's seventh.
        std::ifstream in(saved);
        std::string line;
        for (int i = 0; i < 28 && std::getline(in, line); ++i) {}
        EXPECT_EQ("Jednostka:1.0000\r", line);
    }
}

} // namespace
