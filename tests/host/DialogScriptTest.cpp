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
    EXPECT_THAT(run.errors, ElementsAre(HasSubstr("test.scr:7: expected a visible control 25099 in dialog 25007"),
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
