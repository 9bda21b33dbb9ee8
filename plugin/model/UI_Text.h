#pragma once

// Text helpers shared by the settings text, the series files, the settings
// tree and the point list: splitting at separator characters, the numeric
// reading rule, joining, and the module's string table.

#include <afxcoll.h>

#include <string>
#include <string_view>

// Clears parts, then appends every maximal run of characters of text that
// holds none of the characters of separators. Runs of separators are one
// boundary and leading or trailing separators give nothing, so no part is
// empty. With trim, blanks, tabs and line feeds are cut from both ends of
// each part. With no separator characters at all the whole text is one part.
void split(LPCTSTR text, LPCTSTR separators, CStringArray& parts, BOOL trim = FALSE);

// Hands every line of text to eachLine, without its line break: a line
// ends at "\n" and a "\r" right before it belongs to the break. A text
// ending with a break gives no extra empty line; an empty line inside
// gives an empty one.
template <class EachLine> void forEachLine(std::string_view text, EachLine eachLine)
{
    std::size_t position = 0;
    while (position < text.size()) {
        std::size_t end = text.find('\n', position);
        std::string_view line = text.substr(position, end == std::string_view::npos ? end : end - position);
        position = end == std::string_view::npos ? text.size() : end + 1;
        if (end != std::string_view::npos && !line.empty() && line.back() == '\r') line.remove_suffix(1);
        eachLine(line);
    }
}

// Appends every line of text, as forEachLine gives them, to lines.
void splitLines(std::string_view text, CStringArray& lines);

// The numeric reading rule: a text reads as a number when it is empty or its
// first character is one of "0123456789.,-". Only that character is looked at.
BOOL isNumberText(LPCTSTR text);
// The same rule for a field that is not a C string.
bool isNumberField(std::string_view text);

// When the text reads as a number, its leading integer (0 if none) goes to
// value; otherwise value stays and the result is FALSE.
BOOL readInt(LPCTSTR text, int& value);

// When the text reads as a number, its leading number, with "," taken as the
// decimal point, goes to value; otherwise value stays and the result is FALSE.
BOOL readDouble(LPCTSTR text, double& value);
// The same rule for a field that is not a C string (it may hold no "\0").
BOOL readDoubleField(std::string_view text, double& value);

// A coordinate as the series files and the point list read it: a text that
// reads as a number by the rule above, whose value is finite and which is
// not hexadecimal (the C library would read 0x1A as 26 and 0x1p3 as 8; no
// drafter writes those). FALSE leaves value as it was.
bool readCoordinateField(std::string_view text, double& value);
BOOL readCoordinate(LPCTSTR text, double& value);

// Appends value with the given decimals (0 to 17), byte for byte what the C
// library's "%.*f" gives, without its locale-bound formatting.
void appendFixed(std::string& out, double value, int decimals);

// Exact comparison: case and spaces count.
BOOL equals(LPCTSTR a, LPCTSTR b);

// The elements with separator between them, none after the last.
CString join(const CStringArray& parts, LPCTSTR separator);

// The text of the module's string table entry id; empty when there is none.
CString loadText(UINT id);
