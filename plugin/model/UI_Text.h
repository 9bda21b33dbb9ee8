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

// The usual number of a series file, [-]digits[.digits] ("," or "." as the
// point) with 1 to 15 figures, read from first on: the end of the number,
// or nullptr when the text there is no such number (value then stays).
// The value is set whenever the result is not nullptr, also where the
// field goes on after the number ("-1" of "-1e400").
// When the number ends the field, it is the value readCoordinateField
// gives: the figures read as a whole number and one division by a power of
// ten, both exact doubles, so the one rounding of the division gives the
// correctly rounded value, as any exact reader.
inline const char* scanPlainDecimal(const char* first, const char* last, double& value)
{
    static constexpr double kPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13,
        1e14, 1e15};
    const char* p = first;
    const bool negative = p != last && *p == '-';
    if (negative) ++p;
    // Too many figures wrap the whole number around; it is not used then.
    unsigned long long digits = 0;
    const char* const wholeStart = p;
    for (; p != last && static_cast<unsigned char>(*p - '0') < 10; ++p)
        digits = digits * 10 + static_cast<unsigned long long>(*p - '0');
    long count = p - wholeStart;
    long decimals = 0;
    if (p != last && (*p == '.' || *p == ',')) {
        const char* const fractionStart = ++p;
        for (; p != last && static_cast<unsigned char>(*p - '0') < 10; ++p)
            digits = digits * 10 + static_cast<unsigned long long>(*p - '0');
        decimals = p - fractionStart;
        count += decimals;
    }
    if (count == 0 || count > 15) return nullptr;
    double magnitude = static_cast<double>(digits);
    if (decimals > 0) magnitude /= kPowers[decimals];
    value = negative ? -magnitude : magnitude;
    return p;
}

// Appends value with the given decimals (0 to 17), byte for byte what the C
// library's "%.*f" gives, without its locale-bound formatting.
void appendFixed(std::string& out, double value, int decimals);

// Exact comparison: case and spaces count.
BOOL equals(LPCTSTR a, LPCTSTR b);

// The elements with separator between them, none after the last.
CString join(const CStringArray& parts, LPCTSTR separator);

// The text of the module's string table entry id; empty when there is none.
CString loadText(UINT id);
