#pragma once

// The view most pictures of the render tests show: the 100 x 100 window
// from the origin on a square page, 600 pixels a side unless told (5.64
// pixels a unit there, after the margin).

#include "render/RenderDrawing.h"

inline render::RenderOptions squareWindow(int pixels = 600)
{
    render::RenderOptions options;
    options.width = pixels;
    options.height = pixels;
    options.view = render::Window{0, 0, 100, 100};
    return options;
}
