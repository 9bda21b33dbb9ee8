#include "UI_Text.h"

#include <charconv>
#include <cstdlib>
#include <cstring>

namespace {

bool isTrimmed(char c)
{
    return c == ' ' || c == '\t' || c == '\n';
}

} // namespace

void split(LPCTSTR text, LPCTSTR separators, CStringArray& parts, BOOL trim)
{
    parts.RemoveAll();
    if (text == nullptr) return;
    const char* cut = (separators != nullptr) ? separators : "";
    const char* p = text;
    while (*p != '\0') {
        std::size_t skip = *cut ? std::strspn(p, cut) : 0;
        p += skip;
        if (*p == '\0') break;
        std::size_t length = *cut ? std::strcspn(p, cut) : std::strlen(p);
        const char* first = p;
        const char* last = p + length;
        p = last;
        if (trim) {
            while (first < last && isTrimmed(*first)) ++first;
            while (last > first && isTrimmed(last[-1])) --last;
        }
        // Filled in place: the array keeps its strings' room from line to line.
        INT_PTR index = parts.GetSize();
        parts.SetSize(index + 1);
        parts.ElementAt(index) = CString(first, static_cast<int>(last - first));
    }
}

BOOL isNumberText(LPCTSTR text)
{
    if (text == nullptr || *text == '\0') return TRUE;
    return std::strchr("0123456789.,-", *text) != nullptr ? TRUE : FALSE;
}

BOOL readInt(LPCTSTR text, int& value)
{
    if (!isNumberText(text)) return FALSE;
    value = std::atoi(text ? text : "");
    return TRUE;
}

BOOL readDouble(LPCTSTR text, double& value)
{
    if (!isNumberText(text)) return FALSE;
    // The value is the C library's atof of the text with "," read as ".".
    // Series files hold a million such numbers, so a plain decimal number is
    // converted directly, which gives the same correctly rounded value; the
    // rest (hexadecimal, out of range, long texts) goes to atof itself.
    char number[64];
    std::size_t length = std::strlen(text);
    if (length < sizeof number) {
        for (std::size_t i = 0; i < length; ++i) number[i] = text[i] == ',' ? '.' : text[i];
        double converted = 0.0;
        auto [end, error] = std::from_chars(number, number + length, converted);
        if (error == std::errc() && (end == number + length || (*end != 'x' && *end != 'X'))) {
            value = converted;
            return TRUE;
        }
    }
    CString slow = text;
    slow.Replace(',', '.');
    value = std::atof(slow);
    return TRUE;
}

BOOL equals(LPCTSTR a, LPCTSTR b)
{
    return std::strcmp(a ? a : "", b ? b : "") == 0 ? TRUE : FALSE;
}

CString join(const CStringArray& parts, LPCTSTR separator)
{
    CString joined;
    for (INT_PTR i = 0; i < parts.GetSize(); ++i) {
        if (i > 0) joined += separator;
        joined += parts[i];
    }
    return joined;
}

CString loadText(UINT id)
{
    CString text;
    text.LoadString(id);
    return text;
}
