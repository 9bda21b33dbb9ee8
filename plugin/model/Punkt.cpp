/*
 * Computes with a 3D point and turns it into text. Both text forms share one routine, which
 * formats the fields at the tail of a string and then swaps the decimal mark there.
 */
#include "Punkt.h"

#include "UI_Text.h"

#include <cmath>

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
    // The length is taken once, before x changes; taking it again between the divisions would mix
    // old and new coordinates.
    double l = length();
    x /= l;
    y /= l;
    z /= l;
}

void Punkt::appendText(std::string& out, LPCTSTR separator, LPCTSTR decimalMark) const
{
    const char* cut = separator ? separator : "";
    const char* mark = decimalMark ? decimalMark : "";
    // Text already in out, such as earlier lines, lies before start and keeps its points.
    const std::size_t start = out.size();
    appendFixed(out, x, 4);
    out += cut;
    appendFixed(out, y, 4);
    out += cut;
    appendFixed(out, z, 4);
    out += cut;
    out += label.GetString();
    if (mark[0] == '.' && mark[1] == '\0') return;
    // One character replaces one, so the swap is done in place: 1.5000 becomes 1,5000.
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
