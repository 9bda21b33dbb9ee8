#pragma once

#include <cstdint>

namespace render {

struct Rgb {
    double r = 0.0, g = 0.0, b = 0.0; // 0..1
};

// The standard 256-colour index palette; 7 (white on a dark screen) is
// drawn black on paper, as are 0 and 256 (by block, by layer) when asked.
Rgb aciColor(int index);

} // namespace render
