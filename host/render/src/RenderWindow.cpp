/*
 * Paints a window, given as a flat list of shapes in window coordinates, into an image and writes
 * it as a PNG. writeWindowPicture prepares the context with line width, font and white ground, and
 * drawShape relies on those settings for each shape, handing texts to drawText. Errors come back
 * as a message instead of an exception, and an empty string means success.
 */
#include "render/RenderWindow.h"

#include "FontCaches.h"
#include "ui/FileReplacement.h"

#include <cairo.h>

#include <memory>

namespace render {

namespace {

void source(cairo_t* cr, COLORREF c)
{
    cairo_set_source_rgb(cr, GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0);
}

// The text is cut off at its box. The save and restore around it keep that clip from reaching
// later drawing.
void drawText(cairo_t* cr, const mfc::Shape& s)
{
    cairo_save(cr);
    cairo_rectangle(cr, s.rect.left, s.rect.top, s.rect.right - s.rect.left, s.rect.bottom - s.rect.top);
    cairo_clip(cr);
    source(cr, s.colour);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, s.text.c_str(), &extents);
    double x = s.rect.left;
    // Centred by the advance of the text: 40 wide in a box from 10 to 110, it starts at 40. A text
    // wider than its box starts left of it and loses both ends to the clip.
    if (s.centred) x = (s.rect.left + s.rect.right - extents.x_advance) / 2.0;
    // The baseline a little below the middle of the box, as the dialog font sits.
    const double y = (s.rect.top + s.rect.bottom) / 2.0 + 4.0;
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, s.text.c_str());
    cairo_restore(cr);
}

void drawShape(cairo_t* cr, const mfc::Shape& s)
{
    const double w = s.rect.right - s.rect.left, h = s.rect.bottom - s.rect.top;
    switch (s.kind) {
    case mfc::Shape::Fill:
        source(cr, s.colour);
        cairo_rectangle(cr, s.rect.left, s.rect.top, w, h);
        cairo_fill(cr);
        break;
    case mfc::Shape::Frame:
        source(cr, s.colour);
        // The line runs through pixel centres just inside the box: from 10 to 20 it goes from 10.5
        // to 19.5 and covers the pixels 10 to 19. Without the half it would blur over two pixels.
        cairo_rectangle(cr, s.rect.left + 0.5, s.rect.top + 0.5, w - 1, h - 1);
        cairo_stroke(cr);
        break;
    case mfc::Shape::Line:
        source(cr, s.colour);
        cairo_move_to(cr, s.rect.left + 0.5, s.rect.top + 0.5);
        cairo_line_to(cr, s.rect.right + 0.5, s.rect.bottom + 0.5);
        cairo_stroke(cr);
        break;
    case mfc::Shape::Check:
        // The white box and grey border are drawn in either state; the shape's own colour is used
        // only for the tick.
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_rectangle(cr, s.rect.left, s.rect.top, w, h);
        cairo_fill(cr);
        source(cr, RGB(96, 96, 96));
        cairo_rectangle(cr, s.rect.left + 0.5, s.rect.top + 0.5, w - 1, h - 1);
        cairo_stroke(cr);
        if (s.on) {
            source(cr, s.colour);
            cairo_set_line_width(cr, 2);
            // The tick goes from the middle of the left side down to the bottom and up to the top
            // right corner, staying 3 units off the edges it approaches.
            cairo_move_to(cr, s.rect.left + 3, s.rect.top + h / 2);
            cairo_line_to(cr, s.rect.left + w / 2 - 1, s.rect.bottom - 3);
            cairo_line_to(cr, s.rect.right - 3, s.rect.top + 3);
            cairo_stroke(cr);
            cairo_set_line_width(cr, 1);
        }
        break;
    case mfc::Shape::Text: drawText(cr, s); break;
    }
}

// Hands cairo's bytes to the file and turns a failed write into a status that ends the PNG.
cairo_status_t toFile(void* closure, const unsigned char* data, unsigned int length)
{
    return static_cast<ui::FileReplacement*>(closure)->write(data, length) ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};

} // namespace

std::string writeWindowPicture(const mfc::WindowPicture& picture, const std::string& path)
{
    // The length is tested first, because size() - 4 would wrap around for a shorter path and
    // compare would throw. The case counts here: ".PNG" is refused.
    if (path.size() < 4 || path.compare(path.size() - 4, 4, ".png") != 0) return path + ": a snapshot is a .png file";
    if (picture.width < 1 || picture.height < 1 || picture.width > 20000 || picture.height > 20000)
        return path + ": the window has no size to show";
    releaseFontCachesAtExit();
    std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, picture.width, picture.height));
    cairo_t* cr = cairo_create(surface.get());
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    // Set once for all shapes; each save below inherits these values and each restore returns to
    // them.
    cairo_set_line_width(cr, 1);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 11);
    // Painted in list order, so a later shape covers an earlier one.
    for (const mfc::Shape& s : picture.shapes) {
        // Only what shows inside the shape's window's parents.
        cairo_save(cr);
        // A cairo clip can only shrink, so without the save and restore each shape would also be
        // cut by the clips of those before it.
        cairo_rectangle(cr, s.clip.left, s.clip.top, s.clip.right - s.clip.left, s.clip.bottom - s.clip.top);
        cairo_clip(cr);
        drawShape(cr, s);
        cairo_restore(cr);
    }
    // Drawing is over; the surface lives on, as the PNG is made from it below.
    cairo_destroy(cr);
    // Through the safe replacement of files: the earlier picture stays until
    // the new one is complete on the disk.
    try {
        ui::FileReplacement file(path);
        const cairo_status_t status = cairo_surface_write_to_png_stream(surface.get(), toFile, &file);
        // Leaves without a commit, so the incomplete picture does not take the earlier one's
        // place.
        if (status != CAIRO_STATUS_SUCCESS) return path + ": cannot be written (" + cairo_status_to_string(status) + ")";
        file.commit();
    } catch (const ui::FileWriteError& e) {
        return e.what();
    }
    return {};
}

} // namespace render
