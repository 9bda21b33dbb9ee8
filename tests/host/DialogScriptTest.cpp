// Dialogs of the plug-in's resources run through the host on a script: the
// dialog lines work their controls, a snapshot is written, and strict mode
// refuses a dialog the script does not name.

#include "CadHostTest.h"

#include <cairo.h>

#include <fstream>

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

class DialogScriptTest : public CadHostTest {};

TEST_F(DialogScriptTest, AScriptWorksTheMarkingDialogAndSnapshotsIt)
{
    const std::string picture = (folder_ / "marking.png").string();
    // Line 7 names a control the dialog does not have: a script error, and
    // the dialog goes on with the next line.
    Run run = runScriptWithErrors("DIALOG\n25007\n"
                                  "@dialog 25007\n"
                                  "@click 25058\n@type Pt\n"
                                  "@untick \"Autonumeration on/off\"\n"
                                  "@click 25099\n"
                                  "@snapshot " + picture + "\n"
                                  "@click \"Mark\"\n");
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_NE(run.output.find("[dialog 25007]"), std::string::npos) << run.output;
    EXPECT_THAT(run.errors, ElementsAre(HasSubstr("test.scr:7: expected a visible control 25099 in dialog 25007 (there: 1 \"Mark\", "
                                                  "2 \"Close\", 25056 \"Prefix\", 25058 \"Pt\""),
                                        "The session had 1 error."))
        << run.output;
    EXPECT_NE(run.output.find("[dialog 25007 closed with 1]"), std::string::npos) << "Mark is the OK button";

    // The picture has the dialog's size (161 x 108 units) and its caption bar.
    cairo_surface_t* png = cairo_image_surface_create_from_png(picture.c_str());
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS) << picture;
    EXPECT_EQ(cairo_image_surface_get_width(png), 161 * 6 / 4);
    EXPECT_EQ(cairo_image_surface_get_height(png), 108 * 13 / 8 + 22);
    cairo_surface_destroy(png);
}

TEST_F(DialogScriptTest, InStrictModeADialogTheScriptDoesNotNameIsAScriptErrorOfTheCommand)
{
    Run run = runScriptWithErrors("DIALOG\n25007\n@click \"Mark\"\nDIALOG\n25001\n@dialog 25001\n@close\n");
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_THAT(run.errors,
                ElementsAre(StartsWith("Script error in DIALOG: test.scr:3: dialog 25007 opened, but the script does not answer it"),
                            "The session had 1 error."))
        << run.output;
    EXPECT_NE(run.output.find("[dialog 25001 closed with 2]"), std::string::npos) << run.output;
}

TEST_F(DialogScriptTest, WithoutStrictModeTheEndOfTheScriptClosesAnOpenDialog)
{
    Run run = runLenientScript("DIALOG\n25007\n@type x\n");
    EXPECT_NE(run.output.find("end of the script: the dialog 25007 is closed by its close box"), std::string::npos)
        << run.output;
}

} // namespace

namespace {

// "@show" writes what a person sees: the controls of the pages shown, each
// with its id, kind, caption or text, value and state; a page that is not
// shown has no rows, an empty text none either.
TEST_F(DialogScriptTest, ShowListsTheControlsOfThePagesShownWithTheirValues)
{
    Run run = runScript("Wykres\n@dialog 25000\n@text 25054 ,\n@untick \"Seria 2\"\n@show\n@tab \"Functions\"\n"
                        "@select 25004 Circle\n@show\n@close\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::size_t data = run.output.find("@show\nDialog 25000 \"Plotvik\":\n");
    const std::size_t functions = run.output.find("@show\nDialog 25000 \"Plotvik\":\n", data + 1);
    ASSERT_NE(functions, std::string::npos) << run.output;
    const std::string first = run.output.substr(data, functions - data), second = run.output.substr(functions);
    for (const char* row : {"  25000  tabs          Data | Settings | Functions        \"Data\"\n",
                            "  25008  tabs          Seria1 | Seria2 | Seria3           \"Seria1\"\n",
                            "  25009  list                                             1 rows\n",
                            "  25054  edit                                             \",\"",
                            "  25065  check box     Seria 1                            ticked\n",
                            "  25066  check box     Seria 2                            not ticked",
                            "  25022  button        Draw graph\n", "  2      button        Close\n"})
        EXPECT_NE(first.find(row), std::string::npos) << row << "\n" << first;
    EXPECT_EQ(first.find("Calculate"), std::string::npos) << "the functions page is not shown";
    EXPECT_NE(second.find("  25004  combo box     8 items                            \"Circle\"         focus\n"),
              std::string::npos) << second;
    EXPECT_NE(second.find("  25029  text          X = r*cos(alfa) / Y = r*sin(alfa)\n"), std::string::npos) << second;
    EXPECT_EQ(second.find("  25046  "), std::string::npos) << "an empty parameter name shows nothing";
    EXPECT_EQ(second.find("Draw graph"), std::string::npos) << "the data page is not shown";
}

} // namespace

