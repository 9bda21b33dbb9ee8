/*
 * Runs whole host sessions with the plug-in loaded and judges them by their transcript: the demo
 * script, the menu load, one dialog and the spelling of command names. The tests share only the
 * banner text, whose count shows how often the plug-in printed it.
 */
#include "CadHostTest.h"

namespace {

class DemoTest : public CadHostTest {};

const char* const kBanner = "\nPlotvik v1.0.00(Jul 28 2014)\n";

} // namespace

// The demo of the Quick start: the banner on load, PlotvikInfo, the menu off
// and on, and the plug-in unloaded and loaded again.
TEST_F(DemoTest, RunsTheDemoScriptToTheEnd)
{
    // The demo file runs through cadhost directly, with its path as an option, not through
    // runScript, which takes the script's lines as text.
    Run run = cadhost({"--script", PLOTVIK_SOURCE_DIR "/examples/demo.scr"});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(count(run.output, kBanner), 3u) << "on load, PlotvikInfo, and on the second load\n" << run.output;
    EXPECT_EQ(count(run.output, "Menu group \"Plotvik_1_0\" loaded from"), 2u) << "on the first load and by PlotvikMenu\n" << run.output;
    EXPECT_EQ(count(run.output, "Menu group \"Plotvik_1_0\" unloaded."), 1u) << run.output;
    EXPECT_NE(run.output.find("Plotvik.zrx unloaded."), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Commands of Plotvik:\n  PlotvikInfo    prints Plotvik's banner\n  PlotvikMenu "),
              std::string::npos) << run.output;
    for (const char* command : {"Wykres", "Oznacz", "Aproksymacja", "Powierzchnia"})
        EXPECT_NE(run.output.find(std::string("\n  ") + command + " "), std::string::npos) << command << "\n" << run.output;
    EXPECT_EQ(run.output.find("Unknown command"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("[Message box"), std::string::npos) << run.output;
}

TEST_F(DemoTest, TheMenuFileOfTheInstallFolderIsLoadedByItsWindowsName)
{
    // An empty script is enough: the prompt for the menu file comes from loading the plug-in, not
    // from a command.
    Run run = runScript("");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Enter name of menu file to load: " PLOTVIK_BINARY_DIR "/install\\Menu\\Plotvik.mnu"),
              std::string::npos) << run.output;
}

TEST_F(DemoTest, WykresOpensTheGraphDialog)
{
    // The @dialog line names the dialog Wykres opens; @close then ends it.
    Run run = runScript("Wykres\n@dialog 25000\n@close\n");
    EXPECT_EQ(run.output.find("not built yet"), std::string::npos) << run.output;
}

TEST_F(DemoTest, CommandNamesIgnoreCaseAndTheGlobalPrefix)
{
    Run run = runScript("plotvikinfo\n_PLOTVIKINFO\n");
    // One banner comes from the load and one from each of the two spellings.
    EXPECT_EQ(count(run.output, kBanner), 3u) << run.output;
}

