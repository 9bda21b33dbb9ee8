/*
 * Checks the sizes and error codes of opening, querying and closing registry keys against a small
 * registry given as text. The fixture loads that text and opens the Test key before each test,
 * then closes the key and clears the registry. The size argument runs through most of the checks:
 * it takes the buffer's room in and brings the bytes needed out, so it is set again before a
 * buffer is reused.
 */
#include "ProcessState.h"
#include "win/RegistryFile.h"
#include "windows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A key with values at the edges of a 1024-byte buffer, and keys that
// refuse read or write access.
class RegistryQuery : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetProcessState();
        // With the closing zero, "Fits" takes 1023 + 1 = 1024 bytes and "TooLong" 1024 + 1 = 1025.
        win::useRegistryText("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Test]\n"
                            "\"Short\"=\"abc\"\n"
                            "\"Fits\"=\"" + std::string(1023, 'a') + "\"\n"
                            "\"TooLong\"=\"" + std::string(1024, 'b') + "\"\n"
                            "[HKEY_LOCAL_MACHINE\\SOFTWARE\\NoRead]\n"
                            "!deny=read\n"
                            "\"V\"=\"x\"\n"
                            "[HKEY_LOCAL_MACHINE\\SOFTWARE\\NoWrite]\n"
                            "!deny=write\n"
                            "\"V\"=\"y\"\n",
                            "test.reg");
        ASSERT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\Test", 0, KEY_READ, &key), ERROR_SUCCESS);
    }
    void TearDown() override
    {
        // TearDown also runs when SetUp stopped at its assertion, and then the key is still null.
        if (key) RegCloseKey(key);
        win::clearRegistry();
    }
    HKEY key = nullptr;
};

TEST_F(RegistryQuery, StringSizeCountsTheClosingZeroAndSmallBufferAsksForMore)
{
    DWORD type = 0, size = 0;
    // No buffer: only the size is asked for.
    ASSERT_EQ(RegQueryValueEx(key, "Short", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_SZ);
    EXPECT_EQ(size, 4u);

    // One byte short of the closing zero: more data, and the size needed.
    char buffer[4] = {'x', 'x', 'x', 'x'};
    // Claims less room than the array has: "abc" and its zero need 4 bytes.
    size = 3;
    EXPECT_EQ(RegQueryValueEx(key, "Short", nullptr, nullptr, reinterpret_cast<BYTE*>(buffer), &size), ERROR_MORE_DATA);
    EXPECT_EQ(size, 4u);
    size = 4;
    ASSERT_EQ(RegQueryValueEx(key, "Short", nullptr, nullptr, reinterpret_cast<BYTE*>(buffer), &size), ERROR_SUCCESS);
    EXPECT_STREQ(buffer, "abc");
}

TEST_F(RegistryQuery, ValuesAtTheEdgeOfAKilobyteBuffer)
{
    std::vector<BYTE> buffer(1024);
    DWORD size = 1024;
    ASSERT_EQ(RegQueryValueEx(key, "Fits", nullptr, nullptr, buffer.data(), &size), ERROR_SUCCESS);
    EXPECT_EQ(size, 1024u); // 1023 characters and the zero
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer.data())), std::string(1023, 'a'));

    // One byte too little for "TooLong", so the call fails and size comes back as 1025.
    size = 1024;
    EXPECT_EQ(RegQueryValueEx(key, "TooLong", nullptr, nullptr, buffer.data(), &size), ERROR_MORE_DATA);
    EXPECT_EQ(size, 1025u);
}

TEST_F(RegistryQuery, ErrorCodesOfOpenQueryAndClose)
{
    HKEY other = nullptr;
    DWORD size = 16;
    BYTE data[16];
    EXPECT_EQ(RegQueryValueEx(key, "Missing", nullptr, nullptr, data, &size), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\Absent", 0, KEY_READ, &other), ERROR_FILE_NOT_FOUND);
    // The failed opens so far must not have put a handle here.
    EXPECT_EQ(other, nullptr);
    // A leading backslash is not skipped: the key exists, but not under this spelling.
    EXPECT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "\\SOFTWARE\\Test", 0, KEY_READ, &other), ERROR_FILE_NOT_FOUND);

    // Denied access is refused at opening; other access to the same key is not.
    EXPECT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\NoRead", 0, KEY_READ, &other), ERROR_ACCESS_DENIED);
    // KEY_ALL_ACCESS includes the write rights, so denying these alone refuses the whole request.
    EXPECT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\NoWrite", 0, KEY_ALL_ACCESS, &other), ERROR_ACCESS_DENIED);
    ASSERT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\NoWrite", 0, KEY_READ, &other), ERROR_SUCCESS);
    RegCloseKey(other);

    // A handle opened for writing only cannot read.
    ASSERT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\NoRead", 0, KEY_WRITE, &other), ERROR_SUCCESS);
    size = 16;
    // The right is checked against the access the handle was opened with, even though the value
    // exists.
    EXPECT_EQ(RegQueryValueEx(other, "V", nullptr, nullptr, data, &size), ERROR_ACCESS_DENIED);

    // Keys open below an open key, and a closed handle is invalid.
    EXPECT_EQ(RegCloseKey(other), ERROR_SUCCESS);
    // The variable still holds the old handle value after the close, which is what this call and
    // the query below rely on.
    EXPECT_EQ(RegCloseKey(other), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegCloseKey(nullptr), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegQueryValueEx(other, "V", nullptr, nullptr, data, &size), ERROR_INVALID_HANDLE);
    HKEY software = nullptr;
    // SOFTWARE has no line of its own in the text; it exists as the parent of the listed keys.
    ASSERT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE", 0, KEY_READ, &software), ERROR_SUCCESS);
    ASSERT_EQ(RegOpenKeyEx(software, "Test", 0, KEY_READ, &other), ERROR_SUCCESS);
    RegCloseKey(other);
    RegCloseKey(software);
    // A predefined root is not opened by the caller, yet closing it succeeds.
    EXPECT_EQ(RegCloseKey(HKEY_LOCAL_MACHINE), ERROR_SUCCESS);
}

TEST_F(RegistryQuery, HandleOutlivesAReplacedRegistry)
{
    // The key opened in SetUp stays open while the registry under it is exchanged.
    win::useRegistryText("", "empty.reg");
    DWORD size = 16;
    BYTE data[16];
    // The handle is still known, so the error tells of a deleted key, not of an invalid handle.
    // TearDown closes it afterwards.
    EXPECT_EQ(RegQueryValueEx(key, "Short", nullptr, nullptr, data, &size), ERROR_KEY_DELETED);
}

} // namespace
