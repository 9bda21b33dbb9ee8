// The graph dialog in the process, worked by the user-action stream the way
// a script works it; what it remembers on closing shows what the person did.

#include "PluginSession.h"
#include "PlotvikResources.h"
#include "Wykres_dlg.h"
#include "Wykres_dlg_State.h"
#include "mfc/Resources.h"
#include "win/Windows.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace {

class GraphDialogTest : public PluginSessionTest {
protected:
    // Opens the dialog on the state, with the lines as what the person does
    // (a first line "@dialog 25000" is added), until it closes.
    void run(const std::string& lines)
    {
        answers("@dialog 25000\n" + lines);
        Wykres_dlg dialog(state);
        dialog.DoModal();
    }

    int count(int series) const
    {
        Punkty list;
        state.graph.getSeries().at(series).appendPointsTo(list);
        return static_cast<int>(list.GetSize());
    }
    Punkt point(int series, int index) const
    {
        Punkty list;
        state.graph.getSeries().at(series).appendPointsTo(list);
        return list[index];
    }

    mfc::ResourceModule plotvik{"Plotvik.zrx", plotvikResourceScript(), plotvikResourceHeader()};
    Wykres_dlg_State state{""};
};

TEST_F(GraphDialogTest, TheFirstOpeningShowsThreeEmptySeriesAllTicked)
{
    run("@close\n");
    ASSERT_EQ(state.graph.getSeries().count(), 3);
    const char* names[] = {"Seria1", "Seria2", "Seria3"};
    const int colours[] = {1, 3, 4};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(std::string(state.graph.getSeries().at(i).getName()), names[i]);
        EXPECT_EQ(state.graph.getSeries().at(i).getColour(), colours[i]);
        EXPECT_EQ(state.graph.getSeries().at(i).getDraw(), 1);
        EXPECT_EQ(count(i), 0) << "the insertion row is no point";
    }
    EXPECT_EQ(state.logScale, 0);
    EXPECT_EQ(state.drawSeries1 + state.drawSeries2 + state.drawSeries3, 3);
}

TEST_F(GraphDialogTest, RandomTwicePutsTwoHundredAndTwoPointsAboveTheOldOnes)
{
    run("@click \"Random\"\n@click \"Random\"\n@close\n");
    ASSERT_EQ(count(0), 202);
    EXPECT_DOUBLE_EQ(point(0, 0).x, -1000.0);
    EXPECT_DOUBLE_EQ(point(0, 100).x, 1000.0);
    EXPECT_DOUBLE_EQ(point(0, 101).x, -1000.0);
}

TEST_F(GraphDialogTest, RenamedSeriesFlagsAndPointsSurviveCloseAndReopen)
{
    run("@tab 25008 0\n" // the tab clicked last, again: its caption editor
        "@key End\n@key Back\n@key Back\n@key Back\n@key Back\n@key Back\n@key Back\n"
        "@type Pomiar\n@key Enter\n"
        "@click \"Random\"\n"
        "@untick 25066\n@tick 25023\n"
        "@tab 25008 1\n@click 25012\n@color 5\n"
        "@close\n");
    EXPECT_EQ(std::string(state.graph.getSeries().at(0).getName()), "Pomiar");
    EXPECT_EQ(count(0), 101);
    EXPECT_EQ(state.drawSeries2, 0);
    EXPECT_EQ(state.logScale, 1);
    EXPECT_EQ(state.graph.getSeries().at(1).getColour(), 5);

    run("@close\n"); // opened again and closed untouched: the same state
    EXPECT_EQ(std::string(state.graph.getSeries().at(0).getName()), "Pomiar");
    EXPECT_EQ(count(0), 101);
    EXPECT_EQ(state.drawSeries2, 0);
    EXPECT_EQ(state.logScale, 1);
    EXPECT_EQ(state.graph.getSeries().at(1).getColour(), 5);
}

TEST_F(GraphDialogTest, TheCaptionEditorRestoresOnEscapeAndTakesAnEmptyEnter)
{
    run("@tab 25008 0\n@type X\n@key Escape\n@close\n");
    EXPECT_EQ(std::string(state.graph.getSeries().at(0).getName()), "Seria1");
    run("@tab 25008 0\n@key End\n@key Back\n@key Back\n@key Back\n@key Back\n@key Back\n@key Back\n@key Enter\n@close\n");
    EXPECT_EQ(std::string(state.graph.getSeries().at(0).getName()), "");
}

