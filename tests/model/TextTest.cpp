// Splitting, the numeric reading rule, joining and looking up strings.

#include "UI_StringArray.h"
#include "UI_Text.h"

#include "ModelTestSupport.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

std::vector<std::string> parts(const char* text, const char* separators, BOOL trim = FALSE)
{
    CStringArray out;
    // split has to empty the array it is given; if it only added to it, this text would head every
    // list that the tests compare.
    out.Add("left over from before");
    split(text, separators, out, trim);
    std::vector<std::string> list;
    for (INT_PTR i = 0; i < out.GetSize(); ++i) list.push_back(out[i].str());
    return list;
}

using Parts = std::vector<std::string>;

TEST(Split, MaximalRunsWithoutSeparatorsNeverEmpty)
{
    EXPECT_EQ(parts("1;2;3", ";"), (Parts{"1", "2", "3"}));
    EXPECT_EQ(parts("1;;2", ";"), (Parts{"1", "2"})) << "a run of separators is one boundary";
    EXPECT_EQ(parts(";1;2;", ";"), (Parts{"1", "2"})) << "leading and trailing separators give nothing";
    EXPECT_EQ(parts("1,5;2", ";,"), (Parts{"1", "5", "2"})) << "every character of the separator text cuts";
    EXPECT_EQ(parts("1; 2", ";"), (Parts{"1", " 2"})) << "parts are not trimmed";
    // The cuts come first and give " 1 ", "\t2\n" and two blanks; trimming then leaves "1", "2"
    // and "". An empty part can therefore arise from trimming, but not from separators that stand
    // side by side.
    EXPECT_EQ(parts(" 1 ;\t2\n;  ", ";", TRUE), (Parts{"1", "2", ""})) << "trimmed, a blank part stays";
    EXPECT_EQ(parts("", ";"), Parts{});
    EXPECT_EQ(parts(";;;", ";"), Parts{});
    EXPECT_EQ(parts("Warstwa:a:b", ":"), (Parts{"Warstwa", "a", "b"}));
}

TEST(Split, NoSeparatorCharactersGiveTheWholeTextAsOnePart)
{
    // With nothing to cut at, the text is a single run. An empty text has no run at all and so
    // gives no part, with or without separators.
    EXPECT_EQ(parts("1;2 3", ""), (Parts{"1;2 3"}));
    EXPECT_EQ(parts(" 1;2 ", "", TRUE), (Parts{"1;2"}));
    EXPECT_EQ(parts("", ""), Parts{});
}

// For a text that is not a number the two values are not compared; the test then expects the
// readers to leave their output alone.
struct NumberCase {
    const char* text;
    bool isNumber;
    double asDouble; // when isNumber
    int asInt;       // when isNumber
};

