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

// "Draw seria" puts a series into the drawing too: out of range it is
// refused before the pick.
TEST_F(GraphRangeHostTest, DrawSeriaRefusesASeriesBeyondTheRange)
{
    Run run = drawAfterALine("0;0;0;\n1;1e308;0;\n", "@click \"Draw seria\"\n@msgbox OK\n");
    EXPECT_EQ(0, run.exitCode) << run.output;
    EXPECT_NE(std::string::npos, run.output.find("Seria1, point 2: y = 1e+308")) << run.output;
    EXPECT_EQ("LINE=1", savedKinds()) << run.output;
}

} // namespace
