#include "ui/FileReplacement.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Replacing a file never costs the user the file they had: every way the
// write can go wrong leaves the earlier content byte for byte and nothing
// else in the folder.

namespace fs = std::filesystem;

namespace {

class FileReplacementTest : public ::testing::Test {
protected:
    // The folder lies outside the checkout, in a folder of the test's own
    // that every user can enter: the tests that act as the user nobody must
    // reach it wherever the checkout lies (a clone in a folder only its
    // owner may enter is out of nobody's reach).
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "plotvik-file-replacement-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr) << pattern;
        top_ = pattern;
        ::chmod(top_.c_str(), 0755);
        folder_ = top_ / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::create_directories(folder_);
    }
    // Whatever a test changed and however it ended: the modes back, then
    // everything removed.
    void TearDown() override
    {
        if (top_.empty()) return;
        std::error_code ignored;
        fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(top_, ignored);
    }

    std::string path(const std::string& name) const { return (folder_ / name).string(); }
    static void put(const std::string& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
    static std::string read(const std::string& file)
    {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static mode_t modeOf(const std::string& file)
    {
        struct stat status;
        return ::stat(file.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
    }
    std::set<std::string> names() const
    {
        std::set<std::string> found;
        for (const auto& entry : fs::directory_iterator(folder_)) found.insert(entry.path().filename().string());
        return found;
    }

    // Runs `body` in a child process (as the user "nobody" when asked) and
    // returns its exit status: how a test limits resources or changes
    // user without touching the test program.
    static int inChild(const std::function<int()>& body, bool asNobody = false)
    {
        pid_t child = ::fork();
        if (child == 0) {
            if (asNobody && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(90);
            ::_exit(body());
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    fs::path top_;
    fs::path folder_;
};

TEST_F(FileReplacementTest, ANewFileTakesTheUsualModeAndAnEarlierFileKeepsItsOwn)
{
    std::string fresh = path("fresh.dxf");
    ui::replaceFile(fresh, "new");
    EXPECT_EQ("new", read(fresh));
    mode_t mask = ::umask(022);
    ::umask(mask);
    EXPECT_EQ(0666 & ~mask, modeOf(fresh));

    std::string secret = path("secret.csv");
    put(secret, "old");
    ::chmod(secret.c_str(), 0600);
    ui::replaceFile(secret, "newer and longer");
    EXPECT_EQ("newer and longer", read(secret));
    EXPECT_EQ(0600u, modeOf(secret));
    EXPECT_EQ((std::set<std::string>{"fresh.dxf", "secret.csv"}), names());
}

TEST_F(FileReplacementTest, ALinkIsFollowedAndStaysALink)
{
    fs::create_directories(folder_ / "real");
    put(path("real/drawing.dxf"), "old");
    fs::create_symlink("real/drawing.dxf", folder_ / "relative.dxf");
    fs::create_symlink(folder_ / "relative.dxf", folder_ / "chained.dxf");
    ui::replaceFile(path("chained.dxf"), "new");
    EXPECT_TRUE(fs::is_symlink(folder_ / "chained.dxf"));
    EXPECT_TRUE(fs::is_symlink(folder_ / "relative.dxf"));
    EXPECT_EQ("new", read(path("real/drawing.dxf")));

    // A link to a file not yet there makes that file.
    fs::create_symlink("real/later.dxf", folder_ / "dangling.dxf");
    ui::replaceFile(path("dangling.dxf"), "made");
    EXPECT_TRUE(fs::is_symlink(folder_ / "dangling.dxf"));
    EXPECT_EQ("made", read(path("real/later.dxf")));
}

TEST_F(FileReplacementTest, FilesOfTheSameNameWithOtherEndingsAreLeftAlone)
{
    // Names that writers used to take for their own temporary files.
    const std::set<std::string> others = {"plot.dxf.tmp", "plot.dxf.~old", "plot.dxf.~tmp", ".plot.dxf.XXXXXX"};
    for (const std::string& name : others) put(path(name), "the user's own " + name);
    put(path("plot.dxf"), "old");
    ui::replaceFile(path("plot.dxf"), "new");
    EXPECT_EQ("new", read(path("plot.dxf")));
    for (const std::string& name : others) EXPECT_EQ("the user's own " + name, read(path(name)));
    std::set<std::string> expected = others;
    expected.insert("plot.dxf");
    EXPECT_EQ(expected, names());
}

TEST_F(FileReplacementTest, WhatIsNotARegularFileIsRefusedNamingIt)
{
    fs::create_directories(folder_ / "folder.dxf");
    for (const std::string& target : {path("folder.dxf"), std::string("/dev/null"), path("missing/drawing.dxf")}) {
        try {
            ui::replaceFile(target, "x");
            ADD_FAILURE() << target << " was written";
        } catch (const ui::FileWriteError& e) {
            EXPECT_EQ(target, e.path());
            EXPECT_EQ(0u, std::string(e.what()).find(target + ": cannot be written: ")) << e.what();
        }
    }
}

TEST_F(FileReplacementTest, AGivenUpOrFailedWriteKeepsTheEarlierFileAndLeavesNothing)
{
    std::string file = path("series.csv");
    put(file, "old");
    {
        ui::FileReplacement replacement(file);
        replacement.write("half of the new");
    }
    EXPECT_EQ("old", read(file));
    EXPECT_EQ(std::set<std::string>{"series.csv"}, names());

    // A file-size limit stands in for a full disk: the write fails
    // part-way and the commit says so.
    std::string big(100000, 'x');
    int status = inChild([&] {
        struct rlimit limit = {4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ui::FileReplacement replacement(file);
        replacement.write(big);
        try {
            replacement.commit();
        } catch (const ui::FileWriteError& e) {
            return e.systemError() == EFBIG && e.path() == file ? 0 : 2;
        }
        return 1;
    });
    EXPECT_EQ(0, status) << "1: the commit did not fail, 2: it failed with another reason";
    EXPECT_EQ("old", read(file));
    EXPECT_EQ(std::set<std::string>{"series.csv"}, names());
}

TEST_F(FileReplacementTest, AProgramKilledInTheMiddleOfALargeSaveLeavesTheEarlierFile)
{
    std::string file = path("large.dxf");
    put(file, "old");
    std::string chunk(1 << 20, 'x');
    int status = inChild([&] {
        ui::FileReplacement replacement(file);
        for (int i = 0; i < 8; ++i) replacement.write(chunk);
        ::kill(::getpid(), SIGKILL);
        return 0;
    });
    EXPECT_EQ(128 + SIGKILL, status);
    EXPECT_EQ("old", read(file));
}

TEST_F(FileReplacementTest, AFileAnotherUserMayNotWriteIsRefusedThoughTheFolderAllowsIt)
{
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user (nobody)";
    std::string file = path("owned.swd");
    put(file, "root's");
    ::chmod(file.c_str(), 0644);
    ::chmod(folder_.c_str(), 0777);
    int status = inChild(
        [&] {
            try {
                ui::replaceFile(file, "nobody's");
            } catch (const ui::FileWriteError& e) {
                return e.systemError() == EACCES && std::string(e.what()).find("Permission denied") != std::string::npos ? 0 : 2;
            }
            return 1;
        },
        true);
    EXPECT_EQ(0, status) << "1: the file was replaced, 2: refused for another reason";
    EXPECT_EQ("root's", read(file));
    EXPECT_EQ(std::set<std::string>{"owned.swd"}, names());
}

TEST_F(FileReplacementTest, AFolderWithoutWriteAccessRewritesAWritableFileInPlace)
{
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user (nobody) in a closed folder";
    std::string file = path("profile.swd");
    put(file, "a longer earlier text");
    ::chmod(file.c_str(), 0666);
    ::chmod(folder_.c_str(), 0555);
    int status = inChild(
        [&] {
            ui::FileReplacement replacement(file);
            if (!replacement.inPlace()) return 3;
            replacement.write("short");
            replacement.commit();
            try {
                ui::replaceFile(path("new.swd"), "x");
            } catch (const ui::FileWriteError& e) {
                return e.systemError() == EACCES ? 0 : 2;
            }
            return 1;
        },
        true);
    EXPECT_EQ(0, status) << "1: a new file was made in the closed folder, 2: refused for another reason, 3: not in place";
    EXPECT_EQ("short", read(file));
    EXPECT_EQ(std::set<std::string>{"profile.swd"}, names());
}

} // namespace
