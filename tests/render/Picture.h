#pragma once

// A picture read back from its PNG file, pixel by pixel.

#include "render/RenderDrawing.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

class Picture {
public:
    explicit Picture(const std::string& path) : surface_(cairo_image_surface_create_from_png(path.c_str()))
    {
        EXPECT_EQ(CAIRO_STATUS_SUCCESS, cairo_surface_status(surface_)) << path;
        cairo_surface_flush(surface_);
    }
    ~Picture() { cairo_surface_destroy(surface_); }
    int width() const { return cairo_image_surface_get_width(surface_); }
    int height() const { return cairo_image_surface_get_height(surface_); }
    // Red, green and blue of a pixel, 0..255 each.
    void rgb(int x, int y, int& r, int& g, int& b) const
    {
        auto* row = cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
        std::uint32_t pixel = reinterpret_cast<const std::uint32_t*>(row)[x];
        r = (pixel >> 16) & 0xFF;
        g = (pixel >> 8) & 0xFF;
        b = pixel & 0xFF;
    }
    bool inked(int x, int y) const
    {
        int r, g, b;
        rgb(x, y, r, g, b);
        return r + g + b < 3 * 200;
    }
    // Inked pixels in a box of the page (inclusive corners).
    int ink(int x0, int y0, int x1, int y1) const
    {
        int count = 0;
        for (int y = std::max(0, y0); y <= std::min(height() - 1, y1); ++y)
            for (int x = std::max(0, x0); x <= std::min(width() - 1, x1); ++x) count += inked(x, y) ? 1 : 0;
        return count;
    }

private:
    cairo_surface_t* surface_;
};

// Inked pixels of the picture in a box of the drawing, from its lower left
// corner (x0, y0) to its upper right (x1, y1).
inline int inkIn(const Picture& picture, const render::PageMapping& map, double x0, double y0, double x1, double y1)
{
    return picture.ink(static_cast<int>(map.pageX(x0)), static_cast<int>(map.pageY(y1)), static_cast<int>(map.pageX(x1)),
                       static_cast<int>(map.pageY(y0)));
}
