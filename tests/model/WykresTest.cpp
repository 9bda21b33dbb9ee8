// The graph: axes, grids, series list and the settings text.

#include "Wykres.h"

#include "UI_File.h"

#include "ModelTestSupport.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Turns the settings into a standard vector, so that one EXPECT_EQ compares them all. Only the
// axes and the grids in even slots appear in this text; the twins in odd slots have to be checked
// through getGrid.
std::vector<std::string> settingsOf(const Wykres& graph)
{
    CStringArray lines;
    graph.writeSettings(lines);
    std::vector<std::string> list;
    for (INT_PTR i = 0; i < lines.GetSize(); ++i) list.push_back(lines[i].str());
    return list;
}

// Seven lines per axis with the values a new axis has. The order matters more than the keys, as
// loading goes by position.
const std::vector<std::string> kAxisBlock = {
    "Rysuj:+", "RysujEtykiete:+", "Kolor:2", "Warstwa:0", "DokladnoscOpisu:0", "Jednostka:1.0000", "---"};
// Eight lines per grid: the line type comes in between the layer and the precision, so the later
// fields sit one line further down than in an axis block.
const std::vector<std::string> kGridBlock = {
    "Rysuj:+", "RysujEtykiete:-", "Kolor:250", "Warstwa:0", "TypLinii:Continuous", "DokladnoscOpisu:2",
    "Jednostka:1.0000", "---"};

// Three axes of 7 lines and six grids of 8 make 21 + 48 = 69 lines. There are twelve grids, but
// each block stands for a primary and its twin.
TEST(WykresSettingsText, ANewGraphWritesThreeAxisAndSixGridBlocks)
{
    Wykres graph;
    EXPECT_TRUE(settingsOf(graph).empty()) << "no axes and grids before init";
    graph.init();
    std::vector<std::string> expected;
    for (int i = 0; i < 3; ++i) expected.insert(expected.end(), kAxisBlock.begin(), kAxisBlock.end());
    for (int i = 0; i < 6; ++i) expected.insert(expected.end(), kGridBlock.begin(), kGridBlock.end());
    // Checks the expected list itself before it is used as the measure.
    ASSERT_EQ(expected.size(), 69u);
    EXPECT_EQ(settingsOf(graph), expected);
}

// The axes exist only after init and are null before it. Grid slots run from 0 to 11; an index on
// either side of that raises the framework's invalid argument error, while an axis index past Z
// merely gives a zero vector.
TEST(WykresParts, AxesKnowTheirDirectionsAndGridsStartWithout)
{
    Wykres graph;
    EXPECT_EQ(graph.getAxisX(), nullptr);
    graph.init();
    EXPECT_EQ(graph.getAxisX()->getDirection().toText(",", "."), "1.0000,0.0000,0.0000,");
    EXPECT_EQ(graph.getAxisY()->getDirection().toText(",", "."), "0.0000,1.0000,0.0000,");
    EXPECT_EQ(graph.getAxisZ()->getAxisIndex(), 2);
    EXPECT_EQ(graph.getAxisZ()->getDirection().toText(",", "."), "0.0000,0.0000,1.0000,");
    EXPECT_EQ(Wykres_Os(3).getDirection().length(), 0.0) << "no unit vector for an index past Z";
    EXPECT_EQ(graph.getGrid(11)->getDirection().length(), 0.0);
    EXPECT_TRUE(throwsFrameworkError<CInvalidArgException>([&] { graph.getGrid(12); }));
    EXPECT_TRUE(throwsFrameworkError<CInvalidArgException>([&] { graph.getGrid(-1); }));
}

