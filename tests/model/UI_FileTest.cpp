// Paths, whole-file lines, folder listing and the file dialog.

#include "UI_File.h"

#include "ModelTestSupport.h"
#include "TestOutput.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/resource.h>
#include <vector>

namespace {

// The text given to the constructor and the text getPath must return for it.
struct PathCase {
    const char* given;
    const char* normalised;
};

TEST(UI_FilePath, ATrailingParentFolderIsResolved)
{
    // In the second row the parts are C:, data, an empty one, sub and "..": the empty part goes,
    // ".." takes sub with it, and C:\data is left.
    const PathCase cases[] = {
        {"C:\\data\\sub\\..", "C:\\data"},
        {"C:\\data\\\\sub\\..", "C:\\data"},   // empty parts are dropped
        {"data\\..", ""},                      // one folder and "\.." is nothing
        {"C:\\data\\sub", "C:\\data\\sub"},
        {"C:\\data\\..\\sub", "C:\\data\\..\\sub"}, // only a trailing ".." counts
        {"/tmp/plotvik/sub/..", "/tmp/plotvik"},    // this system's paths keep their root
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(UI_File(c.given).getPath(), c.normalised) << c.given;
}

TEST(UI_FilePath, NothingButParentFoldersIsAnInvalidArgument)
{
    // Here ".." has no folder before it to remove, unlike "data\..", which gives an empty path.
    for (const char* path : {"..", "..\\..", "\\..", "../.."}) {
        // The object is built inside the lambda, so it is the constructor that has to throw.
        EXPECT_TRUE(throwsFrameworkError<CInvalidArgException>([&] { UI_File file(path); })) << path;
    }
}

// An empty extension also stands for two more expectations: hasExtension is false and isFolder is
// true.
struct NameCase {
    const char* path;
    const char* extension;
    const char* withoutExtension;
};

TEST(UI_FilePath, ExtensionIsWhatFollowsTheLastDotOfTheFileName)
{
    const NameCase cases[] = {
        {"C:\\a.b\\file", "", "file"},          // the folder's dot does not count
        {"C:\\data\\x.CSV", "CSV", "x"},
        {"C:\\data\\x.tar.gz", "gz", "x.tar"},
        {"C:\\data\\x.", "", "x"},
        {"Default.swd", "swd", "Default"},
        {"/tmp/a.b/file", "", "file"},
        {"C:\\profiles\\Default", "", "Default"},
    };
    for (const auto& c : cases) {
        UI_File file(c.path);
        EXPECT_EQ(file.extension(), c.extension) << c.path;
        EXPECT_EQ(file.hasExtension() != FALSE, *c.extension != '\0') << c.path;
        // isFolder goes by the name alone here: a path without an extension counts as a folder,
        // even "C:\data\x.", where nothing follows the dot. Comparing with FALSE turns the BOOL
        // into a bool, so any nonzero value passes as true.
        EXPECT_EQ(file.isFolder() != FALSE, *c.extension == '\0') << c.path;
        EXPECT_EQ(file.nameWithoutExtension(), c.withoutExtension) << c.path;
    }
}

// Each test works on real files below the scratch folder. Several count the entries of that folder
// afterwards, so a test that adds a file of its own must adjust the count.
class UI_FileOnDisk : public ScratchFolder {
protected:
    // The scratch path written with "\" the way the plug-in writes paths.
    std::string backslashed(const std::string& path) const
    {
        std::string p = path;
        for (char& c : p) {
            if (c == '/') c = '\\';
        }
        return p;
    }
};

TEST_F(UI_FileOnDisk, ExistsForFilesFoldersAndWildcards)
{
    writeBytes(pathOf("a.csv"), "1;2\r\n");
    // A folder without an extension, to show that exists is not limited to files.
    std::filesystem::create_directory(folder / "sub");
    EXPECT_TRUE(UI_File(pathOf("a.csv").c_str()).exists());
    EXPECT_TRUE(UI_File(backslashed(pathOf("a.csv")).c_str()).exists()) << "\\ is a separator";
    EXPECT_TRUE(UI_File(pathOf("sub").c_str()).exists());
    EXPECT_TRUE(UI_File(pathOf("*.CSV").c_str()).exists()) << "wildcards match without regard to case";
    EXPECT_FALSE(UI_File(pathOf("*.swd").c_str()).exists());
    EXPECT_FALSE(UI_File(pathOf("b.csv").c_str()).exists());
    EXPECT_FALSE(UI_File("").exists());
}

TEST_F(UI_FileOnDisk, ReadLinesInTextMode)
{
    // The bytes are a C string, so a row cannot contain a zero byte.
    struct Case {
        const char* bytes;
        std::vector<std::string> lines;
    };
    // The byte-order mark is a literal of its own because a hex escape takes in every hex digit
    // that follows: "\xBFa" would be read as one number too large for a char. The first row also
    // shows that a bare "\n" ends a line just as "\r\n" does.
    const Case cases[] = {
        {"a\r\nb\n\r\nlast", {"a", "b", "", "last"}}, // an empty line inside stays; a last line needs no break
        {"a\r\n", {"a"}},                              // a closing break adds no empty line
        {"", {}},
        {"x\r\r\n", {"x\r"}},                          // only the "\r" of the break goes
        {"\xEF\xBB\xBF" "a\r\nb", {"a", "b"}},          // a byte-order mark in front is no part of the text
        {"\xEF\xBB\xBF", {}},
        {"\xEF\xBB", {"\xEF\xBB"}},                    // two bytes of it are text like any other
    };
    for (const auto& c : cases) {
        writeBytes(pathOf("lines.txt"), c.bytes);
        CStringArray lines;
        // This entry takes index 0, so the lines read from the file start at index 1. It would
        // vanish if readLines cleared the array first.
        lines.Add("kept");
        UI_File(pathOf("lines.txt").c_str()).readLines(lines);
        std::vector<std::string> got;
        for (INT_PTR i = 1; i < lines.GetSize(); ++i) got.push_back(lines[i].str());
        EXPECT_EQ(lines[0], "kept") << "lines are appended";
        EXPECT_EQ(got, c.lines);
    }
}

TEST_F(UI_FileOnDisk, ReadingAMissingFileThrowsTheFrameworksFileErrorNamingIt)
{
    std::string path = pathOf("missing.csv");
    CStringArray lines;
    // The exception is caught here by hand because its cause, file name and message are all
    // examined.
    try {
        UI_File(path.c_str()).readLines(lines);
        FAIL() << "no exception";
    } catch (CFileException* e) {
        EXPECT_EQ(e->m_cause, CFileException::fileNotFound);
        EXPECT_EQ(e->m_strFileName, path.c_str());
        EXPECT_NE(e->GetMessageText().Find(path.c_str()), -1);
        // Framework exceptions are thrown as pointers and the catcher has to delete them, after
        // the last use of e. The checks above are EXPECTs, which do not leave the function, so
        // this line is reached even when one fails.
        e->Delete();
    }
}

TEST_F(UI_FileOnDisk, WriteLinesEndsEveryLineWithCrLfAndReplacesTheFile)
{
    std::string path = pathOf("out.csv");
    // These 26 bytes are longer than the 8 written next, so a writer that did not cut the file off
    // would leave a visible tail.
    writeBytes(path, "an older and longer text\r\n");
    CStringArray lines;
    lines.Add("1");
    lines.Add("");
    lines.Add("x");
    EXPECT_TRUE(UI_File(backslashed(path).c_str()).writeLines(lines));
    EXPECT_EQ(readBytes(path), "1\r\n\r\nx\r\n");
    // The empty braces make the end iterator, so the distance is the number of entries: out.csv
    // and nothing else.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1) << "no temporary file is left";
    EXPECT_EQ(transcript(), "");

    // No lines make an empty file, not a failure and not a lone line break.
    CStringArray none;
    EXPECT_TRUE(UI_File(path.c_str()).writeLines(none));
    EXPECT_EQ(readBytes(path), "");
}

// The file layer shows no window: it gives the reason to the caller, which
// knows what the user was doing.
TEST_F(UI_FileOnDisk, AFileThatCannotBeWrittenGivesTheReasonNamingIt)
{
    // The parent folder is absent, which makes the save fail; writeLines must not create it, as
    // the check on the folder below shows.
    std::string path = pathOf("no such folder/out.csv");
    CStringArray lines;
    lines.Add("1");
    CString reason;
    EXPECT_FALSE(UI_File(path.c_str()).writeLines(lines, &reason));
    EXPECT_NE(reason.str().find("The file " + path + " could not be saved."), std::string::npos) << reason.str();
    EXPECT_EQ(transcript(), "") << "no message box";
    EXPECT_FALSE(std::filesystem::exists(folder / "no such folder"));
    EXPECT_FALSE(UI_File(path.c_str()).writeLines(lines)) << "the reason is optional";
}

TEST_F(UI_FileOnDisk, AFolderOfThatNameIsNotReplaced)
{
    // The target name is taken by a folder with a file in it, so both the folder and its content
    // have to survive the failed save.
    std::filesystem::create_directory(folder / "taken.csv");
    writeBytes(pathOf("taken.csv/inside.txt"), "kept");
    CStringArray lines;
    lines.Add("1");
    CString reason;
    EXPECT_FALSE(UI_File(pathOf("taken.csv").c_str()).writeLines(lines, &reason));
    EXPECT_EQ(readBytes(pathOf("taken.csv/inside.txt")), "kept");
    EXPECT_NE(reason.str().find("taken.csv"), std::string::npos) << reason.str();
    // The iterator does not go into subfolders, so the one entry is taken.csv itself.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1) << "no temporary file is left";
}

// The system stops the write part way, as a full disk would: the earlier
// file must come through whole.
TEST_F(UI_FileOnDisk, AnInterruptedWriteKeepsTheEarlierFile)
{
    std::string path = pathOf("profile.swd");
    writeBytes(path, "Rysuj:+\r\n");
    CStringArray lines;
    // Each line is 16 characters and a two-byte break, 18000 bytes in all, far past the limit of
    // 100 set below.
    for (int i = 0; i < 1000; ++i) lines.Add("Jednostka:1.0000");

    struct rlimit old;
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    struct rlimit small = old;
    // Only the soft limit is lowered. A process may raise it again up to the hard limit, whereas a
    // lowered hard limit could not be raised back without privileges.
    small.rlim_cur = 100;
    // The default action of SIGXFSZ ends the process. With the signal ignored, the write returns
    // an error instead, so this has to come before the limit is set.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    CString reason;
    // The limit holds for every file the process writes, test logs included. The result is
    // therefore only stored here and checked once the limit is lifted.
    BOOL written = UI_File(path.c_str()).writeLines(lines, &reason);
    ::setrlimit(RLIMIT_FSIZE, &old);
    // The handler comes back after the limit is raised, so no write can meet the default action
    // while the limit is still small.
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(readBytes(path), "Rysuj:+\r\n");
    EXPECT_NE(reason.str().find("The file " + path + " could not be saved."), std::string::npos) << reason.str();
    // The reason carries two parts: the sentence about the file and the underlying cause from the
    // failed write.
    EXPECT_NE(reason.str().find("Disk full while accessing " + path), std::string::npos) << reason.str();
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1) << "no temporary file is left";
}

TEST_F(UI_FileOnDisk, ListFileTitlesNamesTheMatchingFilesWithoutExtension)
{
    // Only Mine and Default qualify: notes.txt has another extension, ".swd" has no title, the
    // last extension of old.swd.bak is bak, and folder.swd, made below, is a folder.
    for (const char* name : {"Mine.swd", "Default.swd", "notes.txt", ".swd", "old.swd.bak"}) writeBytes(pathOf(name), "");
    std::filesystem::create_directory(folder / "folder.swd");
    CStringArray titles;
    UI_File(backslashed(folder.string()).c_str()).listFileTitles("swd", titles);
    // The size is asserted because the next lines index the array. Default is expected first
    // although Mine.swd is written first.
    ASSERT_EQ(titles.GetSize(), 2);
    EXPECT_EQ(titles[0], "Default");
    EXPECT_EQ(titles[1], "Mine");

    CStringArray none;
    // A missing folder gives an empty list and no exception.
    UI_File(pathOf("missing").c_str()).listFileTitles("swd", none);
    EXPECT_EQ(none.GetSize(), 0);
}

// Dialogs in these tests are answered by the script lines passed to userDoes, and what they show
// is read back from transcript.
class UI_FileDialog : public ScratchFolder {
};

TEST_F(UI_FileDialog, OpeningRequiresAnExistingFileAndTakesTheNextAnswer)
{
    writeBytes(pathOf("a.csv"), "");
    // The first answer names a missing file and is refused; the dialog stays open and takes the
    // second.
    userDoes("@file " + pathOf("missing.csv") + "\n@file " + pathOf("a.csv") + "\n");
    UI_File file;
    EXPECT_TRUE(file.chooseFile("csv", TRUE, ""));
    EXPECT_EQ(file.getPath(), pathOf("a.csv").c_str());
    EXPECT_NE(transcript().find("[Open file dialog] Pliki (*.csv)"), std::string::npos) << transcript();
    EXPECT_NE(transcript().find("missing.csv\nFile not found."), std::string::npos) << transcript();
}

TEST_F(UI_FileDialog, CancelOrTheEndOfInputLeavesThePathEmpty)
{
    for (const char* script : {"@file *cancel*\n", ""}) {
        userDoes(script);
        // The object starts with a path, so the empty path afterwards shows that a cancelled
        // dialog clears it.
        UI_File file(pathOf("before.csv").c_str());
        EXPECT_FALSE(file.chooseFile("csv", TRUE, ""));
        EXPECT_EQ(file.getPath(), "");
    }
}

TEST_F(UI_FileDialog, SavingOverAFileAsksFirst)
{
    writeBytes(pathOf("old.csv"), "");
    // No to the first name; the dialog stays and a new name is given.
    userDoes("@file " + pathOf("old.csv") + "\n@msgbox No\n@file " + pathOf("new.csv") + "\n");
    UI_File file;
    // FALSE selects the save dialog, which accepts a name that does not exist yet and asks before
    // taking one that does.
    EXPECT_TRUE(file.chooseFile("csv", FALSE, ""));
    EXPECT_EQ(file.getPath(), pathOf("new.csv").c_str());
    EXPECT_NE(transcript().find("old.csv already exists."), std::string::npos) << transcript();

    // The same object is used again: Yes accepts the existing file, and its path replaces new.csv
    // from the first round.
    userDoes("@file " + pathOf("old.csv") + "\n@msgbox Yes\n");
    EXPECT_TRUE(file.chooseFile("csv", FALSE, ""));
    EXPECT_EQ(file.getPath(), pathOf("old.csv").c_str());
}

TEST_F(UI_FileDialog, ANameIsTakenInTheInitialFolderWithTheDefaultExtension)
{
    userDoes("@file wyniki\n");
    UI_File file;
    EXPECT_TRUE(file.chooseFile("csv", FALSE, folder.string().c_str()));
    EXPECT_EQ(file.getPath(), pathOf("wyniki.csv").c_str());
    EXPECT_NE(transcript().find(", in " + folder.string()), std::string::npos) << transcript();

    // A start "folder" with an extension is not a folder: the system chooses.
    writeBytes(pathOf("a.csv"), "");
    userDoes("@file wyniki\n");
    EXPECT_TRUE(file.chooseFile("csv", FALSE, pathOf("a.csv").c_str()));
    // With no start folder taken, the name gets its extension but no folder in front.
    EXPECT_EQ(file.getPath(), "wyniki.csv");
}

// Like every modal window, an unanswered file dialog takes its default,
// Cancel, and leaves the line to what comes next; in strict mode it is a
// script error naming the line.
TEST_F(UI_FileDialog, AnActionThatIsNoFileAnswerCancelsOrInStrictModeIsAScriptError)
{
    userDoes("LINE\n");
    UI_File file;
    EXPECT_FALSE(file.chooseFile("csv", TRUE, ""));
    // Asserted because the next line dereferences the result. The line must still be waiting,
    // since the dialog did not use it up.
    ASSERT_NE(ui::UserActions::instance().peek(), nullptr);
    EXPECT_EQ(ui::UserActions::instance().peek()->text, "LINE");

    ui::UserActions::instance().setStrict(true);
    try {
        // LINE is still the first line of the script, hence the ":1:" expected in the error.
        file.chooseFile("csv", TRUE, "");
        // ADD_FAILURE carries on where FAIL would return, so strict mode is switched off below in
        // either case.
        ADD_FAILURE() << "the unanswered dialog passed in strict mode";
    } catch (const ui::ScriptError& e) {
        EXPECT_NE(std::string(e.what()).find(":1: file dialog \"Open\" opened, but the script does not answer it"),
                  std::string::npos) << e.what();
    }
    // UserActions is one shared instance, so strict mode left on would reach the tests that
    // follow.
    ui::UserActions::instance().setStrict(false);
}

} // namespace

