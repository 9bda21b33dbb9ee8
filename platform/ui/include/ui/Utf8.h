#pragma once

// Texts of the drawing are UTF-8. The readers that build them from other
// forms (escapes of DXF files, codes of multi-line text) and the painter
// that hands them to the font machinery share these two functions, so that
// no invalid sequence can come out of one of them.

#include <string>
#include <string_view>

namespace ui {

// U+FFFD, what stands for a character that cannot be had.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Appends the code point as UTF-8, in one to four bytes. A surrogate half
// (U+D800 to U+DFFF) or a number beyond U+10FFFF is no character and is
// appended as the replacement character.
void appendUtf8(std::string& out, char32_t codePoint);

// The text with every byte that does not begin a well-formed sequence
// (a stray continuation byte, a sequence cut short, an overlong form, an
// encoded surrogate) replaced by the replacement character.
std::string validUtf8(std::string_view text);

// The text behind a leading UTF-8 byte-order mark (EF BB BF), which
// editors and spreadsheets put in front of a file; the text itself when it
// has none.
std::string_view withoutByteOrderMark(std::string_view text);

} // namespace ui
