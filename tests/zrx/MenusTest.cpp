/*
 * Tests menu files at two levels. The parser turns text or a file into either a group or an error
 * text, without loading anything. The commands MENULOAD and MENUUNLOAD change the list of loaded
 * groups, and their results are checked by return code, by that list and by the transcript. Their
 * answers come from the zcedCommand call, from a script of user lines, or, with "filedia" on, from
 * the file chooser.
 */
#include "ZrxFixture.h"

#include "zced.h"

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// Menu files written to a folder of the test's own.
class MenusTest : public ZrxTest {
protected:
    void SetUp() override
    {
        ZrxTest::SetUp();
        // The process id keeps test programs running at the same time out of each other's files.
        // Tests within one process use the same path in turn, each removing it at its end.
        folder_ = fs::temp_directory_path() / ("zrx_menus_" + std::to_string(::getpid()));
        fs::create_directories(folder_);
        // With "filedia" at 0, _MENULOAD takes the file name from the answers sent with it, as
        // most tests here need.
        setFileDia(0);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string write(const std::string& name, const std::string& text)
    {
        fs::path file = folder_ / name;
        // The stream is a temporary, so the file is flushed and closed before its path is
        // returned. A subfolder in the name must exist already, as opening a stream does not
        // create folders.
        std::ofstream(file) << text;
        return file.string();
    }

    // Returns void because ASSERT_EQ needs that; a failure leaves only this helper, and the
    // calling test goes on.
    static void setFileDia(short on)
    {
        resbuf value = {};
        // The type code tells which member of the value union is in use, so it must agree with the
        // member set on the next line.
        value.restype = RTSHORT;
        value.resval.rint = on;
        ASSERT_EQ(zcedSetVar("filedia", &value), RTNORM);
    }

    fs::path folder_;
};

// Covers each kind of line the reader accepts: a comment, the group, a section, an alias, the
// title, an item with an id, a separator and an item without one.
const char* const kGoodMenu = "// a comment\n"
                              "***MENUGROUP=Test_1\n"
                              "***POP1\n"
                              "**TEST\n"
                              "ID_Test [&Test]\n"
                              "ID_One  [One]^C^COne\n"
                              "        [--]\n"
                              "[Two]^C^CTwo\n";

} // namespace

TEST_F(MenusTest, TheModulesMenuFileOffersItsSixCommands)
{
    auto read = zrx::readMenuFile(PLOTVIK_SOURCE_DIR "/install/Menu/Plotvik.mnu");
    // An ASSERT, as the group is dereferenced below and a failed read has none; the error text
    // then says why.
    ASSERT_TRUE(read.group) << read.error;
    EXPECT_EQ(read.group->name, "Plotvik_1_0");
    std::vector<std::string> macros;
    for (const auto& menu : read.group->menus) {
        for (const auto& item : menu.items) {
            // Items without a macro, such as separators, are no commands. The rest are compared in
            // file order, so moving an entry in the menu file also fails this test.
            if (!item.macro.empty()) macros.push_back(item.macro);
        }
    }
    EXPECT_EQ(macros, (std::vector<std::string>{"^C^CWykres", "^C^COznacz", "^C^CAproksymacja", "^C^CPowierzchnia",
                                                "^C^CPlotvikMenu", "^C^CPlotvikInfo"}));
}

TEST_F(MenusTest, ReadsGroupMenusAndItems)
{
    // The second argument only names the text in error messages; no such file exists here.
    auto read = zrx::parseMenuText(kGoodMenu, "test.mnu");
    ASSERT_TRUE(read.group) << read.error;
    ASSERT_EQ(read.group->menus.size(), 1u);
    const zrx::PopMenu& menu = read.group->menus[0];
    EXPECT_EQ(menu.section, "POP1");
    EXPECT_EQ(menu.title, "&Test");
    // The first labelled line became the title and the alias "**TEST" gives no item, so of four
    // bracketed lines three remain: One, the separator and Two.
    ASSERT_EQ(menu.items.size(), 3u);
    EXPECT_EQ(menu.items[0].id, "ID_One");
    EXPECT_EQ(menu.items[0].label, "One");
    EXPECT_EQ(menu.items[0].macro, "^C^COne");
    EXPECT_EQ(menu.items[1].label, "--");
    EXPECT_EQ(menu.items[2].macro, "^C^CTwo");
}