namespace {

// The settings tree with every branch open has 64 rows, its window room
// for 25: "@tree" scrolls the item into view before it clicks it, as a
// person does, and "@show" lists every item with its value and the
// profile list's rows in view.
TEST_F(DialogScriptTest, TreeLinesReachItemsBelowTheVisiblePartAndShowListsItemsAndRows)
{
    Run run = runScript("Wykres\n@dialog 25000\n@tab \"Settings\"\n@click \"Axpand all\"\n"
                        "@tree 25002 Settings/Additional grid Z/Density of lines\n@type 2,5\n@key Enter\n"
                        "@tree 25002 Settings/X Axis/Unit\n@key Escape\n@show\n@close\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::size_t shown = run.output.find("@show\nDialog 25000 \"Plotvik\":\n");
    ASSERT_NE(shown, std::string::npos) << run.output;
    const std::string table = run.output.substr(shown);
    const std::size_t lastGrid = table.find("             [-] Additional grid Z\n");
    ASSERT_NE(lastGrid, std::string::npos) << table;
    EXPECT_NE(table.find("                   Density of lines:2,5\n", lastGrid), std::string::npos) << table;
    for (const char* line : {"  25002  tree                                             64 items\n           [-] Settings\n",
                             "             [-] X Axis\n                   Draw:+\n",
                             "                   Unit:1.0000\n",
                             "  25003  list                                             2 rows\n           columns: Profil\n"
                             "           rows 0 to 1 in view:\n           0: Default\n"})
        EXPECT_NE(table.find(line), std::string::npos) << line << "\n" << table;
}

// A line that names what is not there says what is.
TEST_F(DialogScriptTest, AMistakeInADialogLineNamesWhatIsThere)
{
    Run run = runScriptWithErrors("Wykres\n@dialog 25000\n@tab \"Settings\"\n@tree 25002 Settings/X Axis/Unitt\n"
                                  "@tab \"Setings\"\n@tab \"Functions\"\n@select 25004 Sine\n@close\n");
    EXPECT_THAT(run.errors,
                ElementsAre(HasSubstr("test.scr:4: expected an item \"Unitt\" on the path Settings/X Axis/Unitt of tree 25002 "
                                      "in dialog 25000 (there: Draw, Draw label, Layer, Color, Precision, Unit)"),
                            HasSubstr("test.scr:5: expected a tab \"Setings\" of a visible tab control in dialog 25000 (there: "
                                      "\"Data\", \"Settings\", \"Functions\")"),
                            HasSubstr("test.scr:7: expected an item \"Sine\" of combo box 25004 in dialog 25000 (there: "),
                            "The session had 3 errors."))
        << run.output;
}

} // namespace

namespace {

// The control that has the focus in each "@show" of a run, by its id.
std::vector<std::string> focusedIds(const std::string& output)
{
    std::vector<std::string> ids;
    for (std::size_t at = output.find("@show\n"); at != std::string::npos; at = output.find("@show\n", at + 1)) {
        const std::size_t end = output.find("\n@", at + 1);
        const std::string table = output.substr(at, end == std::string::npos ? std::string::npos : end - at);
        std::string id = "none";
        for (std::size_t line = table.find("\n  "); line != std::string::npos; line = table.find("\n  ", line + 1)) {
            const std::size_t lineEnd = table.find('\n', line + 1);
            const std::string row = table.substr(line + 3, lineEnd == std::string::npos ? std::string::npos : lineEnd - line - 3);
            if (row.size() > 5 && row.compare(row.size() - 5, 5, "focus") == 0) id = row.substr(0, row.find(' '));
        }
        ids.push_back(id);
    }
    return ids;
}

// The dialog opens with the focus on its first tab stop, and Tab moves it
// through the tab stops in the template's order and round again.
TEST_F(DialogScriptTest, TabMovesTheFocusThroughTheMarkingDialogInTheTemplatesOrder)
{
    std::string script = "Oznacz\n@dialog 25007\n@show\n";
    for (int i = 0; i < 7; ++i) script += "@key Tab\n@show\n";
    Run run = runScript(script + "@close\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(focusedIds(run.output), (std::vector<std::string>{"1", "2", "25058", "25059", "25060", "25062", "25064", "1"}))
        << run.output;
}

} // namespace
