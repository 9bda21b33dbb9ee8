/*
 * Pins the behaviour of CString at its edges: positions outside the text, empty search texts, long
 * output and the end of tokenizing. Slicing clamps and searching reports -1, while GetAt throws by
 * pointer and the catcher deletes the exception. Where Replace works on the same string again,
 * later expectations depend on the earlier calls.
 */
#include "afx.h"

#include <gtest/gtest.h>

namespace {

TEST(CString, MidLeftRightClampPositionsLikeTheFramework)
{
    const CString text("abcdef");
    struct Case {
        CString got;
        const char* expected;
    };
    const Case cases[] = {
        {text.Mid(2), "cdef"},
        {text.Mid(2, 3), "cde"},
        {text.Mid(-3, 2), "ab"},  // a negative start counts from 0
        {text.Mid(4, 100), "ef"}, // the count stops at the end
        {text.Mid(6), ""},        // the first position past the end
        {text.Mid(99, 2), ""},
        {text.Mid(1, -1), ""},
        {text.Left(3), "abc"},
        {text.Left(-1), ""},
        {text.Left(99), "abcdef"},
        {text.Right(2), "ef"},
        {text.Right(99), "abcdef"},
        {text.Right(-2), ""},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expected);
}

TEST(CString, FindOutsideTheStringFindsNothing)
{
    const CString text("a,b,c");
    EXPECT_EQ(text.Find(','), 1);
    EXPECT_EQ(text.Find(',', 2), 3);
    EXPECT_EQ(text.Find(',', 4), -1);
    EXPECT_EQ(text.Find(',', -1), -1);
    EXPECT_EQ(text.Find(',', 99), -1);
    EXPECT_EQ(text.Find("b,c"), 2);
    EXPECT_EQ(text.Find("", 5), 5); // an empty text is found at the end too
    EXPECT_EQ(text.Find("x"), -1);
    EXPECT_EQ(text.ReverseFind(','), 3);
}

TEST(CString, ReplaceCountsAndDoesNotRescanTheReplacement)
{
    CString text("1,5;2,5");
    EXPECT_EQ(text.Replace(",", "."), 2);
    EXPECT_EQ(text, "1.5;2.5");
    CString grow("aa");
    // Each original a is replaced once; scanning the inserted text again would never end.
    EXPECT_EQ(grow.Replace("a", "aa"), 2);
    EXPECT_EQ(grow, "aaaa");
    EXPECT_EQ(grow.Replace("", "x"), 0);
    // This runs on the aaaa left by the lines above, hence 4.
    EXPECT_EQ(grow.Replace('a', 'b'), 4);
}

TEST(CString, TrimTakesBlanksOrTheGivenCharacters)
{
    CString blanks(" \t x y \n");
    EXPECT_EQ(blanks.Trim(), "x y");
    CString zeros("00120");
    EXPECT_EQ(zeros.TrimLeft('0'), "120");
    CString mixed(";,a;b,;");
    // Trimming stops on each side at the first character outside the set, so the inner semicolon
    // stays.
    EXPECT_EQ(mixed.Trim(";,"), "a;b");
}

TEST(CString, FormatWritesAnyLength)
{
    CString text;
    text.Format("%s = %.3f", "Sum of area", 12.5);
    EXPECT_EQ(text, "Sum of area = 12.500");
    // The star takes the width from the arguments, giving 1999 zeros and a 7.
    text.Format("%0*d", 2000, 7);
    EXPECT_EQ(text.GetLength(), 2000);
    EXPECT_EQ(text.Right(2), "07");
}

TEST(CString, TokenizeSkipsRunsOfDelimitersAndEndsWithMinusOne)
{
    const CString text(";;1;2,5;;3;");
    int position = 0;
    std::vector<std::string> tokens;
    // The position carries the state between calls and becomes -1 when no token is left. It is
    // tested before the push, so the empty result of that last call is not stored.
    for (CString token = text.Tokenize(";", position); position != -1; token = text.Tokenize(";", position))
        tokens.push_back(token.str());
    EXPECT_EQ(tokens, (std::vector<std::string>{"1", "2,5", "3"}));

    int past = 99;
    EXPECT_EQ(text.Tokenize(";", past), "");
    EXPECT_EQ(past, -1);
}

TEST(CString, GetAtOutsideTheStringThrowsInvalidArgument)
{
    const CString text("ab");
    try {
        // Index 2 equals the length of the text, so it is the first invalid one.
        text.GetAt(2);
        FAIL() << "no exception";
    } catch (CInvalidArgException* e) {
        e->Delete();
    }
}

} // namespace