// Each bad file names itself, the line and what was expected there.
TEST_F(MenusTest, ABadMenuFileIsRefusedNamingTheFileAndTheLine)
{
    struct Row {
        const char* text;
        const char* expected;
    } rows[] = {
        {"***POP1\n[A]a\n", "bad.mnu\", line 1: expected \"***MENUGROUP=name\" as the first section"},
        {"[A]a\n", "bad.mnu\", line 1: expected \"***MENUGROUP=name\" or a section"},
        {"***MENUGROUP=G\n[A]a\n", "line 2: expected \"***MENUGROUP=name\" or a section"},
        {"***MENUGROUP=G\n***POP1\n[Title]\nno bracket\n", "line 4: expected a menu item such as \"[Label]macro\", got \"no bracket\""},
        {"***MENUGROUP=G\n***POP1\n[Title\n", "line 3: expected a menu item"},
        {"***MENUGROUP=G\n***MENUGROUP=H\n", "line 2: expected only one"},
        {"***MENUGROUP=\n", "line 1: expected a group name without blanks"},
        {"***MENUGROUP=Two words\n", "line 1: expected a group name without blanks"},
        {"***MENUGROUP=G\n***TOOLBARS\n", "line 2: expected a pull-down menu section \"***POPn\", got \"***TOOLBARS\""},
        {"// only a comment\n", "bad.mnu\": no \"***MENUGROUP=name\" line"},
        {"", "bad.mnu\": no \"***MENUGROUP=name\" line"},
    };
    for (const Row& row : rows) {
        // Adds the row's text to a failure message, which would otherwise not tell which row
        // failed.
        SCOPED_TRACE(row.text);
        auto read = zrx::parseMenuText(row.text, "bad.mnu");
        EXPECT_FALSE(read.group);
        EXPECT_NE(read.error.find(row.expected), std::string::npos) << read.error;
    }
}

TEST_F(MenusTest, MenuLoadLoadsTheGroupOnceAndMenuUnloadUnloadsIt)
{
    std::string file = write("test.mnu", kGoodMenu);
    ASSERT_EQ(zcedCommand(RTSTR, "_MENULOAD", RTSTR, file.c_str(), RTNONE), RTNORM);
    EXPECT_TRUE(zcedIsMenuGroupLoaded("Test_1"));
    // Group names are compared without regard to case, here and when unloading "test_1" below.
    EXPECT_TRUE(zcedIsMenuGroupLoaded("TEST_1"));
    EXPECT_FALSE(zcedIsMenuGroupLoaded("Other"));

    EXPECT_EQ(zcedCommand(RTSTR, "_MENULOAD", RTSTR, file.c_str(), RTNONE), RTERROR);
    EXPECT_NE(transcript().find("Menu group \"Test_1\" is already loaded"), std::string::npos) << transcript();
    // The refused second load must not add the group again.
    EXPECT_EQ(zrx::MenuGroups::instance().groups().size(), 1u);

    ASSERT_EQ(zcedCommand(RTSTR, "_MENUUNLOAD", RTSTR, "test_1", RTNONE), RTNORM);
    EXPECT_FALSE(zcedIsMenuGroupLoaded("Test_1"));
    EXPECT_EQ(zcedCommand(RTSTR, "_MENUUNLOAD", RTSTR, "Test_1", RTNONE), RTERROR);
    EXPECT_NE(transcript().find("Menu group \"Test_1\" is not loaded."), std::string::npos) << transcript();
}