TEST_F(GraphDialogTest, EscapeAndEnterLeaveTheDialogOpen)
{
    // Were the dialog closed by Escape or Enter, the click after them would
    // find no dialog to take it.
    run("@key Escape\n@key Enter\n@click \"Random\"\n@close\n");
    EXPECT_EQ(count(0), 101);
}

TEST_F(GraphDialogTest, DrawingThreeEmptySeriesAsksForNoPoint)
{
    run("@click \"Draw graph\"\n@close\n");
    EXPECT_EQ(transcript().find("Pick insertion point"), std::string::npos) << transcript();
}

TEST_F(GraphDialogTest, CancellingTheInsertionPointDrawsNothing)
{
    run("@click \"Random\"\n@click \"Draw graph\"\n*cancel*\n@click \"Clear list\"\n@close\n");
    EXPECT_NE(transcript().find("Pick insertion point: "), std::string::npos) << transcript();
    EXPECT_EQ(count(0), 0) << "the dialog came back and took the next click";
}

TEST_F(GraphDialogTest, CloseAfterDrawingStoresTheListAsItIsThen)
{
    // "Draw graph" reads the list; closing reads it again, or takes the
    // points drawn when the list has not changed since. Random puts x from
    // -1000 in steps of 20.
    const struct {
        const char* afterDrawing;
        int count;
        double firstX;
    } cases[] = {
        {"", 101, -1000.0},
        {"@cell 25009 0 1\n@type 7\n@key Enter\n", 101, 7.0},
        {"@cell 25009 0 1\n@key Enter\n@key Delete\n", 100, -980.0},
        {"@click \"Draw graph\"\n0,0\n", 101, -1000.0},
        {"@click \"Random\"\n", 202, -1000.0},
        {"@click \"Clear list\"\n", 0, 0.0},
    };
    for (const auto& c : cases) {
        run(std::string("@click \"Clear list\"\n@click \"Random\"\n@click \"Draw graph\"\n0,0\n") +
            c.afterDrawing + "@close\n");
        ASSERT_EQ(count(0), c.count) << c.afterDrawing << transcript();
        if (c.count > 0) {
            EXPECT_DOUBLE_EQ(point(0, 0).x, c.firstX) << c.afterDrawing;
        }
    }
}

TEST_F(GraphDialogTest, DeleteAndRemoveSelectedKeepAnInsertionRow)
{
    // Delete outside an editor (Enter committed it and the list took the
    // focus back) removes the row edited last, once; with only the insertion
    // row left it is kept.
    run("@click \"Random\"\n@cell 25009 5 1\n@type 12,5\n@key Enter\n@key Delete\n@key Delete\n@close\n");
    EXPECT_EQ(count(0), 100) << transcript();
    run("@click \"Clear list\"\n@key Delete\n@click \"Random\"\n@close\n");
    EXPECT_EQ(count(0), 101);
    // Selecting the insertion row alone (by a cell beside its "*" button)
    // and removing it leaves a new one.
    run("@click \"Clear list\"\n@cell 25009 0 2\n@click \"Remove selected\"\n@click \"Random\"\n@close\n");
    EXPECT_EQ(count(0), 101);
}

TEST_F(GraphDialogTest, DownInTheLastRowAddsAZeroPointAboveTheInsertionRow)
{
    run("@click \"Clear list\"\n@click \"Random\"\n@cell 25009 100 2\n@key Enter\n@key Down\n@key Escape\n@close\n");
    ASSERT_EQ(count(0), 102);
    EXPECT_DOUBLE_EQ(point(0, 101).x, 0.0);
    EXPECT_DOUBLE_EQ(point(0, 101).y, 0.0);
}

} // namespace

