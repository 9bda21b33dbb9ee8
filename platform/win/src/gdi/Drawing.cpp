// The drawing calls of a device context, in cairo. Lines and frames lie on
// pixel centres, so that a one-pixel line covers exactly one row of pixels.

#include "DeviceContext.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

using win::DeviceContext;

namespace {

// Gives nullptr both for an unknown handle and for a context that has no cairo context; the calls
// that draw take that as nothing to draw, not as a failure.
DeviceContext* drawing(HDC dc)
{
    DeviceContext* c = win::contextOf(dc);
    return c && c->cr ? c : nullptr;
}

// A hollow brush, or a handle that is not a brush, gives nullptr, and the callers then leave the
// area as it is.
const win::GdiObject* brushOf(HBRUSH brush)
{
    const win::GdiObject* o = win::gdiObject(brush);
    return o && o->kind == win::GdiObject::Brush && !o->hollow ? o : nullptr;
}

// Right and bottom are exclusive: a rectangle from 2 to 10 across fills the eight columns 2 to 9.
void fill(cairo_t* cr, const RECT& r, COLORREF colour)
{
    win::setColour(cr, colour);
    cairo_rectangle(cr, r.left, r.top, r.right - r.left, r.bottom - r.top);
    cairo_fill(cr);
}

void frame(cairo_t* cr, const RECT& r, COLORREF colour, int width)
{
    if (r.right - r.left < 1 || r.bottom - r.top < 1) return;
    win::setColour(cr, colour);
    cairo_set_line_width(cr, width);
    // A stroke lies half on each side of its path, so the path moves in by half the width to keep
    // the frame inside r. For a rectangle from 0 to 10 and a width of 1 it runs from 0.5 to 9.5
    // and covers pixels 0 and 9.
    const double inset = width / 2.0;
    cairo_rectangle(cr, r.left + inset, r.top + inset, r.right - r.left - width, r.bottom - r.top - width);
    cairo_stroke(cr);
    // Cairo keeps the line width between calls, so a wide pen must not carry over into later
    // strokes.
    cairo_set_line_width(cr, 1);
}

// A line of text without its "&" marks, and where the marked letter is.
struct Shown {
    std::string text;
    std::size_t marked = std::string::npos;
};

// Copies the line without its marks and notes the index of the first marked letter in the copy,
// not in the source. "Save && &Quit" becomes "Save & Quit" with marked at 7.
Shown withoutPrefix(std::string_view line, bool prefix)
{
    Shown shown;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // A "&" at the very end has no letter to mark and stays in the text.
        if (prefix && line[i] == '&' && i + 1 < line.size()) {
            ++i;
            if (line[i] != '&' && shown.marked == std::string::npos) shown.marked = shown.text.size();
        }
        shown.text += line[i];
    }
    return shown;
}

// The advance, unlike the width of the ink, counts spaces at the ends, so the end of one piece is
// where the next begins.
double advance(cairo_t* cr, const std::string& text)
{
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    return extents.x_advance;
}

// One line with its baseline at y, placed in the rectangle by the format.
void drawLine(const DeviceContext& c, const Shown& line, const RECT& r, UINT format, double baseline)
{
    cairo_t* cr = c.cr;
    const double width = advance(cr, line.text);
    double x = r.left;
    // Centring wins if both flags are set. In a rectangle from 0 to 100 a text 40 wide starts at
    // 30 when centred and at 60 when set right; a text wider than the rectangle starts left of it.
    if (format & DT_CENTER) x = (r.left + r.right - width) / 2.0;
    else if (format & DT_RIGHT) x = r.right - width;
    // The background covers just the text's own width, from the top of the line, 10 above the
    // baseline. It has to come before the text, which it would otherwise hide.
    if (c.backMode == OPAQUE) {
        win::setColour(cr, c.backColour);
        cairo_rectangle(cr, x, baseline - 10, width, PV_LINE_HEIGHT);
        cairo_fill(cr);
    }
    win::setColour(cr, c.textColour);
    cairo_move_to(cr, x, baseline);
    cairo_show_text(cr, line.text.c_str());
    if (line.marked != std::string::npos) {
        // The underline starts after the advance of the text before the marked letter and is as
        // long as that letter's own advance.
        const double from = x + advance(cr, line.text.substr(0, line.marked));
        const double to = from + advance(cr, line.text.substr(line.marked, 1));
        cairo_move_to(cr, from, baseline + 1.5);
        cairo_line_to(cr, to, baseline + 1.5);
        cairo_stroke(cr);
    }
}

} // namespace

int FillRect(HDC dc, const RECT* rect, HBRUSH brush)
{
    DeviceContext* c = drawing(dc);
    const win::GdiObject* b = brushOf(brush);
    if (c && b && rect) fill(c->cr, *rect, b->colour);
    return 1;
}

