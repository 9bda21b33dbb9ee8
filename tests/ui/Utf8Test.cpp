#include "ui/Utf8.h"

#include <gtest/gtest.h>

// Whatever goes in, what comes out is well-formed UTF-8: font machinery
// fed a broken sequence draws nothing from there on.

namespace {

const std::string kReplacement = "\xEF\xBF\xBD";

TEST(Utf8, EveryCodePointTakesItsLengthAndNonCharactersBecomeTheReplacement)
{
    struct Case {
        char32_t codePoint;
        std::string bytes;
    } cases[] = {
        {0x41, "A"},
        {0x7F, "\x7F"},                 // last of one byte
        {0x80, "\xC2\x80"},             // first of two
        {0xE9, "\xC3\xA9"},
        {0x7FF, "\xDF\xBF"},            // last of two
        {0x800, "\xE0\xA0\x80"},        // first of three
        {0x2300, "\xE2\x8C\x80"},
        {0xD7FF, "\xED\x9F\xBF"},       // last before the surrogates
        {0xD800, kReplacement},         // surrogate halves are no characters
        {0xDFFF, kReplacement},
        {0xE000, "\xEE\x80\x80"},
        {0xFFFF, "\xEF\xBF\xBF"},
        {0x10000, "\xF0\x90\x80\x80"},  // first of four
        {0x1F600, "\xF0\x9F\x98\x80"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"}, // the last code point
        {0x110000, kReplacement},
        {0xFFFFFFFF, kReplacement},
    };
    for (const Case& c : cases) {
        std::string out;
        ui::appendUtf8(out, c.codePoint);
        EXPECT_EQ(c.bytes, out) << std::hex << static_cast<unsigned long>(c.codePoint);
    }
}

TEST(Utf8, WellFormedTextStaysAndEveryBrokenByteIsReplaced)
{
    struct Case {
        std::string in, out;
    } cases[] = {
        {"caf\xC3\xA9 \xE2\x8C\x80 \xF0\x9F\x98\x80", "caf\xC3\xA9 \xE2\x8C\x80 \xF0\x9F\x98\x80"},
        {"a\x80z", "a" + kReplacement + "z"},                         // stray continuation byte
        {"\xC3", kReplacement},                                       // cut short at the end
        {"\xE2\x8C" "z", kReplacement + kReplacement + "z"},          // cut short before a letter
        {"\xC0\xAF", kReplacement + kReplacement},                    // overlong "/"
        {"\xE0\x80\xAF", kReplacement + kReplacement + kReplacement}, // overlong three-byte form
        {"\xED\xA0\x80", kReplacement + kReplacement + kReplacement}, // an encoded surrogate
        {"\xF4\x90\x80\x80", kReplacement + kReplacement + kReplacement + kReplacement}, // beyond U+10FFFF
        {"\xFF\xFE", kReplacement + kReplacement},
    };
    for (const Case& c : cases) EXPECT_EQ(c.out, ui::validUtf8(c.in)) << c.in;
}

} // namespace
