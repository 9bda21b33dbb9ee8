#include "PlotvikApp.h"
#include "ProcessState.h"
#include "PlotvikCommands.h"
#include "PlotvikResources.h"
#include "UI_AppSettings.h"
#include "Wykres_dlg_State.h"

#include "mfc/Resources.h"
#include "win/RegistryFile.h"
#include "rxregsvc.h"
#include "zced.h"
#include "zrx/HostCommands.h"
#include "zrx/MenuGroups.h"
#include "zrx/SystemVariables.h"

#include "ui/Transcript.h"
#include "ui/UserActions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Sent = zrx::HostCommands::Sent;

const std::string kInstall = PLOTVIK_BINARY_DIR "/install";
const std::string kMenuFile = kInstall + "\\Menu\\Plotvik.mnu";
const char* const kBanner = "\n\nPlotvik v1.0.00(Jul 28 2014)"
                            "\n\nCopyright (C) 2014 TORVEL. All rights reserved."
                            "\n\nhttp://www.torvel.pl/plotvik"
                            "\n\n";

// The host as the module finds it on a fresh start (ProcessState.h): the
// build's install folder in the registry, no menu loaded, nothing sent
// yet. The module reads the install settings once while it is loaded; its
// unload lets them go.
class PluginShellTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetProcessState();
        useInstallFolder(kInstall);
        zcrxDynamicLinker->addApplication(appId(), "Plotvik.zrx");
    }
    static void useInstallFolder(const std::string& folder)
    {
        win::useRegistryText("[HKEY_LOCAL_MACHINE\\SOFTWARE\\TORVEL\\Plotvik]\n\"Path\"=\"" + folder + "\"\n", "test.reg");
    }

    void TearDown() override
    {
        PlotvikEntryPoint(ZcRx::kUnloadAppMsg, appId());
        zcrxDynamicLinker->removeApplication(appId());
    }

    void* appId() { return &application_; }
    static void load() { ASSERT_EQ(PlotvikEntryPoint(ZcRx::kInitAppMsg, nullptr), ZcRx::kRetOK); }
    void loadAsApplication() { ASSERT_EQ(PlotvikEntryPoint(ZcRx::kInitAppMsg, appId()), ZcRx::kRetOK); }
    static const std::string& transcript() { return ui::Transcript::instance().text(); }
    static const std::vector<Sent>& sent() { return zrx::HostCommands::instance().sent(); }

    // Loads a menu group of the given name from a text, as a host that
    // already had it would.
    static void haveMenuGroup(const std::string& name)
    {
        auto read = zrx::parseMenuText("***MENUGROUP=" + name + "\n", name + ".mnu");
        std::string error;
        ASSERT_TRUE(read.group && zrx::MenuGroups::instance().load(*read.group, error)) << read.error << error;
    }

    static std::vector<std::string> plotvikCommands()
    {
        std::vector<std::string> names;
        ZcEdCommandIterator* it = zcedRegCmds->iterator();
        for (; !it->done(); it->next()) {
            if (std::string(it->commandGroup()) != "Plotvik") continue;
            const ZcEdCommand* command = it->command();
            EXPECT_STREQ(command->globalName(), command->localName());
            EXPECT_EQ(command->commandFlags(), ZCRX_CMD_TRANSPARENT);
            EXPECT_EQ(command->functionCode(), -1);
            names.push_back(command->globalName());
        }
        delete it;
        return names;
    }

    static short fileDia()
    {
        resbuf value = {};
        zcedGetVar("filedia", &value);
        return value.resval.rint;
    }

    int application_ = 0;
};

const std::vector<std::string> kSixCommands = {"PlotvikInfo", "PlotvikMenu", "Wykres", "Oznacz", "Aproksymacja", "Powierzchnia"};

} // namespace

TEST_F(PluginShellTest, LoadingPrintsTheBannerLoadsTheMenuAndAddsTheSixCommandsInOrder)
{
    loadAsApplication();
    EXPECT_EQ(transcript().substr(0, std::string(kBanner).size()), kBanner);
    EXPECT_EQ(sent(), (std::vector<Sent>{{"_MENULOAD", {kMenuFile}}}));
    EXPECT_TRUE(zcedIsMenuGroupLoaded("Plotvik_1_0")) << transcript();
    EXPECT_EQ(plotvikCommands(), kSixCommands);
    EXPECT_FALSE(zcrxDynamicLinker->isApplicationLocked(appId())) << "the module unlocks itself";
    EXPECT_TRUE(zcrxDynamicLinker->isAppMDIAware(appId()));
}

