#pragma once

#include <afx.h>

#include <string>

// A 3D point with an optional label and a flag that ends a run of points.
// Also serves as a plain 3-vector (directions), label and flag unused.
class Punkt {
public:
    Punkt() = default;
    Punkt(double x, double y, double z, LPCTSTR label = "");
    Punkt(const Punkt&) = default;
    Punkt(Punkt&&) noexcept = default;
    Punkt& operator=(const Punkt&) = default;
    Punkt& operator=(Punkt&&) noexcept = default;

    void setLabel(LPCTSTR text) { label = text; }
    // Sets the coordinates only; label and flag stay.
    void set(double newX, double newY, double newZ);
    int getBreakAfter() const { return breakAfter; }
    void setBreakAfter(int flag) { breakAfter = flag; }

    double length() const;
    // Makes a non-zero vector one unit long.
    void normalise();

    // x, y, z with four decimals and the label, each followed by separator
    // but the label; every "." of the result (the label's too) becomes
    // decimalMark.
    CString toText(LPCTSTR separator, LPCTSTR decimalMark) const;
    // The same text appended to out; byte for byte what the C library's
    // "%.4f" gives, without its locale-bound formatting. With keepDigits,
    // a coordinate whose four-decimal text does not read back as its value
    // is written with the shortest text that does (1e-05, 0.12345), so that
    // a series file holds every point as it is.
    void appendText(std::string& out, LPCTSTR separator, LPCTSTR decimalMark, bool keepDigits = false) const;

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    CString label;
    // Nonzero: the last point of a run; a line through the points breaks after it.
    int breakAfter = 0;
};
