// The README's guides as a newcomer follows them: each script is read from
// the README, run as written from the repository's folder (strict), and its
// saved drawing checked; the pictures the README shows are written to
// build/test-output/readme/.

#include "CadHostTest.h"
#include "IndependentReader.h"
#include "TestOutput.h"

#include "db3dpoly.h"
#include "dbents.h"
#include "dbmain.h"
#include "dbmtext.h"
#include "dxf/DxfFile.h"
#include "zcutmem.h"

#include <fstream>
#include <map>
#include <sstream>
#include <vector>

namespace {

// The measurements of examples/first-graph/temperatures.csv, hour and
// degrees, without the header line.
const double kTemperatures[][2] = {{0, 4.2},   {2, 3.6},   {4, 3.1},   {6, 3.4},  {8, 5.9},  {10, 8.7}, {12, 11.3},
                                   {14, 12.8}, {16, 12.1}, {18, 9.6},  {20, 7.2}, {22, 5.5}, {24, 4.6}};

struct Entity {
    std::string kind;
    std::string layer;
    int colour = 0;
    std::vector<ZcGePoint3d> vertices; // of a 3D polyline
    std::string text;                  // of a multi-line text
};

class ReadmeGuideTest : public CadHostTest {
protected:
    void SetUp() override
    {
        CadHostTest::SetUp();
        runIn_ = PLOTVIK_SOURCE_DIR;
    }

    static std::string picture(const std::string& name) { return (testOutput("readme") / name).string(); }

    // The fenced block of the README whose first line is the comment.
    static std::string readmeScript(const std::string& firstLine)
    {
        std::ifstream in(PLOTVIK_SOURCE_DIR "/README.md");
        std::stringstream text;
        text << in.rdbuf();
        const std::string readme = text.str();
        const std::size_t start = readme.find("```\n" + firstLine + "\n");
        if (start == std::string::npos) return {};
        const std::size_t end = readme.find("\n```", start + 4);
        return end == std::string::npos ? std::string() : readme.substr(start + 4, end - start - 3);
    }

    // The script saved as the README names it, run as the README runs it:
    // cadhost --strict --script NAME.scr --save NAME.dxf --render NAME.png
    Run follow(const std::string& name, const std::string& script)
    {
        const std::string file = write(name + ".scr", script);
        dxf_ = (folder_ / (name + ".dxf")).string();
        return cadhost({"--strict", "--script", file, "--save", dxf_, "--render", picture(name + ".png")});
    }

    std::vector<Entity> savedEntities() const
    {
        dxf::OpenedDrawing drawing = dxf::openDxf(dxf_);
        ZcDbBlockTableRecord* space = nullptr;
        std::vector<Entity> entities;
        if (zcdbOpenObject(space, drawing.database->modelSpaceId(), ZcDb::kForRead) != Zcad::eOk) return entities;
        for (ZcDbObjectId id : space->entityIds()) {
            ZcDbEntity* entity = nullptr;
            if (zcdbOpenObject(entity, id, ZcDb::kForRead) != Zcad::eOk) continue;
            Entity e{entity->isA()->name(), "", entity->colorIndex(), {}, {}};
            ZTCHAR* layer = entity->layer();
            e.layer = layer ? layer : "";
            zcutDelString(layer);
            if (auto* poly = ZcDb3dPolyline::cast(entity)) {
                ZcArray<ZcGePoint3d> at = poly->vertexPositions();
                for (int i = 0; i < at.length(); ++i) e.vertices.push_back(at[i]);
            }
            if (auto* text = ZcDbMText::cast(entity)) {
                ZTCHAR* contents = text->contents();
                e.text = contents ? contents : "";
                zcutDelString(contents);
            }
            entity->close();
            entities.push_back(std::move(e));
        }
        space->close();
        return entities;
    }

    static std::vector<Entity> ofKind(const std::vector<Entity>& all, const std::string& kind)
    {
        std::vector<Entity> found;
        for (const Entity& e : all)
            if (e.kind == kind) found.push_back(e);
        return found;
    }

    // The series line runs through the measurements, moved so that the
    // lower left corner of the data, (0, 3.1), lies on the picked 0,0: no
    // point at the origin of the data, where the header line would be.
    static void expectTheMeasurements(const Entity& line)
    {
        ASSERT_EQ(line.vertices.size(), std::size(kTemperatures));
        for (std::size_t i = 0; i < line.vertices.size(); ++i) {
            EXPECT_NEAR(line.vertices[i].x, kTemperatures[i][0], 1e-9) << "vertex " << i;
            EXPECT_NEAR(line.vertices[i].y, kTemperatures[i][1] - 3.1, 1e-9) << "vertex " << i;
        }
    }

