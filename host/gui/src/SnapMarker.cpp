/*
 * Draws a snap marker and then its label at a pixel position. The switch only lays down a path,
 * and the one stroke after it draws whatever shape was built. Colour, line width and font are
 * changed between cairo_save and cairo_restore, so those settings don't reach the caller.
 */
#include "SnapMarker.h"

#include <cmath>

namespace gui {

namespace {

constexpr double kSize = 6.0; // half the marker's width, pixels

} // namespace

void paintSnapMarker(cairo_t* cr, double x, double y, snap::Mode mode)
{
    const double s = kSize;
    cairo_save(cr);
    cairo_set_line_width(cr, 2.0);
    cairo_set_source_rgb(cr, 0.95, 0.55, 0.0);
    switch (mode) {
    case snap::Endpoint: cairo_rectangle(cr, x - s, y - s, 2 * s, 2 * s); break;
    case snap::Midpoint:
        cairo_move_to(cr, x, y - s);
        cairo_line_to(cr, x + s, y + s);
        cairo_line_to(cr, x - s, y + s);
        cairo_close_path(cr);
        break;
    case snap::Center: cairo_arc(cr, x, y, s, 0, 2 * M_PI); break;
    case snap::Node:
        cairo_arc(cr, x, y, s, 0, 2 * M_PI);
        // move_to starts a new subpath, or a line would join the circle to the cross. With s = 6
        // the arms reach 4.2 each way, about 5.9 from the centre, just inside the circle.
        cairo_move_to(cr, x - s * 0.7, y - s * 0.7);
        cairo_line_to(cr, x + s * 0.7, y + s * 0.7);
        cairo_move_to(cr, x + s * 0.7, y - s * 0.7);
        cairo_line_to(cr, x - s * 0.7, y + s * 0.7);
        break;
    case snap::Quadrant:
        cairo_move_to(cr, x, y - s);
        cairo_line_to(cr, x + s, y);
        cairo_line_to(cr, x, y + s);
        cairo_line_to(cr, x - s, y);
        cairo_close_path(cr);
        break;
    case snap::Intersection:
        cairo_move_to(cr, x - s, y - s);
        cairo_line_to(cr, x + s, y + s);
        cairo_move_to(cr, x + s, y - s);
        cairo_line_to(cr, x - s, y + s);
        break;
    case snap::Insertion:
        cairo_rectangle(cr, x - s, y - s, s, s);
        cairo_rectangle(cr, x, y, s, s);
        break;
    case snap::Perpendicular:
        // An L with its corner at the lower left, then two lines that close a small square against
        // it, with one corner at the point itself.
        cairo_move_to(cr, x - s, y - s);
        cairo_line_to(cr, x - s, y + s);
        cairo_line_to(cr, x + s, y + s);
        cairo_move_to(cr, x - s, y);
        cairo_line_to(cr, x, y);
        cairo_line_to(cr, x, y + s);
        break;
    case snap::Nearest:
        // Top edge, diagonal, bottom edge; closing the path adds the other diagonal and makes an
        // hourglass.
        cairo_move_to(cr, x - s, y - s);
        cairo_line_to(cr, x + s, y - s);
        cairo_line_to(cr, x - s, y + s);
        cairo_line_to(cr, x + s, y + s);
        cairo_close_path(cr);
        break;
    }
    cairo_stroke(cr);

    // The tip: the mode's name on a pale label below and right of the marker.
    const char* label = snap::name(mode);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 12.0);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, label, &extents);
    const double tx = x + 2 * s + 4, ty = y + 2 * s + 4;
    cairo_rectangle(cr, tx - 3, ty - 3, extents.x_advance + 6, extents.height + 6);
    cairo_set_source_rgb(cr, 1.0, 1.0, 0.85);
    // Preserving keeps the rectangle as the current path, so the stroke below can outline it.
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.0);
    cairo_set_source_rgb(cr, 0.4, 0.4, 0.4);
    cairo_stroke(cr);
    // The bearing is negative for ink above the baseline: at -9 the baseline falls at ty + 9,
    // which puts the top of the text at ty.
    cairo_move_to(cr, tx, ty - extents.y_bearing);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    cairo_show_text(cr, label);
    cairo_restore(cr);
}

} // namespace gui
