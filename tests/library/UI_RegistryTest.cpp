/*
 * Checks a wrapper around registry keys, and a function that reads one string value, against a
 * small registry file written for each test. Failures are reported to the user as message boxes,
 * which land on the transcript, so the tests count the boxes and compare their words. The wrapper
 * holds one key at a time: open, read, close is its order of use, and the tests also break that
 * order to pin down which misuse is reported and which passes in silence.
 */
#include "DrawingTest.h"
#include "UI_Registry.h"

#include "win/RegistryFile.h"
#include "ui/Transcript.h"
#include "ui/UserActions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// The path below the root; the root key is given to the wrapper separately.
const char* const kPlotvikKey = "SOFTWARE\\TORVEL\\Plotvik";
// Compared as it stands, so the encoding of this source has to agree with the text on the
// transcript.
const char* const kRegistryCaption = "Błąd podczas operacji na rejestrach";

// Every failure the user is told about is one message box on the
// transcript; the fixture counts them and keeps their captions and texts.
// The boxes are counted, not answered: lenient, each takes its default.
class UIRegistry : public LenientSessionTest {
protected:
    void SetUp() override
    {
        LenientSessionTest::SetUp();
        ui::UserActions::instance().useText("", "test.scr");
        // The stream is a temporary that is flushed and closed at the end of the statement, before
        // the file is put to use below. Backslashes in the values are escaped twice, once for C++
        // and once for the file: four here are one in the value read. The two long values sit on
        // either side of the longest readable length, and the Locked key exists but refuses
        // reading.
        std::ofstream(path, std::ios::binary)
            << "# the install folder of a test installation\n"
               "[HKEY_LOCAL_MACHINE\\SOFTWARE\\TORVEL\\Plotvik]\n"
               "\"Path\"=\"C:\\\\Program Files\\\\Plotvik\"\n"
               "\"Fits\"=\"" << std::string(1023, 'x') << "\"\n"
               "\"TooLong\"=\"" << std::string(1024, 'y') << "\"\n"
               "[HKEY_LOCAL_MACHINE\\SOFTWARE\\TORVEL\\Locked]\n"
               "!deny=read\n";
        win::useRegistryFile(path);
    }
    void TearDown() override
    {
        std::filesystem::remove(path);
        LenientSessionTest::TearDown();
    }

    int boxes() const
    {
        const std::string& shown = ui::Transcript::instance().text();
        int count = 0;
        for (std::size_t at = shown.find("[Message box"); at != std::string::npos; at = shown.find("[Message box", at + 1)) ++count;
        return count;
    }
    // Caption and text are looked for separately, so a caller also checks that there is just one
    // box; then both belong to it.
    bool shown(const std::string& caption, const std::string& text) const
    {
        return ui::Transcript::instance().text().find("[Message box \"" + caption + "\"") != std::string::npos &&
               ui::Transcript::instance().text().find(text) != std::string::npos;
    }

    // The process id keeps test processes that run at the same time from sharing a file.
    std::string path = (std::filesystem::temp_directory_path() / ("pv_ui_registry_" + std::to_string(::getpid()) + ".reg")).string();
};

TEST_F(UIRegistry, ReadStringValueReturnsTheInstallFolderWithoutAnyBox)
{
    EXPECT_EQ(readStringValue(CString("SOFTWARE") + "\\TORVEL\\Plotvik", "Path"), "C:\\Program Files\\Plotvik");
    EXPECT_EQ(boxes(), 0);
}

TEST_F(UIRegistry, EachFailureOfReadStringValueShowsOneBoxAndGivesEmpty)
{
    struct Case {
        const char* subKey;
        const char* value;
        const char* systemText; // the system's text for the error code
    };
    const Case cases[] = {
        {"SOFTWARE\\TORVEL\\Missing", "Path", "The system cannot find the file specified."},        // 2, at open
        {kPlotvikKey, "Missing", "The system cannot find the file specified."},                     // 2, at read
        {"SOFTWARE\\TORVEL\\Locked", "Path", "Access is denied."},                                  // 5, at open
        {kPlotvikKey, "TooLong", "More data is available."},                                        // 234: 1024 characters and a zero
    };
    for (const auto& c : cases) {
        // Cleared for each case, so that the one box counted is its own.
        ui::Transcript::instance().clear();
        // Each failure gives the same empty string; the reason is found only in the box.
        EXPECT_EQ(readStringValue(c.subKey, c.value), "") << c.subKey << " " << c.value;
        EXPECT_EQ(boxes(), 1) << c.subKey << " " << c.value;
        EXPECT_TRUE(shown(kRegistryCaption, std::string("error] ") + c.systemText)) << ui::Transcript::instance().text();
    }
}

