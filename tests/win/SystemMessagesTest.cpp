/*
 * Checks the Windows calls for system error texts, local memory blocks and registered window
 * messages. systemText asks FormatMessage for a block with the text, copies it and gives the block
 * back through LocalFree, so the text tests exercise both calls. Failures are told by the return
 * value, with the reason in GetLastError, which must be read before another call changes it.
 */
#include "windows.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string systemText(DWORD code)
{
    LPTSTR message = nullptr;
    // With ALLOCATE_BUFFER the call stores the address of a new block through the buffer argument,
    // hence the cast of a pointer to the pointer.
    DWORD length = FormatMessage(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                 nullptr, code, MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT),
                                 reinterpret_cast<LPTSTR>(&message), 0, nullptr);
    // No block was handed out, so there is nothing to free, and the last error stays for the
    // caller to read.
    if (length == 0) return "<none>";
    // The copy must come before the block is freed.
    std::string text(message, length);
    EXPECT_EQ(LocalFree(message), nullptr);
    return text;
}

TEST(FormatMessage, RegistryErrorsHaveTheSystemsTexts)
{
    struct Case {
        DWORD code;
        const char* text;
    };
    const Case cases[] = {
        {ERROR_FILE_NOT_FOUND, "The system cannot find the file specified.\r\n"},
        {ERROR_ACCESS_DENIED, "Access is denied.\r\n"},
        {ERROR_INVALID_HANDLE, "The handle is invalid.\r\n"},
        {ERROR_MORE_DATA, "More data is available.\r\n"},
        {ERROR_SUCCESS, "The operation completed successfully.\r\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(systemText(c.code), c.text) << c.code;
}

TEST(FormatMessage, UnknownCodesAndShortBuffersFailWithTheReason)
{
    EXPECT_EQ(systemText(99999), "<none>");
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MR_MID_NOT_FOUND));

    char small[8];
    // The text has 17 characters and "\r\n", 19 in all, and needs 20 with the zero; 8 are too few.
    // The length returned below leaves the zero out.
    EXPECT_EQ(FormatMessage(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, ERROR_ACCESS_DENIED, 0, small, sizeof(small), nullptr), 0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    char big[64];
    EXPECT_EQ(FormatMessage(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, ERROR_ACCESS_DENIED, 0, big, sizeof(big), nullptr), 19u);
    EXPECT_STREQ(big, "Access is denied.\r\n");
}

TEST(LocalFree, RefusesWhatItDidNotHandOut)
{
    int notABlock = 0;
    // LocalFree gives back null on success and its own argument on failure.
    EXPECT_EQ(LocalFree(&notABlock), &notABlock);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    HLOCAL block = LocalAlloc(LPTR, 10);
    EXPECT_EQ(LocalFree(block), nullptr);
    EXPECT_EQ(LocalFree(block), block); // the second free is refused, not a corrupted heap
    EXPECT_EQ(LocalFree(nullptr), nullptr);
}

TEST(RegisterWindowMessage, SameNameSameIdWithoutCase)
{
    UINT first = RegisterWindowMessage("PV_TestMessage_One");
    UINT second = RegisterWindowMessage("PV_TestMessage_Two");
    // Registered messages have ids from 0xC000 to 0xFFFF; 0 means failure, as for the empty and
    // the null name below.
    EXPECT_GE(first, 0xC000u);
    EXPECT_LE(first, 0xFFFFu);
    EXPECT_NE(first, second);
    EXPECT_EQ(RegisterWindowMessage("pv_testmessage_one"), first);
    EXPECT_EQ(RegisterWindowMessage(""), 0u);
    EXPECT_EQ(RegisterWindowMessage(nullptr), 0u);
}

} // namespace
