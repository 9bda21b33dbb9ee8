// A drafter's own data at the first try. Drawn with the shipped Print
// profile: 309 yearly counts from 1700 to 2008, values 2 to 185, in a
// comma-separated file with a header (examples/readable-graph/). The
// profile's automatic steps give each axis 5 to 10 ticks whose labels read
// as their values, where a step of a unit or two drew a solid block of
// thousands of lines. Loaded with the wrong separator, the file's lines
// are reported with the separator they use.

#include "CadHostTest.h"
#include "TestOutput.h"

#include "dbents.h"
#include "dbline.h"
#include "dbmain.h"
#include "dbmtext.h"
#include "dbsymtb.h"
#include "zcutmem.h"
#include "dxf/DxfFile.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

class ReadableGraphHostTest : public CadHostTest {};

struct Label {
    std::string text;
    ZcGePoint3d at;
};

// The tick labels of an axis (texts on layer AXES with the attachment its
// labels take), and how many lines each layer holds.
struct SavedGraph {
    std::vector<Label> xLabels, yLabels;
    std::map<std::string, int> linesOnLayer;
};

std::string layerOf(const ZcDbEntity& entity)
{
    ZTCHAR* name = entity.layer();
    std::string text = name;
    zcutDelString(name);
    return text;
}

SavedGraph readGraph(const std::string& path)
{
    SavedGraph graph;
    dxf::OpenedDrawing drawing = dxf::openDxf(path);
    ZcDbBlockTableRecord* space = nullptr;
    if (!drawing.database || zcdbOpenObject(space, drawing.database->modelSpaceId(), ZcDb::kForRead) != Zcad::eOk)
        return graph;
    for (ZcDbObjectId id : space->entityIds()) {
        ZcDbEntity* entity = nullptr;
        if (zcdbOpenObject(entity, id, ZcDb::kForRead) != Zcad::eOk) continue;
        const std::string layer = layerOf(*entity);
        if (auto* text = ZcDbMText::cast(entity); text != nullptr && layer == "AXES") {
            Label label{text->contentsText(), text->location()};
            if (text->attachment() == ZcDbMText::kTopCenter) graph.xLabels.push_back(label);
            if (text->attachment() == ZcDbMText::kMiddleRight) graph.yLabels.push_back(label);
        }
        if (ZcDbLine::cast(entity) != nullptr) ++graph.linesOnLayer[layer];
        entity->close();
    }
    space->close();
    return graph;
}

// A label reads as its value: the whole text is a number, which is the
// label's place along the axis less where the data's 0 was put.
void expectReadableTicks(const std::vector<Label>& labels, double origin, int axis, const char* name)
{
    SCOPED_TRACE(name);
    EXPECT_GE(labels.size(), 5u);
    EXPECT_LE(labels.size(), 10u);
    for (const Label& label : labels) {
        char* end = nullptr;
        const double value = std::strtod(label.text.c_str(), &end);
        EXPECT_TRUE(!label.text.empty() && *end == '\0') << "\"" << label.text << "\" is not a number";
        const double place = axis == 0 ? label.at.x : label.at.y;
        EXPECT_NEAR(value, place - origin, 1e-6) << "\"" << label.text << "\"";
    }
}

TEST_F(ReadableGraphHostTest, YearlyCountsWithThePrintProfileGetFiveToTenTicksPerAxis)
{
    const std::string series = std::string(PLOTVIK_SOURCE_DIR) + "/examples/readable-graph/yearly-counts.csv";
    const std::string dxf = (testOutput("dialog") / "yearly-counts.dxf").string();
    const std::string png = (testOutput("dialog") / "yearly-counts.png").string();
    std::filesystem::remove(dxf);
    Run run = runScript("LAYER\nM\nAXES\nM\nGRID\nM\nGRID-FINE\nM\nSERIES\n\n"
                        "Wykres\n@dialog 25000\n@tab \"Settings\"\n@cell 25003 \"Print\" 0\n@click \"Load\"\n"
                        "@tab \"Data\"\n@text 25054 ,\n@click \"Load from file\"\n@file " + series + "\n"
                        "@cell 25009 0 0\n@click \"Remove selected\"\n@click \"Draw graph\"\n0,0\n@close\n",
                        {"--save", dxf, "--render", png});
    ASSERT_THAT(run, IsClean());
    SavedGraph graph = readGraph(dxf);
    // The lower left corner of the data, (1700, 2), was put at 0,0.
    expectReadableTicks(graph.xLabels, -1700, 0, "X axis");
    expectReadableTicks(graph.yLabels, -2, 1, "Y axis");
    // Steps of 50 years and 20 counts: whole numbers, no decimals.
    for (const Label& label : graph.xLabels) EXPECT_EQ(std::string::npos, label.text.find('.')) << label.text;
    // The base grids take the axes' steps, the additional grids a fifth of
    // them: 7 + 10 base lines (x = 1700 ... 2000, y = 0 ... 180) and 31 + 47
    // fine ones (every 10 years, every 4 counts), each kind drawn in its
    // two planes, where steps of 2 and 1 drew hundreds.
    EXPECT_EQ(2 * 17, graph.linesOnLayer["GRID"]);
    EXPECT_EQ(2 * 78, graph.linesOnLayer["GRID-FINE"]);
}

