/*
 * Converts between colour indexes and RGB through a palette built on first use, and keeps a colour
 * as by layer, by block, index or RGB. The method decides which fields count, so the accessors and
 * the comparison look at it first. Setting an index from 1 to 255 also stores the palette's
 * components, which lets them be read without another lookup.
 */
#include "dbcolor.h"

#include <array>
#include <cmath>

namespace {

struct Rgb {
    std::uint8_t r, g, b;
};

// The standard 256-colour index palette. 1..9 are fixed colours. 10..249
// are 24 hues, 15 degrees apart, each in five brightness levels (255, 204,
// 153, 127, 76), first at full saturation and then half way to grey (the
// other components at half the level); components are cut to whole
// numbers. 250..255 are greys.
std::array<Rgb, 256> buildPalette()
{
    std::array<Rgb, 256> p{};
    const Rgb fixed[10] = {{0, 0, 0},     {255, 0, 0},   {255, 255, 0},   {0, 255, 0},     {0, 255, 255},
                           {0, 0, 255},   {255, 0, 255}, {255, 255, 255}, {128, 128, 128}, {192, 192, 192}};
    for (int i = 0; i < 10; ++i) p[static_cast<std::size_t>(i)] = fixed[i];
    const int levels[5] = {255, 204, 153, 127, 76};
    for (int hue = 0; hue < 24; ++hue) {
        // Hue 5 gives h = 1.25, so sector 1 and f = 0.25, and the components become 0.75, 1 and 0.
        double h = hue / 4.0; // sixths of the colour circle
        int sector = static_cast<int>(h);
        double f = h - sector;
        double c[3];
        switch (sector) {
        case 0: c[0] = 1; c[1] = f; c[2] = 0; break;
        case 1: c[0] = 1 - f; c[1] = 1; c[2] = 0; break;
        case 2: c[0] = 0; c[1] = 1; c[2] = f; break;
        case 3: c[0] = 0; c[1] = 1 - f; c[2] = 1; break;
        case 4: c[0] = f; c[1] = 0; c[2] = 1; break;
        default: c[0] = 1; c[1] = 0; c[2] = 1 - f; break;
        }
        for (int level = 0; level < 5; ++level) {
            int v = levels[level];
            int half = v / 2;
            std::uint8_t full[3], pale[3];
            for (int k = 0; k < 3; ++k) {
                full[k] = static_cast<std::uint8_t>(std::floor(v * c[k]));
                // With v = 255 and a component of 0.25, full is 63.75 cut to 63, and pale is 127 +
                // 128 * 0.25 = 159.
                pale[k] = static_cast<std::uint8_t>(std::floor(half + (v - half) * c[k]));
            }
            // Full colours take the even indexes and pale ones the odd. Hue 23 at level 4 lands on
            // 248 and 249, just before the greys.
            p[static_cast<std::size_t>(10 + hue * 10 + level * 2)] = {full[0], full[1], full[2]};
            p[static_cast<std::size_t>(11 + hue * 10 + level * 2)] = {pale[0], pale[1], pale[2]};
        }
    }
    const std::uint8_t greys[6] = {51, 91, 132, 173, 214, 255};
    for (int i = 0; i < 6; ++i) p[250 + i] = {greys[i], greys[i], greys[i]};
    return p;
}

const std::array<Rgb, 256>& palette()
{
    static const std::array<Rgb, 256> p = buildPalette();
    return p;
}

} // namespace

// Index 0 and indexes above 255 give black, so the values for by block and by layer have no colour
// here.
void ZcCmEntityColor::lookUpRGB(std::uint16_t index, std::uint8_t& red, std::uint8_t& green, std::uint8_t& blue)
{
    Rgb c = index >= 1 && index <= 255 ? palette()[index] : Rgb{0, 0, 0};
    red = c.r;
    green = c.g;
    blue = c.b;
}

// Searches entries 1 to 255 for the smallest squared distance in RGB. The strict comparison keeps
// the lowest index among equals: white is both 7 and 255, and the result is 7.
std::uint16_t ZcCmEntityColor::lookUpACI(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    std::uint16_t best = 7;
    // A negative value marks that no entry has been compared yet, since real distances start at 0.
    long bestDistance = -1;
    for (std::uint16_t i = 1; i <= 255; ++i) {
        const Rgb& c = palette()[i];
        long dr = c.r - red, dg = c.g - green, db = c.b - blue;
        long d = dr * dr + dg * dg + db * db;
        if (bestDistance < 0 || d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

// Reports 256 for by layer and 0 for by block. An RGB colour has no index of its own, so each call
// searches the palette for the nearest.
std::uint16_t ZcCmColor::colorIndex() const
{
    switch (method_) {
    case ZcCmEntityColor::kByLayer: return 256;
    case ZcCmEntityColor::kByBlock: return 0;
    case ZcCmEntityColor::kByColor: return ZcCmEntityColor::lookUpACI(red_, green_, blue_);
    default: return index_;
    }
}

bool ZcCmColor::setColorIndex(std::uint16_t index)
{
    // An index above 256 is refused before anything changes.
    if (index > 256) return false;
    if (index == 256) {
        // The old components stay in the fields here and for by block, but red, green and blue
        // return 0 for both methods.
        method_ = ZcCmEntityColor::kByLayer;
    } else if (index == 0) {
        method_ = ZcCmEntityColor::kByBlock;
    } else {
        method_ = ZcCmEntityColor::kByACI;
        ZcCmEntityColor::lookUpRGB(index, red_, green_, blue_);
    }
    index_ = index;
    return true;
}

void ZcCmColor::setRGB(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    // index_ keeps its former value, which does no harm because colorIndex and the comparison use
    // the components for this method.
    method_ = ZcCmEntityColor::kByColor;
    red_ = red;
    green_ = green;
    blue_ = blue;
}

std::uint8_t ZcCmColor::red() const { return isByACI() || isByColor() ? red_ : 0; }
std::uint8_t ZcCmColor::green() const { return isByACI() || isByColor() ? green_ : 0; }
std::uint8_t ZcCmColor::blue() const { return isByACI() || isByColor() ? blue_ : 0; }

// Compares only the fields the method uses, so leftovers of earlier settings do not count. An
// index colour and an RGB colour with the same components are unequal, because their methods
// differ.
bool ZcCmColor::operator==(const ZcCmColor& other) const
{
    if (method_ != other.method_) return false;
    if (isByACI()) return index_ == other.index_;
    if (isByColor()) return red_ == other.red_ && green_ == other.green_ && blue_ == other.blue_;
    return true;
}