    std::string dxf_;
};

// The guide's scripts are files of examples/ that `make demo` runs; what the
// README shows of them is each file whole, so that a person who copies the
// one or runs the other gets the same.
TEST_F(ReadmeGuideTest, TheScriptsTheGuideShowsAreTheExampleFiles)
{
    const struct {
        const char* firstLine;
        const char* file;
    } guides[] = {
        {"# first-graph.scr: a CSV of measurements to a graph", "examples/first-graph.scr"},
        {"# readable-graph.scr: the first graph with the Print profile", "examples/readable-graph.scr"},
        {"# yearly-counts.scr: the Print profile, and one setting of it changed by its path", "examples/yearly-counts.scr"},
    };
    std::ifstream makefile(PLOTVIK_SOURCE_DIR "/Makefile");
    std::stringstream make;
    make << makefile.rdbuf();
    for (const auto& guide : guides) {
        SCOPED_TRACE(guide.file);
        std::ifstream in(std::string(PLOTVIK_SOURCE_DIR) + "/" + guide.file);
        std::stringstream file;
        file << in.rdbuf();
        ASSERT_FALSE(file.str().empty()) << "the file is missing";
        EXPECT_EQ(readmeScript(guide.firstLine), file.str()) << "the README shows the file as it is";
        const std::string name = std::filesystem::path(guide.file).stem().string();
        EXPECT_NE(std::string::npos, make.str().find(name)) << "make demo runs it";
    }
}

TEST_F(ReadmeGuideTest, TheFirstGraphScriptDrawsTheMeasurementsWithoutTheHeaderPoint)
{
    const std::string script = readmeScript("# first-graph.scr: a CSV of measurements to a graph");
    ASSERT_FALSE(script.empty()) << "the README holds the first graph's script";
    Run run = follow("first-graph", script);
    ASSERT_THAT(run, IsClean());
    EXPECT_NE(run.output.find("1 line(s) of examples/first-graph/temperatures.csv held text that is not a number and "
                              "read as 0; the first is line 1: \"hour,temperature\""),
              std::string::npos)
        << "the message the README quotes\n" << run.output;
    const std::vector<Entity> entities = savedEntities();
    const std::vector<Entity> lines = ofKind(entities, "ZcDb3dPolyline");
    ASSERT_EQ(lines.size(), 1u) << "one series drawn";
    expectTheMeasurements(lines[0]);
    EXPECT_EQ(lines[0].colour, 1) << "the first series' colour";
    // "open it in any CAD program": an independent reader opens it cleanly.
    IndependentReaderRun reader = checkGraphDrawing(dxf_);
    EXPECT_EQ(reader.status, 0) << reader.output;
    EXPECT_GT(std::filesystem::file_size(picture("first-graph.png")), 1000u);

    // The README's picture of the series page, taken where the header row
    // is still in the list.
    std::string withSnapshot = script;
    withSnapshot.replace(withSnapshot.find("@cell 25009 0 0"), 0, "@snapshot " + picture("first-graph-series-page.png") + "\n");
    ASSERT_EQ(follow("first-graph-snapshot-run", withSnapshot).exitCode, 0);
}

TEST_F(ReadmeGuideTest, TheReadableGraphScriptPutsEveryPartOnItsLayerInColoursThatShowOnWhite)
{
    const std::string script = readmeScript("# readable-graph.scr: the first graph with the Print profile");
    ASSERT_FALSE(script.empty()) << "the README holds the readable graph's script";
    Run run = follow("readable-graph", script);
    ASSERT_THAT(run, IsClean());
    const std::vector<Entity> entities = savedEntities();
    const std::vector<Entity> lines = ofKind(entities, "ZcDb3dPolyline");
    ASSERT_EQ(lines.size(), 1u);
    expectTheMeasurements(lines[0]);
    EXPECT_EQ(lines[0].layer, "SERIES");
    EXPECT_EQ(lines[0].colour, 5);
    std::map<std::string, int> onLayer;
    for (const Entity& e : entities) {
        ++onLayer[e.layer];
        EXPECT_NE(e.colour, 2) << e.kind << " on " << e.layer << ": yellow does not show on white";
    }
    for (const char* layer : {"AXES", "GRID", "GRID-FINE"}) EXPECT_GT(onLayer[layer], 0) << layer;
    bool named = false;
    for (const Entity& text : ofKind(entities, "ZcDbMText")) named = named || text.text == "Outdoor temperature";
    EXPECT_TRUE(named) << "the legend names the series";
    EXPECT_GT(std::filesystem::file_size(picture("readable-graph.png")), 1000u);
}

} // namespace