TEST_F(PluginShellTest, LoadingWithTheMenuAlreadyThereSendsNoMenuLoad)
{
    haveMenuGroup("Plotvik_1_0");
    load();
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(transcript(), kBanner);
    EXPECT_EQ(plotvikCommands(), kSixCommands);
}

// Without the install folder the module reads its settings once per
// process, so that case runs through the host (tests/host, Applications).

TEST_F(PluginShellTest, UnloadingRemovesTheCommandsAndLeavesTheMenu)
{
    load();
    ASSERT_EQ(PlotvikEntryPoint(ZcRx::kUnloadAppMsg, nullptr), ZcRx::kRetOK);
    EXPECT_TRUE(plotvikCommands().empty());
    EXPECT_EQ(zcedRegCmds->lookupGlobalCmd("PlotvikInfo"), nullptr);
    EXPECT_TRUE(zcedIsMenuGroupLoaded("Plotvik_1_0"));
}

TEST_F(PluginShellTest, LoadingAgainPrintsTheBannerAgainAndAddsTheSameCommands)
{
    load();
    PlotvikEntryPoint(ZcRx::kUnloadAppMsg, nullptr);
    ui::Transcript::instance().clear();
    zrx::HostCommands::instance().clearSent();

    load();
    EXPECT_EQ(transcript(), kBanner);
    EXPECT_TRUE(sent().empty()) << "the menu is still loaded";
    EXPECT_EQ(plotvikCommands(), kSixCommands);
}

TEST_F(PluginShellTest, OtherMessagesAreAnsweredOkAndIgnored)
{
    EXPECT_EQ(PlotvikEntryPoint(ZcRx::kNullMsg, nullptr), ZcRx::kRetOK);
    EXPECT_EQ(PlotvikEntryPoint(static_cast<ZcRx::AppMsgCode>(99), nullptr), ZcRx::kRetOK);
    EXPECT_TRUE(transcript().empty());
    EXPECT_TRUE(plotvikCommands().empty());
}

// The host commands PlotvikMenu sends, for each state of the two groups.
TEST_F(PluginShellTest, PlotvikMenuSendsExactlyTheCommandsItsStateCallsFor)
{
    struct Row {
        bool plotvikLoaded;
        bool oldLoaded;
        std::vector<Sent> expected;
    } rows[] = {
        {true, false, {{"_MENUUNLOAD", {"Plotvik_1_0"}}}},
        {true, true, {{"_MENUUNLOAD", {"Viveved1_1"}}, {"_MENUUNLOAD", {"Plotvik_1_0"}}}},
        // Without the module's group the menu is loaded; the old group stays.
        {false, true, {{"_MENULOAD", {kMenuFile}}}},
        {false, false, {{"_MENULOAD", {kMenuFile}}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.plotvikLoaded) + "," + std::to_string(row.oldLoaded));
        zrx::MenuGroups::instance().clear();
        if (row.plotvikLoaded) haveMenuGroup("Plotvik_1_0");
        if (row.oldLoaded) haveMenuGroup("Viveved1_1");
        zrx::HostCommands::instance().clearSent();

        cmdPlotvikMenu();
        EXPECT_EQ(sent(), row.expected);
        EXPECT_EQ(zcedIsMenuGroupLoaded("Plotvik_1_0"), !row.plotvikLoaded) << transcript();
        EXPECT_EQ(zcedIsMenuGroupLoaded("Viveved1_1"), row.oldLoaded && !row.plotvikLoaded);
    }
}

TEST_F(PluginShellTest, PlotvikMenuTwiceReturnsToTheFirstState)
{
    haveMenuGroup("Plotvik_1_0");
    cmdPlotvikMenu();
    cmdPlotvikMenu();
    EXPECT_TRUE(zcedIsMenuGroupLoaded("Plotvik_1_0")) << transcript();
    EXPECT_EQ(sent(), (std::vector<Sent>{{"_MENUUNLOAD", {"Plotvik_1_0"}}, {"_MENULOAD", {kMenuFile}}}));
}

