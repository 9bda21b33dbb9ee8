#include "UI_Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

bool isTrimmed(char c)
{
    return c == ' ' || c == '\t' || c == '\n';
}

bool startsNumber(char c)
{
    return (c >= '0' && c <= '9') || c == '.' || c == ',' || c == '-';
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

void splitLines(std::string_view text, CStringArray& lines)
{
    forEachLine(text, [&lines](std::string_view line) { lines.Add(CString(line.data(), static_cast<int>(line.size()))); });
}

BOOL isNumberText(LPCTSTR text)
{
    return isNumberField(text ? std::string_view(text) : std::string_view()) ? TRUE : FALSE;
}

bool isNumberField(std::string_view text)
{
    return text.empty() || startsNumber(text.front());
}

BOOL readInt(LPCTSTR text, int& value)
{
    if (!isNumberText(text)) return FALSE;
    value = std::atoi(text ? text : "");
    return TRUE;
}

BOOL readDouble(LPCTSTR text, double& value)
{
    return readDoubleField(text ? std::string_view(text) : std::string_view(), value);
}

namespace {

bool readPlainDecimal(std::string_view text, double& value)
{
    const char* const end = text.data() + text.size();
    double read = 0.0;
    if (scanPlainDecimal(text.data(), end, read) != end) return false;
    value = read;
    return true;
}

} // namespace

BOOL readDoubleField(std::string_view text, double& value)
{
    if (!isNumberField(text)) return FALSE;
    if (readPlainDecimal(text, value)) return TRUE;
    // The value is the C library's atof of the text with "," read as ".".
    // Series files hold a million such numbers, so a plain decimal number is
    // converted directly, which gives the same correctly rounded value; the
    // rest (hexadecimal, out of range, long texts) goes to atof itself.
    char number[64] = {};
    if (text.size() < sizeof number) {
        for (std::size_t i = 0; i < text.size(); ++i) number[i] = text[i] == ',' ? '.' : text[i];
        const char* last = number + text.size();
        double converted = 0.0;
        auto [end, error] = std::from_chars(number, last, converted);
        if (error == std::errc() && (end == last || (*end != 'x' && *end != 'X'))) {
            value = converted;
            return TRUE;
        }
    }
    std::string slow(text);
    for (char& c : slow) {
        if (c == ',') c = '.';
    }
    value = std::atof(slow.c_str());
    return TRUE;
}

namespace {

bool isHexadecimal(std::string_view text)
{
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    return text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
}

} // namespace

bool readCoordinateField(std::string_view text, double& value)
{
    // A plain decimal number is finite and not hexadecimal.
    if (readPlainDecimal(text, value)) return true;
    double read = 0.0;
    if (!readDoubleField(text, read) || isHexadecimal(text) || !std::isfinite(read)) return false;
    value = read;
    return true;
}

BOOL readCoordinate(LPCTSTR text, double& value)
{
    return readCoordinateField(text ? std::string_view(text) : std::string_view(), value) ? TRUE : FALSE;
}

void appendFixed(std::string& out, double value, int decimals)
{
    decimals = std::clamp(decimals, 0, 17);
    // The usual number (below 2^31 once scaled, up to eight decimals) is
    // scaled and rounded as a whole number. The product is within 2^-23 of
    // the exact one, so only a value that lies within 1e-6 of a tie could
    // round otherwise than the C library, which rounds the exact binary
    // value: those, and everything else, take the exact formatting.
    static constexpr double kScales[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
    if (decimals <= 8) {
        const double scaled = std::fabs(value) * kScales[decimals];
        if (scaled < 2147483648.0) {
            const double whole = std::floor(scaled);
            const double fraction = scaled - whole;
            if (std::fabs(fraction - 0.5) > 1e-6) {
                auto units = static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
                char digits[32];
                char* end = digits + sizeof digits;
                char* p = end;
                for (int i = 0; i < decimals; ++i, units /= 10) *--p = static_cast<char>('0' + units % 10);
                if (decimals > 0) *--p = '.';
                do {
                    *--p = static_cast<char>('0' + units % 10);
                    units /= 10;
                } while (units != 0);
                if (std::signbit(value)) *--p = '-';
                out.append(p, end);
                return;
            }
        }
    }
    // Big enough for any double: 1e308 has 309 digits before the point.
    char buffer[400];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (error != std::errc()) {
        int length = std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
        end = buffer + std::clamp(length, 0, static_cast<int>(sizeof buffer) - 1);
    }
    out.append(buffer, end);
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