// Series and profile files are replaced as every file of the program is:
// the user's own files beside them stay, a link stays a link, the mode
// stays.
TEST(UI_FileReplacement, TheUsersFilesBesideItALinkAndTheModeAreKept)
{
    std::filesystem::path folder = testOutput("ui-file-replacement");
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "profiles");
    // The stream is a temporary, closed at the end of the statement, so the text is in the file
    // before the next step reads it.
    auto put = [](const std::filesystem::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; };
    auto get = [](const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    put(folder / "profiles/Mine.swd", "old");
    std::filesystem::permissions(folder / "profiles/Mine.swd", std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // The relative target is resolved from the folder that holds the link, which gives
    // profiles/Mine.swd below the test folder.
    std::filesystem::create_symlink("profiles/Mine.swd", folder / "Mine.swd");
    // Names a writer could pick for its own temporary files; here they belong to the user and may
    // be neither overwritten nor removed.
    for (const char* name : {"Mine.swd.~old", "Mine.swd.~tmp"}) put(folder / "profiles" / name, "the user's own");

    CStringArray lines;
    lines.Add("Rysuj:+");
    // The save goes through the link. Renaming a new file onto the link's own path would turn the
    // link into a plain file and leave the old text in profiles.
    EXPECT_TRUE(UI_File((folder / "Mine.swd").string().c_str()).writeLines(lines));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "Mine.swd"));
    EXPECT_EQ("Rysuj:+\r\n", get(folder / "profiles/Mine.swd"));
    EXPECT_EQ(std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
              std::filesystem::status(folder / "profiles/Mine.swd").permissions());
    for (const char* name : {"Mine.swd.~old", "Mine.swd.~tmp"}) EXPECT_EQ("the user's own", get(folder / "profiles" / name)) << name;
    // The three are Mine.swd and the two files of the user.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "profiles"), {}), 3) << "no temporary file is left";
    std::filesystem::remove_all(folder);
}
