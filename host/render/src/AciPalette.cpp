#include "AciPalette.h"

#include <array>
#include <cmath>

namespace render {

namespace {

struct Bytes {
    std::uint8_t r, g, b;
};

// 1..9 are fixed colours. 10..249 are 24 hues, 15 degrees apart, each in
// five brightness levels (255, 204, 153, 127, 76), first at full
// saturation and then half way to grey (the other components at half the
// level); components are cut to whole numbers. 250..255 are greys.
std::array<Bytes, 256> buildPalette()
{
    std::array<Bytes, 256> p{};
    const Bytes fixed[10] = {{0, 0, 0},     {255, 0, 0},   {255, 255, 0}, {0, 255, 0},     {0, 255, 255},
                             {0, 0, 255},   {255, 0, 255}, {255, 255, 255}, {128, 128, 128}, {192, 192, 192}};
    for (int i = 0; i < 10; ++i) p[static_cast<std::size_t>(i)] = fixed[i];
    const int levels[5] = {255, 204, 153, 127, 76};
    for (int hue = 0; hue < 24; ++hue) {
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
                pale[k] = static_cast<std::uint8_t>(std::floor(half + (v - half) * c[k]));
            }
            p[static_cast<std::size_t>(10 + hue * 10 + level * 2)] = {full[0], full[1], full[2]};
            p[static_cast<std::size_t>(11 + hue * 10 + level * 2)] = {pale[0], pale[1], pale[2]};
        }
    }
    const std::uint8_t greys[6] = {51, 91, 132, 173, 214, 255};
    for (int i = 0; i < 6; ++i) p[static_cast<std::size_t>(250 + i)] = {greys[i], greys[i], greys[i]};
    return p;
}

} // namespace

Rgb aciColor(int index)
{
    static const std::array<Bytes, 256> palette = buildPalette();
    if (index <= 0 || index == 7 || index >= 256) return {0.0, 0.0, 0.0};
    const Bytes& b = palette[static_cast<std::size_t>(index)];
    return {b.r / 255.0, b.g / 255.0, b.b / 255.0};
}

} // namespace render
