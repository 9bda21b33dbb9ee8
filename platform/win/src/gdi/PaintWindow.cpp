// Painting a window and what is shown in it: each window gets
// WM_ERASEBKGND and WM_PAINT while its device contexts draw into the
// picture, clipped to its client area and to those of the windows above it.

#include "win/Painting.h"

#include "DeviceContext.h"
#include "ui/FileReplacement.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace win {

namespace {

// Height of the strip that the picture gains above the window's own rectangle.
constexpr int kCaption = 22;

bool hasCaption(HWND window, Frame frame)
{
    return frame == Frame::Caption && (static_cast<DWORD>(::GetWindowLongPtr(window, GWL_STYLE)) & WS_CAPTION) != 0;
}

// Rectangles that do not meet give one turned inside out: 0 to 10 and 20 to 30 give left 20 and
// right 10. isEmpty counts that as empty, so check with it before using the sides as a size.
RECT intersection(const RECT& a, const RECT& b)
{
    return RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

bool isEmpty(const RECT& r) { return r.left >= r.right || r.top >= r.bottom; }

// The window's client area in the picture, whose origin lies at `origin`
// on the screen.
RECT clientIn(HWND window, POINT origin)
{
    RECT client;
    ::GetClientRect(window, &client);
    // The client's corner goes through screen coordinates, so the depth of nesting does not
    // matter: a corner at 105 on the screen with the origin at 100 lies at 5 in the picture.
    POINT p{0, 0};
    ::ClientToScreen(window, &p);
    return RECT{p.x - origin.x, p.y - origin.y, p.x - origin.x + client.right, p.y - origin.y + client.bottom};
}

// Paints the window first and its children after it, so that they lie on top. The window asked for
// is painted even when hidden; hidden children are left out with all they contain.
void paintTree(HWND window, cairo_t* cr, POINT origin, RECT clip, bool top)
{
    if (!top && !::IsWindowVisible(window)) return;
    const RECT client = clientIn(window, origin);
    const RECT inside = intersection(client, clip);
    if (isEmpty(inside)) return;
    cairo_save(cr);
    cairo_rectangle(cr, inside.left, inside.top, inside.right - inside.left, inside.bottom - inside.top);
    cairo_clip(cr);
    // Handlers draw in client coordinates, so the client's corner becomes the origin. The clip was
    // set before this, in picture coordinates.
    cairo_translate(cr, client.left, client.top);
    {
        // The target must exist before GetDC and last through both messages; the block ends it
        // before the cairo state is restored and the children get targets of their own.
        PaintTarget target(window, cr);
        HDC dc = ::GetDC(window);
        ::SendMessage(window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
        ::ReleaseDC(window, dc);
        // The erase handler may have destroyed the window.
        if (::IsWindow(window)) ::SendMessage(window, WM_PAINT, 0, 0);
    }
    cairo_restore(cr);
    if (!::IsWindow(window)) return;
    // Children get the clipped area, not the whole client area, so a grandchild cannot show
    // outside any window above it.
    for (HWND child = ::GetWindow(window, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
        paintTree(child, cr, origin, inside, false);
}

void paintCaption(HWND window, cairo_t* cr, int width)
{
    setColour(cr, ::GetSysColor(COLOR_ACTIVECAPTION));
    cairo_rectangle(cr, 0, 0, width, kCaption);
    cairo_fill(cr);
    useDialogFont(cr);
    const int length = ::GetWindowTextLength(window);
    // One more for the terminating NUL, which the resize below takes off again.
    std::string caption(static_cast<std::size_t>(length) + 1, '\0');
    ::GetWindowText(window, caption.data(), length + 1);
    caption.resize(static_cast<std::size_t>(length));
    cairo_save(cr);
    // The text may run from 6 to 24 short of the right edge, which keeps it clear of the close
    // box. Below a width of 30 nothing is left for it, and the size must not turn negative.
    cairo_rectangle(cr, 6, 0, std::max(0, width - 30), kCaption);
    cairo_clip(cr);
    setColour(cr, ::GetSysColor(COLOR_CAPTIONTEXT));
    cairo_move_to(cr, 6, kCaption / 2.0 + 4.0);
    cairo_show_text(cr, caption.c_str());
    cairo_restore(cr);
    // The close box.
    setColour(cr, ::GetSysColor(COLOR_CAPTIONTEXT));
    cairo_set_line_width(cr, 1.2);
    const double x = width - 11.0, y = kCaption / 2.0;
    cairo_move_to(cr, x - 4, y - 4);
    cairo_line_to(cr, x + 4, y + 4);
    cairo_move_to(cr, x + 4, y - 4);
    cairo_line_to(cr, x - 4, y + 4);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 1);
}

bool cachesShared = false;

void releaseStaticData()
{
    // Looked at when the process ends, so keepFontCachesForToolkit also works after the handler
    // has been registered.
    if (cachesShared) return;
    // Cairo goes first, since its font caches hold fontconfig objects.
    cairo_debug_reset_static_data();
    FcFini();
}

// Called by cairo for each piece of the PNG. A failed write becomes a cairo status, which
// writeSnapshot then reports.
cairo_status_t toFile(void* closure, const unsigned char* data, unsigned int length)
{
    return static_cast<ui::FileReplacement*>(closure)->write(data, length) ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

// The picture of the window on white, or nullptr for a window without a
// size to show.
Surface picture(HWND window, Frame frame)
{
    const SIZE size = pictureSize(window, frame);
    if (size.cx < 1 || size.cy < 1 || size.cx > 20000 || size.cy > 20000) return nullptr;
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, size.cx, size.cy));
    cairo_t* cr = cairo_create(surface.get());
    // A new image surface starts out black, so parts that no window paints need the white.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    paintWindow(window, cr, frame);
    cairo_destroy(cr);
    // Cairo must finish its drawing before colourAt reads the pixels directly.
    cairo_surface_flush(surface.get());
    return surface;
}

} // namespace

void releaseFontCachesAtExit()
{
    // The static makes the registration happen once, however many windows are painted.
    static const bool registered = std::atexit(releaseStaticData) == 0;
    (void)registered;
}

void keepFontCachesForToolkit() { cachesShared = true; }

SIZE pictureSize(HWND window, Frame frame)
{
    RECT r{};
    ::GetWindowRect(window, &r);
    return SIZE{r.right - r.left, r.bottom - r.top + (hasCaption(window, frame) ? kCaption : 0)};
}

void paintWindow(HWND window, cairo_t* cr, Frame frame)
{
    if (!::IsWindow(window)) return;
    releaseFontCachesAtExit();
    RECT r{};
    ::GetWindowRect(window, &r);
    const int caption = hasCaption(window, frame) ? kCaption : 0;
    const SIZE size = pictureSize(window, frame);
    cairo_save(cr);
    if (caption) paintCaption(window, cr, size.cx);
    // With a caption the origin lies 22 higher on the screen, so the window's top edge lands at
    // row 22, just below the strip.
    paintTree(window, cr, POINT{r.left, r.top - caption}, RECT{0, 0, size.cx, size.cy}, true);
    if (caption) {
        setColour(cr, ::GetSysColor(COLOR_BTNSHADOW));
        // Drawn last, so that the children cannot cover it. The line width of 1 is the one
        // paintCaption left.
        cairo_rectangle(cr, 0.5, 0.5, size.cx - 1, size.cy - 1);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// Returns an empty string on success, otherwise a message for the user.
std::string writeSnapshot(HWND window, const std::string& path)
{
    if (path.size() < 4 || path.compare(path.size() - 4, 4, ".png") != 0) return path + ": a snapshot is a .png file";
    Surface surface = picture(window, Frame::Caption);
    if (!surface) return path + ": the window has no size to show";
    // Through the safe replacement of files: the earlier picture stays until
    // the new one is complete on the disk.
    try {
        ui::FileReplacement file(path);
        const cairo_status_t status = cairo_surface_write_to_png_stream(surface.get(), toFile, &file);
        if (status != CAIRO_STATUS_SUCCESS) return path + ": cannot be written (" + cairo_status_to_string(status) + ")";
        // Reached only after cairo has reported success; the return above leaves without a commit.
        file.commit();
    } catch (const ui::FileWriteError& e) {
        return e.what();
    }
    return {};
}

// Paints the whole top-level window to read one pixel, so each call sends erase and paint messages
// to the visible windows in it.
COLORREF colourAt(HWND window, POINT client)
{
    HWND top = window;
    while (HWND parent = ::GetParent(top)) top = parent;
    // Without a caption the picture starts at the window's own corner, and the subtraction below
    // needs no further offset.
    Surface surface = picture(top, Frame::None);
    POINT at = client;
    ::ClientToScreen(window, &at);
    RECT r{};
    ::GetWindowRect(top, &r);
    at.x -= r.left;
    at.y -= r.top;
    if (!surface || at.x < 0 || at.y < 0 || at.x >= cairo_image_surface_get_width(surface.get()) ||
        at.y >= cairo_image_surface_get_height(surface.get()))
        return 0;
    const unsigned char* row = cairo_image_surface_get_data(surface.get()) + at.y * cairo_image_surface_get_stride(surface.get());
    // A pixel is a 32-bit number with red in bits 16 to 23, while RGB puts red lowest: 0x00FF8000
    // gives RGB(255, 128, 0).
    const auto pixel = *reinterpret_cast<const std::uint32_t*>(row + 4 * at.x);
    return RGB(static_cast<BYTE>(pixel >> 16), static_cast<BYTE>(pixel >> 8), static_cast<BYTE>(pixel));
}

} // namespace win
