#include "Punkt.h"

#include <cmath>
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

CString Punkt::toText(LPCTSTR separator, LPCTSTR decimalMark) const
{
    // Series files of a million points are written line by line, so the
    // usual line is formatted once into a local buffer; only a line too long
    // for it (a long label) takes the general way.
    static const char* const format = "%.4f%s%.4f%s%.4f%s%s";
    CString text;
    char buffer[256];
    int length = std::snprintf(buffer, sizeof buffer, format, x, separator, y, separator, z, separator, label.GetString());
    if (length >= 0 && length < static_cast<int>(sizeof buffer)) {
        text = CString(buffer, length);
    } else {
        text.Format(format, x, separator, y, separator, z, separator, label.GetString());
    }
    text.Replace(".", decimalMark);
    return text;
}