int FrameRect(HDC dc, const RECT* rect, HBRUSH brush)
{
    DeviceContext* c = drawing(dc);
    const win::GdiObject* b = brushOf(brush);
    if (c && b && rect) frame(c->cr, *rect, b->colour, 1);
    return 1;
}

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom)
{
    DeviceContext* c = drawing(dc);
    if (!c) return TRUE;
    const RECT r{left, top, right, bottom};
    // The inside goes first, so that the frame then covers its outer pixels.
    if (const win::GdiObject* b = brushOf(static_cast<HBRUSH>(c->brush))) fill(c->cr, r, b->colour);
    const win::GdiObject* pen = win::gdiObject(c->pen);
    if (pen && !pen->hollow) frame(c->cr, r, pen->colour, pen->width);
    return TRUE;
}

// The position is kept even for a context without cairo, which is why this does not go through
// drawing().
BOOL MoveToEx(HDC dc, int x, int y, LPPOINT previous)
{
    DeviceContext* c = win::contextOf(dc);
    if (!c) return FALSE;
    if (previous) *previous = c->position;
    c->position = POINT{x, y};
    return TRUE;
}

BOOL LineTo(HDC dc, int x, int y)
{
    DeviceContext* c = win::contextOf(dc);
    if (!c) return FALSE;
    const POINT from = c->position;
    // The position moves on before the pen is looked at, so a hollow pen still leads the next line
    // from the right place.
    c->position = POINT{x, y};
    const win::GdiObject* pen = win::gdiObject(c->pen);
    if (!c->cr || !pen || pen->hollow) return TRUE;
    win::setColour(c->cr, pen->colour);
    cairo_set_line_width(c->cr, pen->width);
    // Along a row or a column of pixels, the last one left out.
    cairo_move_to(c->cr, from.x + 0.5, from.y + 0.5);
    // The end is pulled back one pixel towards the start, and the square cap adds half a pixel at
    // both ends. With a width of 1, from 2 to 6 the path runs from 2.5 to 5.5 and covers pixels 2
    // to 5; from 6 to 2 it covers 6 down to 3.
    cairo_line_to(c->cr, x + 0.5 - (x > from.x) + (x < from.x), y + 0.5 - (y > from.y) + (y < from.y));
    cairo_set_line_cap(c->cr, CAIRO_LINE_CAP_SQUARE);
    cairo_stroke(c->cr);
    cairo_set_line_cap(c->cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_width(c->cr, 1);
    return TRUE;
}

BOOL DrawFocusRect(HDC dc, const RECT* rect)
{
    DeviceContext* c = drawing(dc);
    if (!c || !rect) return TRUE;
    const double dashes[] = {1.0};
    // A single dash length stands for both the dashes and the gaps: one pixel on, one off. The
    // pattern stays in the cairo context until it is cleared, so it must be taken off again after
    // the frame.
    cairo_set_dash(c->cr, dashes, 1, 0);
    frame(c->cr, *rect, RGB(0, 0, 0), 1);
    cairo_set_dash(c->cr, nullptr, 0, 0);
    return TRUE;
}

int DrawText(HDC dc, LPCTSTR text, int length, LPRECT rect, UINT format)
{
    if (!text || !rect) return 0;
    // A negative length means that the text ends at its NUL.
    const std::string_view all(text, length < 0 ? std::char_traits<char>::length(text) : static_cast<std::size_t>(length));
    std::vector<std::string_view> lines;
    if (format & DT_SINGLELINE) {
        lines.push_back(all);
    } else {
        for (std::size_t start = 0;;) {
            std::size_t end = all.find('\n', start);
            std::string_view line = all.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
            // The line break may be "\r\n"; the "\r" must not reach the drawing.
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            // There is at least one line, even for an empty text, and a line break at the end adds
            // an empty one: "a\n" counts as two.
            lines.push_back(line);
            if (end == std::string_view::npos) break;
            start = end + 1;
        }
    }
    // The height depends on the lines alone, so a caller gets it without a cairo context too.
    const int height = static_cast<int>(lines.size()) * PV_LINE_HEIGHT;
    DeviceContext* c = drawing(dc);
    if (!c) return height;
    // A clip can only shrink, so the save and restore around it are what give later calls their
    // full area back.
    cairo_save(c->cr);
    cairo_rectangle(c->cr, rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top);
    cairo_clip(c->cr);
    cairo_set_line_width(c->cr, 1);
    // The dialog font's baseline sits 10 pixels below the top of its
    // 13-pixel line, and a little below the middle of a centred one.
    double baseline = (format & DT_SINGLELINE) && (format & DT_VCENTER) ? (rect->top + rect->bottom) / 2.0 + 4.0 : rect->top + 10.0;
    for (std::string_view line : lines) {
        drawLine(*c, withoutPrefix(line, !(format & DT_NOPREFIX)), *rect, format, baseline);
        baseline += PV_LINE_HEIGHT;
    }
    cairo_restore(c->cr);
    return height;
}

BOOL TextOut(HDC dc, int x, int y, LPCTSTR text, int length)
{
    // The right edge lies far enough out that the clip in DrawText does not cut the text there;
    // below, it ends after one line.
    RECT r{x, y, x + 100000, y + PV_LINE_HEIGHT};
    DrawText(dc, text, length, &r, DT_SINGLELINE | DT_NOPREFIX);
    return TRUE;
}

// While painting a text is measured as it is drawn; otherwise with the
// dialog font's fixed cell, as the controls lay texts out.
BOOL GetTextExtentPoint32(HDC dc, LPCTSTR text, int length, SIZE* size)
{
    if (!text || !size) return FALSE;
    const std::size_t n = length < 0 ? std::char_traits<char>::length(text) : static_cast<std::size_t>(length);
    // The half added to the advance rounds it to the nearest pixel: 41.6 gives 42.
    if (DeviceContext* c = drawing(dc)) {
        *size = SIZE{static_cast<LONG>(advance(c->cr, std::string(text, n)) + 0.5), PV_LINE_HEIGHT};
        return TRUE;
    }
    *size = SIZE{static_cast<LONG>(n) * PV_CHAR_WIDTH, PV_LINE_HEIGHT};
    return TRUE;
}

int IntersectClipRect(HDC dc, int left, int top, int right, int bottom)
{
    DeviceContext* c = drawing(dc);
    if (!c) return NULLREGION;
    cairo_rectangle(c->cr, left, top, right - left, bottom - top);
    cairo_clip(c->cr);
    return right > left && bottom > top ? SIMPLEREGION : NULLREGION;
}

// Returns the number to hand to RestoreDC, counting from 1. Each entry in saves holds the cairo
// depth just after its own save.
int SaveDC(HDC dc)
{
    DeviceContext* c = win::contextOf(dc);
    if (!c) return 0;
    if (c->cr) {
        cairo_save(c->cr);
        ++c->depth;
    }
    c->saves.push_back(c->depth);
    return static_cast<int>(c->saves.size());
}

BOOL RestoreDC(HDC dc, int saved)
{
    DeviceContext* c = win::contextOf(dc);
    if (!c || saved < 1 || saved > static_cast<int>(c->saves.size())) return FALSE;
    // The target is the depth before the chosen save, so later saves are undone with it. From
    // depth 0, two saves store 1 and 2; RestoreDC(dc, 1) then aims at 0 and calls cairo_restore
    // twice.
    const int depth = c->saves[static_cast<std::size_t>(saved) - 1] - 1;
    for (; c->cr && c->depth > depth; --c->depth) cairo_restore(c->cr);
    c->saves.resize(static_cast<std::size_t>(saved) - 1);
    return TRUE;
}

BOOL DrawFrameControl(HDC dc, LPRECT rect, UINT type, UINT state)
{
    DeviceContext* c = drawing(dc);
    if (!c || !rect) return TRUE;
    cairo_t* cr = c->cr;
    const RECT r = *rect;
    const double w = r.right - r.left, h = r.bottom - r.top;
    // The low five bits hold the kind of button; flags such as checked and inactive lie above them
    // and must be masked off before comparing.
    if (type == DFC_BUTTON && (state & 0x1Fu) == DFCS_BUTTONCHECK) {
        fill(cr, r, RGB(255, 255, 255));
        frame(cr, r, RGB(96, 96, 96), 1);
        if (state & DFCS_CHECKED) {
            win::setColour(cr, (state & DFCS_INACTIVE) ? GetSysColor(COLOR_GRAYTEXT) : RGB(0, 0, 0));
            cairo_set_line_width(cr, 2);
            // In a box of 13 by 13 at the origin the tick runs from (3, 6.5) down to (5.5, 10) and
            // up to (10, 3).
            cairo_move_to(cr, r.left + 3, r.top + h / 2);
            cairo_line_to(cr, r.left + w / 2 - 1, r.bottom - 3);
            cairo_line_to(cr, r.right - 3, r.top + 3);
            cairo_stroke(cr);
            cairo_set_line_width(cr, 1);
        }
    } else if (type == DFC_BUTTON) {
        fill(cr, r, GetSysColor(COLOR_3DLIGHT));
        frame(cr, r, GetSysColor(COLOR_BTNSHADOW), 1);
    } else if (type == DFC_SCROLL && (state & 0x1Fu) == DFCS_SCROLLDOWN) {
        fill(cr, r, GetSysColor(COLOR_3DLIGHT));
        win::setColour(cr, (state & DFCS_INACTIVE) ? GetSysColor(COLOR_GRAYTEXT) : RGB(0, 0, 0));
        const double cx = (r.left + r.right) / 2.0, cy = (r.top + r.bottom) / 2.0;
        // An arrow pointing down, 8 wide and 4 high about the centre: in a 16 by 16 box its
        // corners are (4, 6), (12, 6) and (8, 10).
        cairo_move_to(cr, cx - 4, cy - 2);
        cairo_line_to(cr, cx + 4, cy - 2);
        cairo_line_to(cr, cx, cy + 2);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    return TRUE;
}
