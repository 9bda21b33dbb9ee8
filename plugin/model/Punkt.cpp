#include "Punkt.h"

#include <cmath>
#include <algorithm>
#include <charconv>
#include <cstdio>

Punkt::Punkt(double x, double y, double z, LPCTSTR label) : x(x), y(y), z(z), label(label)
{
}

void Punkt::set(double newX, double newY, double newZ)
{
    x = newX;
    y = newY;
    z = newZ;
}

double Punkt::length() const
{
    return std::sqrt(x * x + y * y + z * z);
}

void Punkt::normalise()
{
    double l = length();
    x /= l;
    y /= l;
    z /= l;
}

namespace {

// Series files of a million points are written line by line: each number
// goes through a buffer of the thread, big enough for any double with four
// decimals (1e308 has 309 digits before the point).
void appendFixed4(std::string& out, double value)
{
    char buffer[400];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 4);
    if (error != std::errc()) {
        // Cannot happen with this buffer; the C library's text stays the reference.
        int length = std::snprintf(buffer, sizeof buffer, "%.4f", value);
        end = buffer + std::min<int>(std::max(length, 0), static_cast<int>(sizeof buffer) - 1);
    }
    out.append(buffer, end);
}

} // namespace

void Punkt::appendText(std::string& out, LPCTSTR separator, LPCTSTR decimalMark) const
{
    const char* cut = separator ? separator : "";
    const char* mark = decimalMark ? decimalMark : "";
    const std::size_t start = out.size();
    appendFixed4(out, x);
    out += cut;
    appendFixed4(out, y);
    out += cut;
    appendFixed4(out, z);
    out += cut;
    out += label.GetString();
    if (mark[0] == '.' && mark[1] == '\0') return;
    if (mark[0] != '\0' && mark[1] == '\0') {
        for (std::size_t i = start; i < out.size(); ++i) {
            if (out[i] == '.') out[i] = mark[0];
        }
        return;
    }
    // A decimal mark of other than one character: every "." is replaced.
    std::string line = out.substr(start);
    out.resize(start);
    for (char c : line) {
        if (c == '.') {
            out += mark;
        } else {
            out += c;
        }
    }
}

CString Punkt::toText(LPCTSTR separator, LPCTSTR decimalMark) const
{
    std::string text;
    appendText(text, separator, decimalMark);
    return CString(text.c_str());
}