// Every written field of the axes and primaries changed from its default.
void changeEverything(Wykres& graph)
{
    // The graph must have been through init, or these pointers are null.
    Wykres_Os* axes[] = {graph.getAxisX(), graph.getAxisY(), graph.getAxisZ()};
    for (int i = 0; i < 3; ++i) {
        // The values depend on i so that two axes swapped in writing or loading would show up.
        axes[i]->setDraw(i != 1);
        axes[i]->setDrawLabel(i == 1);
        axes[i]->setColour(10 + i);
        axes[i]->setLayer(("Osie " + std::to_string(i)).c_str());
        axes[i]->setPrecision(i + 1);
        axes[i]->setUnit(0.25 + i);
    }
    // Steps over the odd slots: the twins keep their defaults, so a test can see whether loading
    // updates them.
    for (int slot = 0; slot < Wykres::gridCount; slot += 2) {
        Wykres_Grid* grid = graph.getGrid(slot);
        grid->setDraw(slot % 4 == 0);
        grid->setDrawLabel(slot % 4 != 0);
        grid->setColour(100 + slot);
        grid->setLayer(("Siatka " + std::to_string(slot)).c_str());
        grid->setLinetype(slot < 6 ? "DOT" : "HIDDEN");
        grid->setPrecision(slot / 2);
        // Most of these units have no short decimal form: slot 4 gives 1 / 7 = 0.142857..., which
        // is written as 0.1429.
        grid->setUnit(1.0 / (slot + 3));
    }
}

// Adds nothing to ScratchFolder; it only gives the tests that use files a suite of their own.
class WykresFiles : public ScratchFolder {
};

// Equal settings texts prove the round trip for the axes and primaries. Since the text does not
// contain the twins, they are compared field by field with their primaries.
TEST_F(WykresFiles, WriteThenLoadRestoresEveryFieldAndTheTwinsFollow)
{
    Wykres written;
    written.init();
    changeEverything(written);
    std::string path = pathOf("Mine.swd");
    ASSERT_TRUE(written.saveSettings(path.c_str()));
    // The seven characters of the first line and its CR LF make nine bytes.
    EXPECT_EQ(readBytes(path).substr(0, 9), "Rysuj:+\r\n");

    Wykres loaded;
    // init has to come before loading, as it creates the axes and grids that the values are read
    // into.
    loaded.init();
    loaded.loadSettings(path.c_str());
    EXPECT_EQ(settingsOf(loaded), settingsOf(written));
    // Guards against a comparison of two graphs that both stayed at their defaults.
    EXPECT_EQ(loaded.getAxisY()->getLayer(), "Osie 1");
    EXPECT_EQ(loaded.getGrid(4)->getUnit(), 0.1429) << "units keep four decimals";
    for (int slot = 0; slot < Wykres::gridCount; slot += 2) {
        const Wykres_Grid* primary = loaded.getGrid(slot);
        const Wykres_Grid* twin = loaded.getGrid(slot + 1);
        EXPECT_EQ(twin->getDraw(), primary->getDraw()) << slot;
        EXPECT_EQ(twin->getDrawLabel(), primary->getDrawLabel()) << slot;
        EXPECT_EQ(twin->getColour(), primary->getColour()) << slot;
        EXPECT_EQ(twin->getLayer(), primary->getLayer()) << slot;
        EXPECT_EQ(twin->getLinetype(), primary->getLinetype()) << slot;
        EXPECT_EQ(twin->getPrecision(), primary->getPrecision()) << slot;
        EXPECT_EQ(twin->getUnit(), primary->getUnit()) << slot;
    }
}

// Every key is replaced by the same word and the values still reach their fields. A line moved to
// another place would therefore be read into the wrong field, whatever its key says.
TEST_F(WykresFiles, KeysAreNotReadOnlyTheirPositions)
{
    Wykres written;
    written.init();
    changeEverything(written);
    CStringArray lines;
    written.writeSettings(lines);
    for (INT_PTR i = 0; i < lines.GetSize(); ++i) {
        CString line = lines[i];
        int colon = line.Find(':');
        // Mid keeps the colon and the value, so "Kolor:10" becomes "Klucz:10". The "---" lines
        // have no colon and stay as they are.
        if (colon > 0) lines[i] = "Klucz" + line.Mid(colon);
    }
    std::string path = pathOf("typos.swd");
    ASSERT_TRUE(UI_File(path.c_str()).writeLines(lines));

    Wykres loaded;
    loaded.init();
    loaded.loadSettings(path.c_str());
    EXPECT_EQ(settingsOf(loaded), settingsOf(written));
}