// "filedia" is 0 while the menu commands run (so the host takes the file
// from the command line) and has its earlier value again afterwards.
TEST_F(PluginShellTest, FileDialogsAreOffDuringTheMenuCommandsAndRestoredAfter)
{
    auto& commands = zrx::HostCommands::instance();
    std::vector<short> seen;
    auto spy = [&seen](zrx::HostCommand real) {
        return [&seen, real](zrx::CommandInput& input) {
            seen.push_back(fileDia());
            return real(input);
        };
    };
    zrx::HostCommand realLoad = commands.add("MENULOAD", nullptr);
    zrx::HostCommand realUnload = commands.add("MENUUNLOAD", nullptr);
    commands.add("MENULOAD", spy(realLoad));
    commands.add("MENUUNLOAD", spy(realUnload));

    for (short before : {short(1), short(0)}) {
        SCOPED_TRACE(before);
        resbuf value = {};
        value.restype = RTSHORT;
        value.resval.rint = before;
        ASSERT_EQ(zcedSetVar("filedia", &value), RTNORM);
        zrx::MenuGroups::instance().clear();
        haveMenuGroup("Viveved1_1");
        seen.clear();

        cmdPlotvikMenu(); // loads
        EXPECT_EQ(fileDia(), before);
        cmdPlotvikMenu(); // unloads both groups
        EXPECT_EQ(fileDia(), before);
        EXPECT_EQ(seen, (std::vector<short>{0, 0, 0}));
    }
    EXPECT_FALSE(zcedIsMenuGroupLoaded("Plotvik_1_0"));
    commands.add("MENULOAD", realLoad);
    commands.add("MENUUNLOAD", realUnload);
}

TEST_F(PluginShellTest, EachCommandReachesItsHandler)
{
    load();
    ui::Transcript::instance().clear();
    zcedRegCmds->lookupGlobalCmd("PlotvikInfo")->functionAddr()();
    EXPECT_EQ(transcript(), kBanner);

    // Wykres opens the graph dialog, which the dialog tests drive.
    // The marking command opens its dialog (25007), which the user closes.
    mfc::ResourceModule resources("Plotvik.zrx", plotvikResourceScript(), plotvikResourceHeader());
    ui::UserActions::instance().setStrict(true);
    ui::UserActions::instance().useText("@dialog 25007\n@close\n", "test.scr");
    zcedRegCmds->lookupGlobalCmd("Oznacz")->functionAddr()();
    EXPECT_EQ(ui::UserActions::instance().peek(), nullptr) << "the dialog did not take its lines";
    ui::UserActions::instance().setStrict(false);
    ui::UserActions::instance().clear();
    // The analysis commands ask for their input first; with none they end.
    for (auto [name, prompt] : {std::pair{"Aproksymacja", "Select objects:"},
                                std::pair{"Powierzchnia", "\nError selecting the entity!"}}) {
        ui::Transcript::instance().clear();
        zcedRegCmds->lookupGlobalCmd(name)->functionAddr()();
        EXPECT_NE(transcript().find(prompt), std::string::npos) << name << ": " << transcript();
    }
}

// The install settings and the graph dialog's remembered state live while
// the module is loaded: loaded again, it reads the registry again, as a
// module the host mapped afresh would.
TEST_F(PluginShellTest, TheInstallSettingsAreReadAgainWhenTheModuleIsLoadedAgain)
{
    loadAsApplication();
    EXPECT_EQ(std::string(UI_AppSettings::getInstance().getPath()), kInstall);
    Wykres_dlg_State& first = Wykres_dlg_State::getInstance("");
    first.logScale = 1;

    useInstallFolder("/elsewhere");
    EXPECT_EQ(std::string(UI_AppSettings::getInstance().getPath()), kInstall) << "read once while loaded";
    PlotvikEntryPoint(ZcRx::kUnloadAppMsg, appId());
    loadAsApplication();
    EXPECT_EQ(std::string(UI_AppSettings::getInstance().getPath()), "/elsewhere");
    EXPECT_EQ(Wykres_dlg_State::getInstance("").logScale, 0) << "the dialog starts afresh";
}
