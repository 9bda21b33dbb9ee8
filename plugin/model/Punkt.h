#pragma once

#include <afx.h>

#include <memory>
#include <string>

// A 3D point with an optional label and a flag that ends a run of points.
// Also serves as a plain 3-vector (directions), label and flag unused.
//
// Most points of a series have neither a label nor the flag, so both are
// held apart, only where present: a point is its three coordinates and one
// pointer (32 bytes), and a million points take 32 MB.
class Punkt {
public:
    Punkt() = default;
    Punkt(double x, double y, double z, LPCTSTR label = "");
    Punkt(const Punkt& other);
    Punkt(Punkt&&) noexcept = default;
    Punkt& operator=(const Punkt& other);
    Punkt& operator=(Punkt&&) noexcept = default;
    ~Punkt() = default;

    // The label; empty when the point has none.
    const CString& label() const;
    void setLabel(LPCTSTR text);
    void setLabel(const CString& text);
    // Sets the coordinates only; label and flag stay.
    void set(double newX, double newY, double newZ);
    int getBreakAfter() const { return rare ? rare->breakAfter : 0; }
    void setBreakAfter(int flag);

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

private:
    // What few points have: a label and the flag (nonzero: the last point
    // of a run; a line through the points breaks after it).
    struct Rare {
        CString label;
        int breakAfter = 0;
    };
    Rare& rareOne();
    // Gives the room back once the point has neither.
    void dropIfPlain();

    std::unique_ptr<Rare> rare;
};
