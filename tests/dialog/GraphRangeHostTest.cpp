// Graphs of extreme data drawn through the graph dialog in cadhost: nothing
// a graph adds may make the drawing unsaveable. A graph that would reach
// beyond the numbers a drawing holds is refused, naming its series and the
// value, before anything is added; what was drawn before is saved.

#include "CadHostTest.h"
#include "IndependentReader.h"

#include "dbents.h"
#include "dbmain.h"
#include "dbsymtb.h"
#include "dxf/DxfFile.h"

#include <cmath>
#include <filesystem>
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
                         {"--strict", "--save", dxf_});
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

} // namespace