TEST_F(UIRegistry, ValueOf1023CharactersIsReadWhole)
{
    // 1023 characters and the closing zero make 1024; one more character is refused, as the
    // TooLong case shows.
    EXPECT_EQ(readStringValue(kPlotvikKey, "Fits"), CString('x', 1023));
    EXPECT_EQ(boxes(), 0);
}

TEST_F(UIRegistry, SecondOpenIsRefusedWithItsBoxAndTheFirstKeyStaysOpen)
{
    // The last argument turns the message boxes on.
    UI_Registry registry(HKEY_LOCAL_MACHINE, KEY_READ, TRUE);
    ASSERT_TRUE(registry.open(kPlotvikKey));
    EXPECT_FALSE(registry.open("SOFTWARE\\TORVEL"));
    EXPECT_EQ(boxes(), 1);
    EXPECT_TRUE(shown("Błąd otwarcia klucza", "] Przed otwarciem nowego klucza, zamknij klucz otwarty wczesniej"))
        << ui::Transcript::instance().text();
    // No icon on this box.
    EXPECT_EQ(ui::Transcript::instance().text().find("klucza\", "), std::string::npos);

    // The refused open did not disturb the first key, which can still be read and closed.
    EXPECT_EQ(registry.readString("Path"), "C:\\Program Files\\Plotvik");
    EXPECT_TRUE(registry.close());
    EXPECT_EQ(boxes(), 1);
}

TEST_F(UIRegistry, ClosedWrapperReadsNothingSilentlyAndCloseIfOpenDoesNothing)
{
    UI_Registry registry(HKEY_LOCAL_MACHINE, KEY_READ, TRUE);
    // Reading without an open key is silent even with boxes turned on, whereas close() without one
    // is reported.
    EXPECT_EQ(registry.readString("Path"), "");
    registry.closeIfOpen();
    EXPECT_EQ(boxes(), 0);

    ASSERT_TRUE(registry.open(kPlotvikKey));
    registry.closeIfOpen();
    // Closed now: a new key may be opened without a box.
    EXPECT_TRUE(registry.open(kPlotvikKey));
    registry.closeIfOpen();
    EXPECT_EQ(boxes(), 0);
}

TEST_F(UIRegistry, CloseWithoutAKeyReportsTheInvalidHandle)
{
    UI_Registry registry(HKEY_LOCAL_MACHINE, KEY_READ, TRUE);
    // closeIfOpen() is the call for a key that may not be open; close() takes it as an error.
    EXPECT_FALSE(registry.close());
    EXPECT_EQ(boxes(), 1);
    EXPECT_TRUE(shown(kRegistryCaption, "The handle is invalid.")) << ui::Transcript::instance().text();
}

TEST_F(UIRegistry, WithoutShowErrorsEveryFailureIsSilent)
{
    UI_Registry registry(HKEY_LOCAL_MACHINE, KEY_READ, FALSE);
    EXPECT_FALSE(registry.open("SOFTWARE\\TORVEL\\Missing"));
    // A failed open leaves the wrapper closed, so the same object can be used again.
    ASSERT_TRUE(registry.open(kPlotvikKey));
    // Refused because a key is already open, though it is the same key.
    EXPECT_FALSE(registry.open(kPlotvikKey));
    EXPECT_EQ(registry.readString("TooLong"), "");
    EXPECT_EQ(registry.readString("Missing"), "");
    EXPECT_TRUE(registry.close());
    // The key went with the call before, so this one fails, without a box.
    EXPECT_FALSE(registry.close());
    EXPECT_EQ(boxes(), 0);
}

TEST_F(UIRegistry, EmptyRegistryFileGivesOneBoxAndAnEmptyPath)
{
    // The file does not exist, and that counts as a registry without keys: the open fails in the
    // usual way, with one box.
    win::useRegistryFile(path + ".absent");
    EXPECT_EQ(readStringValue(kPlotvikKey, "Path"), "");
    EXPECT_EQ(boxes(), 1);
}

} // namespace
