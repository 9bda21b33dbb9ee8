#pragma once

// The picture of a top-level window as the window system paints it, read
// pixel by pixel in the window's coordinates (its client area, no caption).

#include "win/Painting.h"

#include <cairo.h>

class WindowPixels {
public:
    explicit WindowPixels(HWND top)
    {
        const SIZE size = win::pictureSize(top, win::Frame::None);
        surface_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, size.cx, size.cy);
        cairo_t* cr = cairo_create(surface_);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        win::paintWindow(top, cr, win::Frame::None);
        cairo_destroy(cr);
        cairo_surface_flush(surface_);
    }
    ~WindowPixels() { cairo_surface_destroy(surface_); }
    WindowPixels(const WindowPixels&) = delete;
    WindowPixels& operator=(const WindowPixels&) = delete;

    int width() const { return cairo_image_surface_get_width(surface_); }
    int height() const { return cairo_image_surface_get_height(surface_); }
    COLORREF at(int x, int y) const
    {
        const unsigned char* row = cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
        const auto pixel = *reinterpret_cast<const std::uint32_t*>(row + 4 * x);
        return RGB(static_cast<BYTE>(pixel >> 16), static_cast<BYTE>(pixel >> 8), static_cast<BYTE>(pixel));
    }
    // Whether any pixel of the rectangle (right and bottom outside it) is not white.
    bool paintedIn(const RECT& r) const
    {
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                if (at(x, y) != RGB(255, 255, 255)) return true;
        return false;
    }

private:
    cairo_surface_t* surface_;
};