struct ValueCase {
    int line;         // index of the line replaced in the X axis block
    const char* text;
    const char* readBack; // that line as written again afterwards
};

// One line of the default text is replaced, loaded and written again. A number is read as far as
// it goes, so "12x" gives 12, and a unit may use a decimal comma. Text that gives no usable number
// leaves the default in place, but a flag with any text other than "+" becomes false.
TEST_F(WykresFiles, AValueThatDoesNotReadLeavesItsField)
{
    const ValueCase cases[] = {
        {2, "Kolor:abc", "Kolor:2"},
        {2, "Kolor:12x", "Kolor:12"},
        {5, "Jednostka:2,5", "Jednostka:2.5000"},
        // A unit is a finite number; the C library reads these as infinite
        // or not a number, and 0x10 as 16.
        {5, "Jednostka:-inf", "Jednostka:1.0000"},
        {5, "Jednostka:-nan", "Jednostka:1.0000"},
        {5, "Jednostka:1e400", "Jednostka:1.0000"},
        {5, "Jednostka:-1e999", "Jednostka:1.0000"},
        {5, "Jednostka:0x10", "Jednostka:1.0000"},
        {0, "Rysuj:", "Rysuj:+"},          // no value
        {0, "Rysuj:+x", "Rysuj:-"},        // only "+" is true
        {0, "Rysuj:+ ", "Rysuj:-"},
        {1, "RysujEtykiete:1", "RysujEtykiete:-"},
        {3, "Warstwa:a:b", "Warstwa:a"},   // a name is read up to its first ":"
        {3, "Warstwa: Osie ", "Warstwa: Osie "},
        {4, "DokladnoscOpisu:-1", "DokladnoscOpisu:-1"},
    };
    for (const auto& c : cases) {
        // A new graph for each row, as a field that is left alone must show the default and not
        // the value of the row before.
        Wykres graph;
        graph.init();
        CStringArray lines;
        graph.writeSettings(lines);
        lines[c.line] = c.text;
        std::string path = pathOf("case.swd");
        ASSERT_TRUE(UI_File(path.c_str()).writeLines(lines));
        graph.loadSettings(path.c_str());
        EXPECT_EQ(settingsOf(graph)[static_cast<std::size_t>(c.line)], c.readBack) << c.text;
    }
}

// Two reasons for loading nothing, neither of which raises an error: a name without an extension,
// and a file that does not exist.
TEST_F(WykresFiles, APathWithoutExtensionOrWithoutFileIsLeftAlone)
{
    Wykres changed;
    changed.init();
    changeEverything(changed);
    std::string path = pathOf("Default");
    // The file must really be there, or the first check below would pass for the reason the second
    // one tests.
    ASSERT_TRUE(changed.saveSettings(path.c_str()));

    Wykres graph;
    graph.init();
    std::vector<std::string> defaults = settingsOf(graph);
    graph.loadSettings(path.c_str());
    EXPECT_EQ(settingsOf(graph), defaults) << "the file exists but its name has no extension";
    graph.loadSettings(pathOf("missing.swd").c_str());
    EXPECT_EQ(settingsOf(graph), defaults);
}

// Loading does not roll back: each value goes into its field as it is read, and the twins are
// updated only after the whole text. A caller that catches the error holds a partly changed graph.
TEST_F(WykresFiles, AShortTextStopsWithTheFrameworksInvalidArgument)
{
    // Ten lines: the three axes need 21. The X axis block and the first
    // three value lines of Y are read.
    std::string path = pathOf("short.swd");
    writeBytes(path, "Rysuj:-\r\nRysujEtykiete:-\r\nKolor:5\r\nWarstwa:A\r\nDokladnoscOpisu:3\r\nJednostka:2\r\n---\r\n"
                     "Rysuj:-\r\nRysujEtykiete:-\r\nKolor:6\r\n");
    Wykres graph;
    graph.init();
    // Makes primary 6 differ from its twin 7, so that an update of the twins would show as colour
    // 33.
    graph.getGrid(6)->setColour(33);
    EXPECT_TRUE(throwsFrameworkError<CInvalidArgException>([&] { graph.loadSettings(path.c_str()); }));
    EXPECT_EQ(graph.getAxisX()->getColour(), 5);
    EXPECT_EQ(graph.getAxisX()->getUnit(), 2.0);
    EXPECT_EQ(graph.getAxisY()->getColour(), 6) << "fields read before the missing line keep their values";
    // The layer is the fourth line of the Y block, the first one that is missing, so it keeps its
    // default.
    EXPECT_EQ(graph.getAxisY()->getLayer(), "0");
    EXPECT_EQ(graph.getGrid(7)->getColour(), 250) << "the twins are not updated";
}

