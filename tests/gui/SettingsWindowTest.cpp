// The settings page of the graph dialog worked in the window by clicks and
// typing: a profile chosen in the list and loaded, a setting of the tree
// clicked and typed into, the settings saved through the file chooser as
// a profile of the person's own. Every click lands where the window's own
// layout puts the control, the row or the tree item.

#include "WindowFixture.h"

namespace fs = std::filesystem;

namespace {

class SettingsWindowTest : public WindowFixture {
protected:
    // An install folder of the test's own with the build's two profiles,
    // and the registry file that points at it.
    std::string install()
    {
        const fs::path profiles = folder_ / "install" / "Profile";
        fs::create_directories(profiles);
        for (const char* name : {"Default.swd", "Print.swd"})
            fs::copy_file(fs::path(PLOTVIK_BINARY_DIR) / "install" / "Profile" / name, profiles / name);
        return write("plotvik.reg", "[HKEY_LOCAL_MACHINE\\SOFTWARE\\TORVEL\\Plotvik]\n\"Path\"=\"" +
                                        (folder_ / "install").string() + "\"\n");
    }
};

TEST_F(SettingsWindowTest, AProfileLoadedAndATreeSettingTypedAreWhatTheSavedProfileHolds)
{
    const std::string registry = install(), record = path("settings.scr");
    const fs::path mine = folder_ / "install" / "Profile" / "Mine.swd";
    WindowSession window(display_, folder_, {"--strict", "--registry", registry, "--record", record});
    ASSERT_TRUE(window.waitForPrompt("Command:")) << window.errors();
    window.enter("Wykres");
    ASSERT_TRUE(window.waitForPrompt("Dialog 25000")) << window.output();

    // "Print", the second of the profiles listed, then "Load".
    ASSERT_TRUE(window.click("tab 25000 1")); // "Settings"
    ASSERT_TRUE(window.waitForPrompt("Dialog 25000"));
    ASSERT_TRUE(window.click("cell 25003 1 0"));
    ASSERT_TRUE(window.waitForPrompt("Dialog 25000"));
    ASSERT_TRUE(window.click("control 25028"));
    ASSERT_TRUE(window.waitForPrompt("Dialog 25000"));

    // The X axis' Unit, shown once "Axpand all" opened the tree: its
    // editor opens with the value selected, 25 typed over it, Enter keeps it.
    ASSERT_TRUE(window.click("control 25026"));
    ASSERT_TRUE(window.waitForPrompt("Dialog 25000"));
    ASSERT_TRUE(window.click("item 25002 Settings/X Axis/Unit"));
    ASSERT_TRUE(window.waitForPrompt("Dialog 25000"));
    ASSERT_TRUE(window.waitForPart("control 99")) << "the editor of the item";
    window.type("25");
    window.key("Return");
    ASSERT_TRUE(window.waitForPrompt("Dialog 25000"));
    window.capture(path("window-settings-tree.png"));

    // "Save": the chooser opens in the Profile folder with the name's entry
    // focused; the name typed and Enter.
    ASSERT_TRUE(window.click("control 25027"));
    ASSERT_TRUE(window.waitForPrompt("file dialog")) << window.output();
    ASSERT_TRUE(window.waitForPart("button Save")) << "the file chooser shows";
    window.type("Mine");
    window.key("Return");
    ASSERT_TRUE(window.waitForPrompt("Dialog 25000")) << window.output();
    ASSERT_TRUE(window.click("control 2")); // "Close"
    ASSERT_TRUE(window.waitForPrompt("Command:")) << window.output();
    quit(window);

    const std::string script = fileText(record);
    EXPECT_THAT(script, testing::HasSubstr("@tab 25000 1\n@cell 25003 1 0\n@click 25028\n@click 25026\n"
                                           "@tree 25002 Settings/X Axis/Unit\n@type 2\n@type 5\n@key Enter\n@click 25027\n@file "))
        << script;
    ASSERT_TRUE(fs::exists(mine)) << window.output();
    const std::string saved = fileText(mine);

    // The same done by the dialog lines a script gives saves the same
    // file: Print's settings, the X axis a tick every 25.
    fs::remove(mine);
    Run scripted = runScript("Wykres\n@dialog 25000\n@tab \"Settings\"\n@cell 25003 \"Print\" 0\n@click \"Load\"\n"
                             "@tree 25002 Settings/X Axis/Unit\n@text 99 25\n@key Enter\n@click \"Save\"\n@file Mine\n@close\n",
                             {"--registry", registry});
    ASSERT_EQ(scripted.exitCode, 0) << scripted.output;
    EXPECT_EQ(fileText(mine), saved) << "the scripted profile";
    EXPECT_THAT(saved, testing::HasSubstr("Warstwa:AXES")) << "Print's settings";
    EXPECT_THAT(saved, testing::HasSubstr("Jednostka:25.0000")) << "the unit typed";

    // The window's record, replayed headless and strict, saves it again.
    fs::remove(mine);
    Run replay = runScript(script, {"--registry", registry});
    ASSERT_EQ(replay.exitCode, 0) << replay.output;
    EXPECT_EQ(fileText(mine), saved) << "the replayed profile";
}

} // namespace
