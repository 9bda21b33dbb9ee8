/*
 * Checks how registry text in the export form is parsed and then read back through the Windows
 * registry calls. The fixture writes a temporary file, useRegistryFile loads it, and readString
 * opens a key, queries one value and closes the key again. A load replaces the whole registry,
 * while a failed one throws an error with file and line and changes nothing. The useRegistryText
 * calls put in known contents first, so that a replaced registry can be told from a kept one.
 */
#include "ProcessState.h"
#include "win/RegistryFile.h"
#include "windows.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <string>

namespace {

// Reads a string value the way the plug-in does; "" with the error code on failure.
LONG readString(HKEY root, const char* subKey, const char* name, std::string& out)
{
    HKEY key = nullptr;
    LONG result = RegOpenKeyEx(root, subKey, 0, KEY_READ, &key);
    if (result != ERROR_SUCCESS) return result;
    char buffer[256] = {};
    // Goes in as the room in the buffer and comes back as the bytes of the value.
    DWORD size = sizeof(buffer);
    result = RegQueryValueEx(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(buffer), &size);
    // Closed before the result is looked at, so a failed query does not leave the key open.
    RegCloseKey(key);
    // On failure the caller's string keeps what it held, so a test that reuses one must check the
    // code first.
    if (result == ERROR_SUCCESS) out = buffer;
    return result;
}

class RegistryFile : public ::testing::Test {
protected:
    void SetUp() override { resetProcessState(); }
    // Removing a path that does not exist is no error, so tests that never write the file pass
    // here too. An empty folder is removed as well.
    void TearDown() override { std::filesystem::remove(path); }
    void write(const std::string& text)
    {
        // Binary mode keeps "\r\n" as given. The unnamed stream closes at the end of the
        // statement, so the text is on disk before the file is loaded.
        std::ofstream(path, std::ios::binary) << text;
    }
    // The process id keeps test runs side by side from sharing a file.
    std::string path = (std::filesystem::temp_directory_path() / ("pv_registry_" + std::to_string(::getpid()) + ".reg")).string();
};

TEST_F(RegistryFile, ExportFormReadsWithCommentsEscapesAndNamesWithoutCase)
{
    // Two levels of escapes: four backslashes here are two in the file and one in the value read.
    write("Windows Registry Editor Version 5.00\r\n"
          "# the build's install folder\r\n"
          "; another comment\r\n"
          "\r\n"
          "[HKEY_LOCAL_MACHINE\\SOFTWARE\\TORVEL\\Plotvik]\r\n"
          "\"Path\"=\"C:\\\\Program Files\\\\Plotvik\"\r\n"
          "\"Quoted\"=\"say \\\"hi\\\"\"\r\n"
          "@=\"default\"\r\n"
          "[HKCU\\Software\\Other]\r\n"
          "\"Count\"=dword:0000002a\r\n");
    win::useRegistryFile(path);

    std::string value;
    ASSERT_EQ(readString(HKEY_LOCAL_MACHINE, "software\\torvel\\PLOTVIK", "path", value), ERROR_SUCCESS);
    EXPECT_EQ(value, "C:\\Program Files\\Plotvik");
    ASSERT_EQ(readString(HKEY_LOCAL_MACHINE, "SOFTWARE\\TORVEL\\Plotvik", "Quoted", value), ERROR_SUCCESS);
    EXPECT_EQ(value, "say \"hi\"");
    // A null name asks for the key's default value, written as @ in the file.
    ASSERT_EQ(readString(HKEY_LOCAL_MACHINE, "SOFTWARE\\TORVEL\\Plotvik", nullptr, value), ERROR_SUCCESS);
    EXPECT_EQ(value, "default");
    // The keys on the way to a listed key exist too.
    EXPECT_EQ(readString(HKEY_LOCAL_MACHINE, "SOFTWARE\\TORVEL", "Path", value), ERROR_FILE_NOT_FOUND);

    HKEY key = nullptr;
    // The file says HKCU, the short form of this root.
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Other", 0, KEY_READ, &key), ERROR_SUCCESS);
    DWORD type = 0, number = 0, size = sizeof(number);
    ASSERT_EQ(RegQueryValueEx(key, "Count", nullptr, &type, reinterpret_cast<BYTE*>(&number), &size), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_DWORD);
    // The digits are hexadecimal: 0x2a is 2 * 16 + 10 = 42.
    EXPECT_EQ(number, 42u);
    EXPECT_EQ(size, 4u);
    RegCloseKey(key);
}

TEST_F(RegistryFile, MissingFileIsAnEmptyRegistry)
{
    // Without a value loaded first, the failing read below would not show that the absent file
    // emptied the registry.
    win::useRegistryText("[HKLM\\SOFTWARE\\A]\n\"V\"=\"x\"\n");
    win::useRegistryFile(path + ".absent");
    std::string value;
    EXPECT_EQ(readString(HKEY_LOCAL_MACHINE, "SOFTWARE\\A", "V", value), ERROR_FILE_NOT_FOUND);
}

TEST_F(RegistryFile, BadLinesNameTheFileAndLineAndLeaveTheRegistryAsItWas)
{
    struct Case {
        const char* text;
        int line;
        const char* expected;
    };
    const Case cases[] = {
        {"\"Path\"=\"x\"\n", 1, "a key line"},
        {"# c\n[HKLM\\SOFTWARE\n", 2, "a closing ]"},
        {"[HKEY_NOWHERE\\SOFTWARE]\n", 1, "a root key"},
        {"[HKLM\\SOFTWARE\\\\Plotvik]\n", 1, "a key name between the backslashes"},
        {"[HKLM\\A]\n\"Path\"=\"unterminated\n", 2, "a closing quote"},
        {"[HKLM\\A]\n\"Path\"=\"a\\tb\"\n", 2, "only \\\\ or \\\" as escapes"},
        {"[HKLM\\A]\n\"Path\" \"x\"\n", 2, "= after the value name"},
        {"[HKLM\\A]\n\"N\"=dword:123456789\n", 2, "1 to 8 hexadecimal digits"},
        {"[HKLM\\A]\n\"N\"=hex:01,02\n", 2, "a value \"text\" or dword:"},
        {"[HKLM\\A]\n\"N\"=\"x\" trailing\n", 2, "nothing after the closing quote"},
        {"[HKLM\\A]\n!deny=everything\n", 2, "!deny=read, !deny=write or !deny=all"},
        {"[HKLM\\A]\nPath=x\n", 2, "a key in brackets"},
    };
    for (const auto& c : cases) {
        // Loaded anew for each case, so that a case that lost the value cannot spoil the next.
        win::useRegistryText("[HKLM\\SOFTWARE\\Kept]\n\"V\"=\"still here\"\n");
        write(c.text);
        try {
            win::useRegistryFile(path);
            ADD_FAILURE() << "no error for: " << c.text;
        } catch (const std::runtime_error& e) {
            // The message must begin with this, for example the path followed by ":2: expected ".
            const std::string where = path + ":" + std::to_string(c.line) + ": expected ";
            EXPECT_EQ(std::string(e.what()).rfind(where, 0), 0u) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
        std::string value;
        // Several cases have a good key line before the bad one, so this also shows that lines
        // already read are not applied when a later one fails.
        EXPECT_EQ(readString(HKEY_LOCAL_MACHINE, "SOFTWARE\\Kept", "V", value), ERROR_SUCCESS) << c.text;
    }
}

TEST_F(RegistryFile, FolderInsteadOfFileIsReported)
{
    // The folder takes the very path the fixture would write to, and TearDown removes it.
    std::filesystem::create_directory(path);
    EXPECT_THROW(win::useRegistryFile(path), std::runtime_error);
}

} // namespace