TEST_F(MenusTest, BackslashesSeparateFoldersOfAMenuFileName)
{
    // The subfolder has to be there before write puts a file into it.
    fs::create_directories(folder_ / "Menu");
    write("Menu/test.mnu", kGoodMenu);
    // The name mixes both styles: the folder part keeps the system's own separators and only the
    // tail has backslashes.
    std::string windowsStyle = folder_.string() + "\\Menu\\test.mnu";
    ASSERT_EQ(zcedCommand(RTSTR, "_MENULOAD", RTSTR, windowsStyle.c_str(), RTNONE), RTNORM) << transcript();
    EXPECT_TRUE(zcedIsMenuGroupLoaded("Test_1"));
}

TEST_F(MenusTest, AMissingOrBadFileIsReportedNamingTheFileAndNothingIsLoaded)
{
    EXPECT_EQ(zcedCommand(RTSTR, "_MENULOAD", RTSTR, "\\Menu\\Plotvik.mnu", RTNONE), RTERROR);
    // The message repeats the name as it was given, backslashes included, not a converted path.
    EXPECT_NE(transcript().find("Cannot open the menu file \"\\Menu\\Plotvik.mnu\"."), std::string::npos) << transcript();

    // The folder exists, so checking only that the path is there would not refuse it.
    EXPECT_EQ(zcedCommand(RTSTR, "_MENULOAD", RTSTR, folder_.string().c_str(), RTNONE), RTERROR) << "a folder";

    std::string bad = write("bad.mnu", "***MENUGROUP=Bad\n***POP1\n[Title]\nbroken\n");
    EXPECT_EQ(zcedCommand(RTSTR, "_MENULOAD", RTSTR, bad.c_str(), RTNONE), RTERROR);
    EXPECT_NE(transcript().find(bad + "\", line 4"), std::string::npos) << transcript();
    EXPECT_FALSE(zcedIsMenuGroupLoaded("Bad"));
}

// With file dialogs on, the menu file comes from the file chooser, not from
// the command line; that is why programs switch "filedia" off around it.
TEST_F(MenusTest, WithFileDialogsOnTheFileComesFromTheFileChooser)
{
    setFileDia(1);
    std::string file = write("test.mnu", kGoodMenu);
    // This line answers the chooser. The name sent with the command therefore stays unused, and
    // the transcript counts it as 1 answer.
    ui::UserActions::instance().useText("@file " + file + "\n", "test.scr");
    EXPECT_EQ(zcedCommand(RTSTR, "_MENULOAD", RTSTR, "ignored.mnu", RTNONE), RTNORM);
    EXPECT_TRUE(zcedIsMenuGroupLoaded("Test_1"));
    EXPECT_NE(transcript().find("1 answer(s) sent with _MENULOAD were not used."), std::string::npos) << transcript();

    // Both must be emptied for the second half: a group still loaded would be refused as a
    // duplicate, and a line left in the script could answer the chooser. The load then ends as
    // cancelled, RTCAN, not as an error.
    zrx::MenuGroups::instance().clear();
    ui::UserActions::instance().clear();
    EXPECT_EQ(zcedCommand(RTSTR, "_MENULOAD", RTSTR, file.c_str(), RTNONE), RTCAN) << "nobody answers the chooser";
    EXPECT_FALSE(zcedIsMenuGroupLoaded("Test_1"));
}

TEST_F(MenusTest, MenuCommandsTypedByTheUserTakeTheirAnswersFromTheScript)
{
    std::string file = write("test.mnu", kGoodMenu);
    // Both answers are queued in advance: the first line is the file for MENULOAD, the second the
    // group for MENUUNLOAD. The order must follow the order of the commands.
    ui::UserActions::instance().useText(file + "\nTest_1\n", "test.scr");
    zrx::UserInput input;
    EXPECT_EQ(zrx::HostCommands::instance().run("MENULOAD", input), RTNORM);
    EXPECT_TRUE(zcedIsMenuGroupLoaded("Test_1"));
    // The command is found in lower case as well, and goes on with the same input object where the
    // first one stopped reading.
    EXPECT_EQ(zrx::HostCommands::instance().run("menuunload", input), RTNORM);
    EXPECT_FALSE(zcedIsMenuGroupLoaded("Test_1"));
    EXPECT_TRUE(zrx::HostCommands::instance().sent().empty()) << "typed commands are not sent by a program";
}
