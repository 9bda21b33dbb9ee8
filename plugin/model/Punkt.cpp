/*
 * Keeps a point's coordinates inline and its label and break flag in a Rare record that exists
 * only while one of them is set. The setters create the record through rareOne and give it back
 * through dropIfPlain, and a copied point gets a record of its own. The text form writes each
 * coordinate with appendCoordinate, then swaps the decimal mark over the finished line.
 */
#include "Punkt.h"

#include "UI_Text.h"

#include <charconv>
#include <cmath>

Punkt::Punkt(double x, double y, double z, LPCTSTR label) : x(x), y(y), z(z)
{
    setLabel(label);
}

Punkt::Punkt(const Punkt& other)
    : x(other.x), y(other.y), z(other.z), rare(other.rare ? std::make_unique<Rare>(*other.rare) : nullptr)
{
}

Punkt& Punkt::operator=(const Punkt& other)
{
    if (this == &other) return *this;
    x = other.x;
    y = other.y;
    z = other.z;
    // The records stay separate: ours is dropped, overwritten in place without a new allocation,
    // or created.
    if (!other.rare) rare.reset();
    else if (rare) *rare = *other.rare;
    else rare = std::make_unique<Rare>(*other.rare);
    return *this;
}

const CString& Punkt::label() const
{
    // Shared by the points without a record, so that a reference can be returned for them too.
    static const CString none;
    return rare ? rare->label : none;
}

void Punkt::setLabel(LPCTSTR text)
{
    if (text == nullptr || text[0] == '\0') {
        if (rare) rare->label.Empty();
        dropIfPlain();
        return;
    }
    rareOne().label = text;
}

void Punkt::setLabel(const CString& text)
{
    if (text.IsEmpty()) return setLabel(LPCTSTR(nullptr));
    rareOne().label = text;
}

void Punkt::setBreakAfter(int flag)
{
    // Clearing a flag that was never set must not allocate a record just to free it again.
    if (flag == 0 && !rare) return;
    rareOne().breakAfter = flag;
    dropIfPlain();
}

Punkt::Rare& Punkt::rareOne()
{
    if (!rare) rare = std::make_unique<Rare>();
    return *rare;
}

void Punkt::dropIfPlain()
{
    if (rare && rare->breakAfter == 0 && rare->label.IsEmpty()) rare.reset();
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
    // Taken once, because dividing x already changes what length() would return for y and z.
    double l = length();
    x /= l;
    y /= l;
    z /= l;
}

namespace {

// "%.4f" of the value, or, when that text reads as another number, the
// shortest text that reads as the value itself.
void appendCoordinate(std::string& out, double value, bool keepDigits)
{
    const std::size_t start = out.size();
    appendFixed(out, value, 4);
    if (!keepDigits || !std::isfinite(value)) return;
    double back = 0.0;
    const char* first = out.data() + start;
    const char* last = out.data() + out.size();
    // The usual text is read by the fast reader; what it does not take (more
    // than 15 figures) by the exact one.
    const char* end = scanPlainDecimal(first, last, back);
    if (end != last) end = std::from_chars(first, last, back).ptr;
    // 2.5 gives "2.5000", which reads back as 2.5 and stays; 1e-05 gives "0.0000", which reads as
    // 0, so the text is cut back to start and the shortest form written.
    if (end == last && back == value) return;
    out.resize(start);
    char shortest[32];
    const auto written = std::to_chars(shortest, shortest + sizeof shortest, value);
    out.append(shortest, written.ptr);
}

} // namespace

void Punkt::appendText(std::string& out, LPCTSTR separator, LPCTSTR decimalMark, bool keepDigits) const
{
    const char* cut = separator ? separator : "";
    const char* mark = decimalMark ? decimalMark : "";
    const std::size_t start = out.size();
    appendCoordinate(out, x, keepDigits);
    out += cut;
    appendCoordinate(out, y, keepDigits);
    out += cut;
    appendCoordinate(out, z, keepDigits);
    out += cut;
    if (rare) out += rare->label.GetString();
    if (mark[0] == '.' && mark[1] == '\0') return;
    if (mark[0] != '\0' && mark[1] == '\0') {
        // Begins at start, so text already in out is left alone; a "." in the separator changes
        // too.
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