TEST(NumericReading, OnlyTheFirstCharacterDecidesThenTheCLibraryReads)
{
    // A digit, "-", "." or "," in first place, or an empty text, makes a number; a blank, "+" or a
    // letter does not. What follows only decides how far the reading gets, so "12abc" is 12 and a
    // lone "-" is 0.
    const NumberCase cases[] = {
        {"12abc", true, 12, 12},
        {"-", true, 0, 0},
        {"1e3", true, 1000, 1},     // atoi stops at "e"
        {".5", true, 0.5, 0},
        {",5", true, 0.5, 0},       // "," is read as "."
        {"2,5", true, 2.5, 2},
        {"-3.75", true, -3.75, -3},
        {"1,5e2", true, 150, 1},
        {"0x1A", true, 26, 0},      // atof reads hexadecimal, atoi does not
        {"12x", true, 12, 12},
        {"1e-400", true, 0, 1},     // below the smallest double
        {"0.000000000000000000000000000000000000000000000000000000000000000000000025", true, 2.5e-71, 0},
        {"", true, 0, 0},           // empty reads, as 0
        {" 2", false, 0, 0},        // a leading blank is not a number
        {"+2", false, 0, 0},
        {"abc", false, 0, 0},
        {"x;y", false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        EXPECT_EQ(isNumberText(c.text) != FALSE, c.isNumber);
        // No case expects 99, so an output that was left alone cannot be mistaken for one that was
        // read as 0.
        double d = 99;
        int i = 99;
        EXPECT_EQ(readDouble(c.text, d) != FALSE, c.isNumber);
        EXPECT_EQ(readInt(c.text, i) != FALSE, c.isNumber);
        EXPECT_DOUBLE_EQ(d, c.isNumber ? c.asDouble : 99) << "a text that is not a number leaves the value";
        EXPECT_EQ(i, c.isNumber ? c.asInt : 99);
    }
}

// Series files hold millions of numbers, read and written without the C
// library; its strtod and "%.*f" stay the reference, to the bit and byte.
TEST(NumbersWithoutTheCLibrary, ReadToTheBitAsStrtod)
{
    std::mt19937_64 random(1215);
    for (int i = 0; i < 200000; ++i) {
        std::string text = (random() % 2) ? "-" : "";
        const int digits = 1 + static_cast<int>(random() % 17);
        // The point may fall on 0 or on the number of digits, and then no dot is written. Four
        // digits with the point at 2 give the form "12.34", with 0 or 4 the form "1234".
        const int point = static_cast<int>(random() % (digits + 1));
        for (int d = 0; d < digits; ++d) {
            if (d == point && d > 0) text += '.';
            text += static_cast<char>('0' + random() % 10);
        }
        double read = 99;
        ASSERT_TRUE(readDoubleField(text, read)) << text;
        const double expected = std::strtod(text.c_str(), nullptr);
        // Compared as bytes because == takes -0.0 and 0.0 as equal, and texts such as "-0" do
        // occur here.
        ASSERT_EQ(std::memcmp(&read, &expected, sizeof read), 0) << text << " read as " << read;
    }
}

TEST(NumbersWithoutTheCLibrary, WrittenToTheByteAsPrintf)
{
    std::mt19937_64 random(2026);
    // At no decimals 0.5 and 2.5 are exact ties, which go to the even neighbour, 0 and 2, under
    // the default rounding mode. 0.00005 only looks like a tie at four decimals, as no double
    // holds it exactly, so its stored value decides.
    std::vector<double> values = {0.0, -0.0, 0.5, 1.5, 2.5, -2.5, 0.125, 0.00005, 0.00015, 1.00005, 2147483.6475,
        214748.36475, 1e-9, -1e-9};
    for (int i = 0; i < 100000; ++i) {
        values.push_back(std::uniform_real_distribution<double>(-1e5, 1e5)(random));
        // Halves of the last decimal and their neighbours: the ties.
        const double tie = (static_cast<double>(random() % 2000000) - 1000000.0 + 0.5) / 10000.0;
        // The ties lie between -100 and 100, for example 0.5 / 10000 = 0.00005, half way between
        // 0.0000 and 0.0001. One step of a double beside such a value can change the last decimal
        // written.
        values.push_back(tie);
        values.push_back(std::nextafter(tie, 0.0));
        values.push_back(std::nextafter(tie, 1e9));
    }
    // Each value is written with every number of decimals from 0 to 10, so the ties made for four
    // decimals also run through the other lengths.
    for (int decimals = 0; decimals <= 10; ++decimals) {
        for (double v : values) {
            char expected[512];
            std::snprintf(expected, sizeof expected, "%.*f", decimals, v);
            std::string written;
            appendFixed(written, v, decimals);
            ASSERT_EQ(written, expected) << decimals << " decimals of " << v;
        }
    }
}

TEST(JoinAndEquals, ExactTexts)
{
    CStringArray list;
    EXPECT_EQ(join(list, "/"), "");
    list.Add("Tak");
    EXPECT_EQ(join(list, "/"), "Tak");
    list.Add("Nie");
    list.Add("");
    EXPECT_EQ(join(list, "/"), "Tak/Nie/") << "no separator after the last element, empty ones included";

    // Case and a trailing blank both count; nothing is folded or trimmed before comparing.
    EXPECT_TRUE(equals("Default", "Default"));
    EXPECT_FALSE(equals("Default", "default"));
    EXPECT_FALSE(equals("Default", "Default "));
}

TEST(StringArrayFind, FirstExactMatchOrMinusOne)
{
    // "DOT" is there twice, and the lower index, 1, is the answer.
    UI_StringArray names;
    names.Add("HIDDEN");
    names.Add("DOT");
    names.Add("DOT");
    EXPECT_EQ(names.find("DOT"), 1);
    EXPECT_EQ(names.find("dot"), -1);
    EXPECT_EQ(names.find(""), -1);
}

TEST(StringTable, TheModulesTextsByNumber)
{
    // These texts come from the resource module that the test environment loads before the first
    // test. An unknown id gives an empty text and no error.
    EXPECT_EQ(loadText(45045), "Error");
    EXPECT_EQ(loadText(45039), "Range");
    EXPECT_EQ(loadText(1), "") << "an id the table does not have";
}

} // namespace
