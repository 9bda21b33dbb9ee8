/*
 * Scales the palette's bytes to fractions, so 255 becomes 1.0.
 */
#include "AciPalette.h"

#include "dbcolor.h"

namespace render {

Rgb aciColor(int index)
{
    // Out-of-range indexes stop here, so the 16-bit cast cannot wrap.
    if (index <= 0 || index == 7 || index >= 256) return {0.0, 0.0, 0.0};
    std::uint8_t r = 0, g = 0, b = 0;
    ZcCmEntityColor::lookUpRGB(static_cast<std::uint16_t>(index), r, g, b);
    return {r / 255.0, g / 255.0, b / 255.0};
}

} // namespace render
