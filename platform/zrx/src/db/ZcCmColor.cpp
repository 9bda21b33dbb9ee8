#include "dbcolor.h"

#include <array>
#include <cmath>

namespace {

struct Rgb {
    std::uint8_t r, g, b;
};

// The 256-colour index palette. 1..9 are fixed; 10..249 are 24 hues in
// steps of 15 degrees, each in ten shades (full and half saturation at five
// brightness levels); 250..255 are greys.
std::array<Rgb, 256> buildPalette()
{
    std::array<Rgb, 256> p{};
    p[0] = {0, 0, 0};
    p[1] = {255, 0, 0};
    p[2] = {255, 255, 0};
    p[3] = {0, 255, 0};
    p[4] = {0, 255, 255};
    p[5] = {0, 0, 255};
    p[6] = {255, 0, 255};
    p[7] = {255, 255, 255};
    p[8] = {128, 128, 128};
    p[9] = {192, 192, 192};
    const double levels[5] = {1.0, 0.8, 0.6, 0.5, 0.3};
    for (int hue = 0; hue < 24; ++hue) {
        double h = hue * 15.0 / 60.0;
        int sector = static_cast<int>(h);
        double f = h - sector;
        double rgb[3];
        switch (sector % 6) {
        case 0: rgb[0] = 1; rgb[1] = f; rgb[2] = 0; break;
        case 1: rgb[0] = 1 - f; rgb[1] = 1; rgb[2] = 0; break;
        case 2: rgb[0] = 0; rgb[1] = 1; rgb[2] = f; break;
        case 3: rgb[0] = 0; rgb[1] = 1 - f; rgb[2] = 1; break;
        case 4: rgb[0] = f; rgb[1] = 0; rgb[2] = 1; break;
        default: rgb[0] = 1; rgb[1] = 0; rgb[2] = 1 - f; break;
        }
        for (int level = 0; level < 5; ++level) {
            double v = levels[level] * 255.0;
            Rgb full{}, half{};
            std::uint8_t* fc[3] = {&full.r, &full.g, &full.b};
            std::uint8_t* hc[3] = {&half.r, &half.g, &half.b};
            for (int c = 0; c < 3; ++c) {
                *fc[c] = static_cast<std::uint8_t>(std::lround(v * rgb[c]));
                // Half saturation: halfway between the colour and white of
                // the same brightness.
                *hc[c] = static_cast<std::uint8_t>(std::lround(v * (0.5 + 0.5 * rgb[c]) - 0.25));
            }
            p[10 + hue * 10 + level * 2] = full;
            p[11 + hue * 10 + level * 2] = half;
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

void ZcCmEntityColor::lookUpRGB(std::uint16_t index, std::uint8_t& red, std::uint8_t& green, std::uint8_t& blue)
{
    Rgb c = index >= 1 && index <= 255 ? palette()[index] : Rgb{0, 0, 0};
    red = c.r;
    green = c.g;
    blue = c.b;
}

std::uint16_t ZcCmEntityColor::lookUpACI(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    std::uint16_t best = 7;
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
    if (index > 256) return false;
    if (index == 256) {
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
    method_ = ZcCmEntityColor::kByColor;
    red_ = red;
    green_ = green;
    blue_ = blue;
}

std::uint8_t ZcCmColor::red() const { return isByACI() || isByColor() ? red_ : 0; }
std::uint8_t ZcCmColor::green() const { return isByACI() || isByColor() ? green_ : 0; }
std::uint8_t ZcCmColor::blue() const { return isByACI() || isByColor() ? blue_ : 0; }

bool ZcCmColor::operator==(const ZcCmColor& other) const
{
    if (method_ != other.method_) return false;
    if (isByACI()) return index_ == other.index_;
    if (isByColor()) return red_ == other.red_ && green_ == other.green_ && blue_ == other.blue_;
    return true;
}