namespace {

// Series files through the page's buttons: a header line is loaded as a
// point at 0 and reported once, naming the file and the line; a file that
// cannot be written is an "Error" message box that names it.
class SeriesFileButtonsTest : public GraphDialogTest {
protected:
    // A folder of the test's own, so that no file of an earlier run is
    // there to be replaced.
    std::string folder = ::testing::TempDir() + "series-buttons-" + std::to_string(::getpid()) + "/";
    void SetUp() override
    {
        GraphDialogTest::SetUp();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override
    {
        GraphDialogTest::TearDown();
        std::filesystem::remove_all(folder);
    }
};

TEST_F(SeriesFileButtonsTest, AHeaderLineIsReportedOnceAfterTheLoad)
{
    const std::string path = folder + "header.csv";
    std::ofstream(path) << "x;y;z\n1;2;0\nabc;3;0\n4;5;0\n";
    run("@click \"Load from file\"\n@file " + path + "\n@close\n");
    ASSERT_EQ(count(0), 4) << "every line is a point, as before";
    EXPECT_DOUBLE_EQ(point(0, 2).x, 0.0);
    EXPECT_DOUBLE_EQ(point(0, 2).y, 3.0);
    EXPECT_NE(transcript().find("2 line(s) of " + path + " held text that is not a number and read as 0; the first is "
                                "line 1: \"x;y;z\""),
              std::string::npos)
        << transcript();
}

TEST_F(SeriesFileButtonsTest, ANumericFileLoadsSilentlyAndSavesBackTheSame)
{
    const std::string path = folder + "plain.csv", saved = folder + "saved.csv";
    std::ofstream(path) << "1.0000;2.0000;0.0000;\n3.0000;4.0000;0.0000;peak\n";
    run("@click \"Load from file\"\n@file " + path + "\n@click \"Save to file\"\n@file " + saved + "\n@close\n");
    EXPECT_EQ(transcript().find("not a number"), std::string::npos) << transcript();
    std::ifstream in(saved);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "1.0000;2.0000;0.0000;\r\n3.0000;4.0000;0.0000;peak\r\n");
}

TEST_F(SeriesFileButtonsTest, APointKeepsItsDigitsUntilItsCellIsEditedAndThenTakesTheTypedValue)
{
    // The list shows "%.4f" of a coordinate but holds the value itself; an
    // edited cell gives its point the typed value; a "*" row is the point
    // (0, 0, 0). What the dialog stores on closing shows the points.
    const std::string path = folder + "small.csv";
    std::ofstream(path) << "0.00001;1.23456789;0;a\n0.00002;5;0;\n";
    const struct {
        const char* actions;
        int count;
        double x0, y0, x1;
    } cases[] = {
        {"", 2, 1e-5, 1.23456789, 2e-5},
        {"@cell 25009 0 2\n@type 2,25\n@key Enter\n", 2, 1e-5, 2.25, 2e-5},
        {"@cell 25009 1 1\n@type 12abc\n@key Enter\n", 2, 1e-5, 1.23456789, 12.0},
        {"@cell 25009 2 2\n@click 99\n", 3, 1e-5, 1.23456789, 2e-5},
    };
    for (const auto& c : cases) {
        run("@click \"Clear list\"\n@click \"Load from file\"\n@file " + path + "\n" + c.actions + "@close\n");
        ASSERT_EQ(count(0), c.count) << c.actions << transcript();
        EXPECT_EQ(point(0, 0).x, c.x0) << c.actions;
        EXPECT_EQ(point(0, 0).y, c.y0) << c.actions;
        EXPECT_EQ(point(0, 1).x, c.x1) << c.actions;
        if (c.count == 3) {
            EXPECT_EQ(point(0, 2).x, 0.0) << "the \"*\" row";
            EXPECT_EQ(point(0, 2).label(), "");
        }
    }
}

TEST_F(SeriesFileButtonsTest, ALongFileComesBackWholeAlsoWithALabelLongerThanManyRows)
{
    // Thousands of rows are read back in batches; a label of 70,000
    // characters does not fit a batch and is read by its row alone.
    const std::string path = folder + "long.csv", saved = folder + "saved.csv";
    std::string lines;
    for (int i = 0; i < 5000; ++i)
        lines += std::to_string(i) + ".0000;" + std::to_string(2 * i) + ".5000;0.0000;" + (i == 3000 ? std::string(70000, 'L') : i % 7 == 0 ? "p" : "") + "\r\n";
    std::ofstream(path, std::ios::binary) << lines;
    run("@click \"Load from file\"\n@file " + path + "\n@click \"Save to file\"\n@file " + saved + "\n@close\n");
    std::ifstream in(saved, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_TRUE(text.str() == lines) << "the saved file differs from the loaded one";
    ASSERT_EQ(count(0), 5000);
    EXPECT_EQ(std::string(point(0, 3000).label()).size(), 70000u);
    EXPECT_DOUBLE_EQ(point(0, 4999).y, 9998.5);
}

TEST_F(SeriesFileButtonsTest, AFileThatCannotBeWrittenIsAnErrorMessageBox)
{
    const std::string path = folder + "no-such-folder/out.csv";
    run("@click \"Random\"\n@click \"Save to file\"\n@file " + path + "\n@msgbox OK\n@close\n");
    EXPECT_NE(transcript().find("[Message box \"Error\", error]"), std::string::npos) << transcript();
    EXPECT_NE(transcript().find("no-such-folder/out.csv"), std::string::npos) << transcript();
    EXPECT_EQ(count(0), 101) << "the list is kept";
}

} // namespace