TEST_F(WykresFiles, LinesAfterTheSixtyNinthAreIgnoredAndTheLastDashesMayBeMissing)
{
    struct Case {
        const char* name;
        bool dropLastDashes;
        std::vector<const char*> appended; // lines after the settings text
    };
    const Case cases[] = {
        {"68 lines", true, {}},
        // A second settings text behind the first must not be read over it.
        {"71 lines", false, {"Rysuj:-", "RysujEtykiete:-", "Kolor:9"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Wykres graph;
        graph.init();
        CStringArray lines;
        graph.writeSettings(lines);
        // Index 68 is the last of the 69 lines, the dashes that close the sixth grid block.
        if (c.dropLastDashes) lines.RemoveAt(68);
        // The unit of the last grid block: 21 + 5 * 8 + 6 = 67. It arrives in slot 4, so the
        // blocks do not follow the order of the slots.
        lines[67] = "Jednostka:7";
        for (const char* line : c.appended) lines.Add(line);
        std::string path = pathOf("tail.swd");
        ASSERT_TRUE(UI_File(path.c_str()).writeLines(lines));
        graph.loadSettings(path.c_str());
        EXPECT_EQ(graph.getGrid(4)->getUnit(), 7.0);
        // The twin has the value too, so loading ran to its end even without the closing dashes.
        EXPECT_EQ(graph.getGrid(5)->getUnit(), 7.0);
        // Had the appended lines been read as a new X axis block, the axis would be switched off
        // and have colour 9.
        EXPECT_TRUE(graph.getAxisX()->getDraw());
        EXPECT_EQ(graph.getAxisX()->getColour(), 2);
    }
}

// A graph whose size unit is a tenth of what it is handed, as the
// logarithmic graph does.
class TenthScaleGraph : public Wykres {
public:
    // The call names the base class on purpose; a plain setScale would call this override again
    // without end.
    void setScale(double x) override { Wykres::setScale(x / 10); }
};

// Both graphs are used through a Wykres pointer, so the override has to take effect by virtual
// dispatch: 3 becomes 0.3, and that value must reach every part, not only the graph itself.
TEST(WykresScale, SetScaleReachesEveryAxisGridAndSeries)
{
    struct Case {
        Wykres* graph;
        double expected;
    };
    Wykres linear;
    TenthScaleGraph logarithmic;
    for (Case c : {Case{&linear, 3.0}, Case{&logarithmic, 0.3}}) {
        c.graph->init();
        // Temporary objects are passed in, so the list must keep copies of its own. There are two
        // of them so that at(1) can show the scale goes beyond the first series.
        c.graph->getSeries().add(Wykres_Seria());
        c.graph->getSeries().add(Wykres_Seria());
        c.graph->setScale(3);
        EXPECT_DOUBLE_EQ(c.graph->getScale(), c.expected);
        EXPECT_DOUBLE_EQ(c.graph->getAxisX()->getScale(), c.expected);
        EXPECT_DOUBLE_EQ(c.graph->getAxisZ()->getScale(), c.expected);
        for (int slot = 0; slot < Wykres::gridCount; ++slot) EXPECT_DOUBLE_EQ(c.graph->getGrid(slot)->getScale(), c.expected);
        EXPECT_DOUBLE_EQ(c.graph->getSeries().getScale(), c.expected);
        EXPECT_DOUBLE_EQ(c.graph->getSeries().at(1).getScale(), c.expected);
    }
}

// Copy construction and assignment differ in the size unit: a copy takes it over, while an
// assigned graph keeps its own 5 although its axes now carry the other's 2. Code that assigns a
// graph and needs one common scale has to call setScale afterwards.
TEST(WykresCopies, CopiesTakeSeriesAxesAndGridSettingsButNotDirections)
{
    Wykres original;
    original.init();
    changeEverything(original);
    // A new grid has a zero direction, so one must be set here for its loss in the copy to be
    // visible.
    original.getGrid(1)->setDirection(Punkt(0, 0, 1));
    Wykres_Seria series;
    series.setName("Seria1");
    series.entityIds.Add(42);
    original.getSeries().add(series);
    original.setScale(2);

    Wykres copy(original);
    EXPECT_EQ(settingsOf(copy), settingsOf(original));
    EXPECT_EQ(copy.getScale(), 2.0);
    // The size unit does travel with a grid copy, unlike the direction.
    EXPECT_EQ(copy.getGrid(3)->getScale(), 2.0);
    ASSERT_EQ(copy.getSeries().count(), 1);
    EXPECT_EQ(copy.getSeries().at(0).getName(), "Seria1");
    EXPECT_EQ(copy.getSeries().at(0).entityIds.GetSize(), 1);
    EXPECT_EQ(copy.getGrid(1)->getDirection().length(), 0.0) << "a grid copy takes the settings only";
    EXPECT_EQ(copy.getAxisX()->getDirection().x, 1.0) << "an axis copy takes every field";

    Wykres assigned;
    assigned.init();
    assigned.setScale(5);
    // The target starts with two series of its own, so a count of 1 after the assignment proves
    // that they were replaced and not added to.
    assigned.getSeries().add(Wykres_Seria());
    assigned.getSeries().add(Wykres_Seria());
    assigned = original;
    EXPECT_EQ(settingsOf(assigned), settingsOf(original));
    EXPECT_EQ(assigned.getSeries().count(), 1);
    EXPECT_EQ(assigned.getScale(), 5.0) << "assignment leaves the size unit";
    EXPECT_EQ(assigned.getAxisY()->getScale(), 2.0) << "the axes are copies of the other's";
}

// A twin takes over its primary's colour, line type and even the scale, which is not part of the
// settings text. Its direction is its own and must survive, since loading a file also updates the
// twins.
TEST(WykresTwins, CopyingSettingsIntoATwinKeepsItsDirection)
{
    Wykres graph;
    graph.init();
    graph.getGrid(9)->setDirection(Punkt(0, 1, 0));
    graph.getGrid(8)->setColour(3);
    graph.getGrid(8)->setLinetype("DOT");
    graph.getGrid(8)->setScale(0.5);
    graph.copySettingsToTwins();
    EXPECT_EQ(graph.getGrid(9)->getColour(), 3);
    EXPECT_EQ(graph.getGrid(9)->getLinetype(), "DOT");
    EXPECT_EQ(graph.getGrid(9)->getScale(), 0.5);
    EXPECT_EQ(graph.getGrid(9)->getDirection().y, 1.0);
    EXPECT_EQ(graph.getGrid(7)->getColour(), 250) << "each twin follows its own primary";
}

// Series are appended in order, and the valid indexes are 0 to count - 1. A bad index raises
// std::out_of_range here, not the framework error that getGrid raises.
TEST(WykresSeriesList, AddCountAtAndABadIndex)
{
    Wykres_ListaSerii list;
    EXPECT_EQ(list.getScale(), -1.0);
    Wykres_Seria series;
    series.setName("A");
    // The value returned is not the position of the new entry, which is 0 here.
    EXPECT_EQ(list.add(series), -1);
    series.setName("B");
    list.add(series);
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(list.at(1).getName(), "B");
    EXPECT_THROW(list.at(2), std::out_of_range);
    EXPECT_THROW(list.at(-1), std::out_of_range);

    Wykres_ListaSerii other;
    other.setScale(4);
    other.assignFrom(list);
    EXPECT_EQ(other.count(), 2);
    // assignFrom takes over the series but leaves the target's scale at 4 rather than the source's
    // -1.
    EXPECT_EQ(other.getScale(), 4.0);
}

} // namespace