// A comma-separated file loaded with the Column box at its ";": every line
// reads as a point at 0, and the command line says why and what to type.
TEST_F(ReadableGraphHostTest, AFileOfAnotherSeparatorIsReportedWithTheSeparatorItUses)
{
    const std::string series = std::string(PLOTVIK_SOURCE_DIR) + "/examples/first-graph/temperatures.csv";
    Run run = runScript("Wykres\n@dialog 25000\n@click \"Load from file\"\n@file " + series + "\n@close\n");
    ASSERT_THAT(run, IsClean());
    EXPECT_NE(std::string::npos,
              run.output.find("14 line(s) of " + series + " held text that is not a number and read as 0; the first is "
                              "line 1: \"hour,temperature\"; the lines are separated by ','; the Column box holds ';'"))
        << run.output;
}

// The third guide script (examples/yearly-counts.scr, run from the
// repository's folder as `make demo` runs it) loads Print and sets the X
// axis' unit to 25 by the tree's path: a tick every 25 years, 1700 to 2000,
// and the automatic Y axis as before.
TEST_F(ReadableGraphHostTest, OneSettingChangedByItsPathAfterAProfileIsLoaded)
{
    runIn_ = PLOTVIK_SOURCE_DIR;
    const std::string dxf = (folder_ / "yearly-counts.dxf").string();
    Run run = cadhost({"--strict", "--script", "examples/yearly-counts.scr", "--save", dxf});
    ASSERT_THAT(run, IsClean());
    SavedGraph graph = readGraph(dxf);
    ASSERT_EQ(13u, graph.xLabels.size());
    for (const Label& label : graph.xLabels) {
        const double year = std::strtod(label.text.c_str(), nullptr);
        EXPECT_EQ(0.0, std::fmod(year, 25.0)) << label.text;
        EXPECT_NEAR(year, label.at.x + 1700, 1e-6) << label.text;
    }
    expectReadableTicks(graph.yLabels, -2, 1, "Y axis");
    EXPECT_EQ(2 * (13 + 10), graph.linesOnLayer["GRID"]) << "the base grid X follows the axis' unit of 25";
}

// A logarithmic graph with the Print profile: the X axis keeps its decades
// (a tick at every mantissa 1 to 9 of each decade, labelled as powers of
// ten) whatever the unit says; the Y axis takes its automatic step.
TEST_F(ReadableGraphHostTest, ALogarithmicXAxisKeepsItsDecades)
{
    const std::string series = write("gain.csv", "10;1\n100;2\n1000;3\n10000;4\n");
    const std::string dxf = (folder_ / "logarithmic.dxf").string();
    Run run = runScript("LAYER\nM\nAXES\n\nWykres\n@dialog 25000\n@tab \"Settings\"\n@cell 25003 \"Print\" 0\n"
                        "@click \"Load\"\n@tab \"Data\"\n@click \"Load from file\"\n@file " + series + "\n"
                        "@tick 25023\n@click \"Draw graph\"\n0,0\n@close\n",
                        {"--save", dxf});
    ASSERT_THAT(run, IsClean());
    SavedGraph graph = readGraph(dxf);
    // Three decades from x = 10: mantissas 2 to 9 of the first (its 1 is
    // the data origin, x = 0, which is not labelled), 1 to 9 of the others.
    EXPECT_EQ(26u, graph.xLabels.size());
    for (const Label& label : graph.xLabels) EXPECT_NE(std::string::npos, label.text.find("*10")) << label.text;
    expectReadableTicks(graph.yLabels, -1, 1, "Y axis");
}

} // namespace
