/*
 * Runs the cadhost program with good and bad applications and registry files, and judges it by its
 * exit code and printed text. In these tests 0 is a clean run, 2 a host that stops at the start,
 * and 3 a script that ran to its end with errors. The plug-in's version line serves as a counter:
 * it appears when the plug-in loads and when PlotvikInfo runs.
 */
#include "CadHostTest.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class ApplicationsTest : public CadHostTest {};

} // namespace

TEST_F(ApplicationsTest, AnApplicationBuiltForAnotherApiVersionIsRefusedAtTheStart)
{
    std::string module = binary("WrongApiVersion.zrx");
    // The script is empty, so the exit code can come only from loading the application.
    Run run = cadhost({"--plugin", module, "--script", write("empty.scr", "")});
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find("Cannot load \"" + module + "\": it was built for ZRX API version 13, and this host runs version 14."),
              std::string::npos) << run.output;
}

TEST_F(ApplicationsTest, AnApplicationRefusedByZrxLoadLeavesTheHostRunning)
{
    Run run = runScriptWithErrors("ZRXLOAD\n" + binary("WrongApiVersion.zrx") + "\nPlotvikInfo\n");
    EXPECT_EQ(run.exitCode, 3);
    // The list of errors ends with the session's own summary line, which therefore has to be
    // matched as well.
    EXPECT_THAT(run.errors, ElementsAre(HasSubstr("it was built for ZRX API version 13"), "The session had 1 error."))
        << run.output;
    // Once from the plug-in loaded at the start and once from PlotvikInfo, which shows that the
    // script went on after the refusal.
    EXPECT_EQ(count(run.output, "\nPlotvik v1.0.00(Jul 28 2014)\n"), 2u) << run.output;
}

TEST_F(ApplicationsTest, ASharedObjectThatIsNoApplicationIsRefused)
{
    // A genuine shared library, so the refusal rests on the missing export and not on the file's
    // format.
    Run run = cadhost({"--plugin", binary("libpv_ui.so"), "--script", write("empty.scr", "")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("it is not a ZRX application (it does not export zcrxGetApiVersion)"), std::string::npos) << run.output;
}

TEST_F(ApplicationsTest, AMissingApplicationFileIsRefused)
{
    Run run = cadhost({"--plugin", (folder_ / "Nothing.zrx").string(), "--script", write("empty.scr", "")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("Nothing.zrx\": there is no such file."), std::string::npos) << run.output;
}

TEST_F(ApplicationsTest, ABareNameNeverLoadsAFileOfTheCurrentFolder)
{
    // A decoy with the plug-in's name: if the host took it from the current folder, loading would
    // fail with "Cannot load".
    write("Plotvik.zrx", "not an application");
    runIn_ = folder_;
    // The unload has to come first, since loading an application that is already loaded is itself
    // an error.
    Run run = runScript("ZRXUNLOAD\nPlotvik\nZRXLOAD\nPlotvik.zrx\n");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(count(run.output, "\nPlotvik v1.0.00(Jul 28 2014)\n"), 2u) << "the build's plug-in, at the start and again\n" << run.output;
    EXPECT_EQ(run.output.find("Cannot load"), std::string::npos) << run.output;
}

TEST_F(ApplicationsTest, LoadingTwiceAndUnloadingWhatIsNotLoadedAreRefused)
{
    // The plug-in is already there from the start, so a single ZRXLOAD is the second load. The
    // second error shows that the first did not end the script.
    Run run = runScriptWithErrors("ZRXLOAD\nPlotvik.zrx\nZRXUNLOAD\nNobody\n");
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_THAT(run.errors, ElementsAre("Plotvik.zrx is already loaded.", "No application named \"Nobody\" is loaded.",
                                        "The session had 2 errors."))
        << run.output;
}

TEST_F(ApplicationsTest, ABadRegistryFileStopsTheHostNamingTheFileAndLine)
{
    std::string registry = write("bad.reg", "[HKEY_LOCAL_MACHINE\\SOFTWARE\\TORVEL\\Plotvik]\n"
                                            "Path=no quotes\n");
    Run run = runScriptWithErrors("", {"--registry", registry});
    EXPECT_EQ(run.exitCode, 2);
    // Exactly one error: a host that stops at the start prints no session summary.
    EXPECT_THAT(run.errors, ElementsAre(HasSubstr("bad.reg:2"))) << run.output;
    EXPECT_EQ(run.output.find("Plotvik v1.0.00"), std::string::npos) << "nothing is loaded\n" << run.output;
}

TEST_F(ApplicationsTest, ANamedRegistryFileThatDoesNotExistStopsTheHost)
{
    Run run = runScriptWithErrors("", {"--registry", (folder_ / "none.reg").string()});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_THAT(run.errors, ElementsAre(HasSubstr("none.reg"))) << run.output;
}

// Without the install folder in the registry the module says so once, in
// a message box as it loads (the script's first line answers it), and asks
// the host for its menu file without a folder in front.
TEST_F(ApplicationsTest, WithoutTheInstallFolderTheMenuIsLookedForBelowNothing)
{
    // The key exists but has no Path value, so the file reads without error and only the folder is
    // missing.
    std::string registry = write("nopath.reg", "[HKEY_LOCAL_MACHINE\\SOFTWARE\\TORVEL\\Plotvik]\n"
                                               "\"Other\"=\"x\"\n");
    Run run = runScript("@msgbox OK\nPlotvikMenu\n", {"--registry", registry});
    EXPECT_EQ(count(run.output, "[Message box"), 1u) << "the settings are read once\n" << run.output;
    EXPECT_LT(run.output.find("[Message box"), run.output.find("Command: _MENULOAD"))
        << "the missing key is reported as the module loads, before it loads its menu\n" << run.output;
    // With an empty folder in front, the path begins with the backslash before Menu.
    EXPECT_NE(run.output.find("Enter name of menu file to load: \\Menu\\Plotvik.mnu\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Cannot open the menu file \"\\Menu\\Plotvik.mnu\"."), std::string::npos) << run.output;
}
