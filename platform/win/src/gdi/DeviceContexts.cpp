// Device contexts, pens and brushes, and the system's colours. Handles are
// never reused in a process.

#include "DeviceContext.h"

#include "../windows/WindowTable.h"
#include "win/Session.h"

#include <map>
#include <unordered_map>
#include <vector>

namespace win {

namespace {

// Keeps the session's table of device contexts, pens and brushes, and the stack of windows being
// painted that links a context to cairo. A PaintTarget puts a window and its cairo context on the
// stack; GetDC, also through BeginPaint, then takes that cairo context and saves its state, and
// ReleaseDC restores it. A context got outside such a paint has a null cr but still keeps its
// colours, pen and brush. Stock objects and system colour brushes are made on first request and
// then kept.
struct Gdi {
    std::unordered_map<HDC, DeviceContext> contexts;
    std::unordered_map<HGDIOBJ, GdiObject> objects;
    std::map<int, HGDIOBJ> stock;       // by GetStockObject's number
    std::map<int, HBRUSH> colourBrushes; // by system colour
    struct Painted {
        HWND window;
        cairo_t* cr;
    };
    std::vector<Painted> painted; // the windows being painted, innermost last
};

Gdi& gdi() { return Session::current().part<Gdi>(); }

// The caller gets only the handle; the record is a copy that stays until DeleteObject erases it.
HGDIOBJ newObject(const GdiObject& object)
{
    auto handle = reinterpret_cast<HGDIOBJ>(nextProcessHandle());
    gdi().objects[handle] = object;
    return handle;
}

} // namespace

// The pointer stays good while other contexts are added, since an unordered_map does not move its
// elements, but ends with the ReleaseDC of this one.
DeviceContext* contextOf(HDC dc)
{
    auto& contexts = gdi().contexts;
    auto found = contexts.find(dc);
    return found == contexts.end() ? nullptr : &found->second;
}

const GdiObject* gdiObject(HGDIOBJ object)
{
    auto& objects = gdi().objects;
    auto found = objects.find(object);
    return found == objects.end() ? nullptr : &found->second;
}

void useDialogFont(cairo_t* cr)
{
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 11);
}

// Cairo takes each part as 0 to 1, so a red of 51 becomes 0.2.
void setColour(cairo_t* cr, COLORREF c)
{
    cairo_set_source_rgb(cr, GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0);
}

// Targets must end in the reverse order of their making, because the destructor removes whichever
// entry is last.
PaintTarget::PaintTarget(HWND window, cairo_t* cr) { gdi().painted.push_back({window, cr}); }
PaintTarget::~PaintTarget() { gdi().painted.pop_back(); }

// Only the innermost entry counts: while a child is painted inside its parent, the parent's window
// gets nullptr here until the child's target ends.
cairo_t* PaintTarget::of(HWND window)
{
    const auto& painted = gdi().painted;
    return !painted.empty() && painted.back().window == window ? painted.back().cr : nullptr;
}

} // namespace win

using win::DeviceContext;

// A null window is accepted, but a handle that names no window gives nullptr.
HDC GetDC(HWND window)
{
    if (window && !win::windowOf(window)) return nullptr;
    HDC dc = reinterpret_cast<HDC>(win::nextProcessHandle());
    DeviceContext& c = win::gdi().contexts[dc];
    c.window = window;
    c.pen = GetStockObject(BLACK_PEN);
    c.brush = GetStockObject(WHITE_BRUSH);
    if ((c.cr = win::PaintTarget::of(window))) {
        // Keeps the font, line width and later changes of this context from leaking into the
        // shared cairo context; ReleaseDC undoes it, and depth counts the restores owed.
        cairo_save(c.cr);
        c.depth = 1;
        win::useDialogFont(c.cr);
        cairo_set_line_width(c.cr, 1);
    }
    return dc;
}

// The window must be the one the context was got for, or nothing is released. The call must come
// while the cairo context still exists, since every save left is undone on it: a depth of 3 means
// three restores.
int ReleaseDC(HWND window, HDC dc)
{
    auto& contexts = win::gdi().contexts;
    auto found = contexts.find(dc);
    if (found == contexts.end() || found->second.window != window) return 0;
    DeviceContext& c = found->second;
    for (; c.cr && c.depth > 0; --c.depth) cairo_restore(c.cr);
    contexts.erase(found);
    return 1;
}

HWND WindowFromDC(HDC dc)
{
    DeviceContext* c = win::contextOf(dc);
    return c ? c->window : nullptr;
}

// The paint rectangle is the whole client area, whatever part was invalid, and the window is
// marked valid here, before the caller draws.
HDC BeginPaint(HWND window, LPPAINTSTRUCT paint)
{
    HDC dc = GetDC(window);
    if (!dc) return nullptr;
    if (paint) {
        paint->hdc = dc;
        paint->fErase = FALSE;
        GetClientRect(window, &paint->rcPaint);
    }
    ValidateRect(window, nullptr);
    return dc;
}

BOOL EndPaint(HWND window, const PAINTSTRUCT* paint)
{
    return paint && ReleaseDC(window, paint->hdc) ? TRUE : FALSE;
}

HBRUSH CreateSolidBrush(COLORREF colour)
{
    return static_cast<HBRUSH>(win::newObject(win::GdiObject{win::GdiObject::Brush, colour, 1, false}));
}

// Widths below 1 are raised, so the common width of 0 draws as 1.
HPEN CreatePen(int, int width, COLORREF colour)
{
    return static_cast<HPEN>(win::newObject(win::GdiObject{win::GdiObject::Pen, colour, width < 1 ? 1 : width, false}));
}

// Stock objects and system colour brushes are shared and report success without being erased, so
// callers may delete them freely. An unknown handle gives FALSE.
BOOL DeleteObject(HGDIOBJ object)
{
    auto& g = win::gdi();
    for (const auto& [which, stock] : g.stock)
        if (stock == object) return TRUE; // stock objects stay
    for (const auto& [index, brush] : g.colourBrushes)
        if (brush == object) return TRUE;
    return g.objects.erase(object) ? TRUE : FALSE;
}

// The object's kind picks the slot, so selecting a pen leaves the brush alone. The returned handle
// lets the caller put the old one back; an unknown context or object changes nothing.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object)
{
    DeviceContext* c = win::contextOf(dc);
    const win::GdiObject* o = win::gdiObject(object);
    if (!c || !o) return nullptr;
    HGDIOBJ& slot = o->kind == win::GdiObject::Pen ? c->pen : c->brush;
    HGDIOBJ old = slot;
    slot = object;
    return old;
}

HGDIOBJ GetStockObject(int which)
{
    auto& g = win::gdi();
    auto found = g.stock.find(which);
    if (found != g.stock.end()) return found->second;
    win::GdiObject object;
    switch (which) {
    case WHITE_BRUSH: object = {win::GdiObject::Brush, RGB(255, 255, 255), 1, false}; break;
    case NULL_BRUSH: object = {win::GdiObject::Brush, 0, 1, true}; break;
    case BLACK_PEN: object = {win::GdiObject::Pen, 0, 1, false}; break;
    case NULL_PEN: object = {win::GdiObject::Pen, 0, 1, true}; break;
    // An unlisted number returns before anything is stored.
    default: return nullptr;
    }
    return g.stock[which] = win::newObject(object);
}

// The classic colours of the system's windows and controls.
DWORD GetSysColor(int index)
{
    switch (index) {
    case COLOR_ACTIVECAPTION: return RGB(153, 180, 209);
    case COLOR_WINDOW: return RGB(255, 255, 255);
    case COLOR_HIGHLIGHT: return RGB(0, 120, 215);
    case COLOR_HIGHLIGHTTEXT: return RGB(255, 255, 255);
    case COLOR_BTNFACE: return RGB(240, 240, 240);
    case COLOR_BTNSHADOW:
    case COLOR_GRAYTEXT: return RGB(160, 160, 160);
    case COLOR_3DLIGHT: return RGB(225, 225, 225);
    default: return RGB(0, 0, 0); // the texts
    }
}

// One brush is kept for each index, even where two indexes share a colour, and repeated calls
// return the same handle.
HBRUSH GetSysColorBrush(int index)
{
    auto& brushes = win::gdi().colourBrushes;
    auto found = brushes.find(index);
    if (found != brushes.end()) return found->second;
    return brushes[index] = CreateSolidBrush(GetSysColor(index));
}

namespace {

// field returns a reference into the context, so one lambda serves for both reading the old value
// and writing the new. An unknown context yields fallback and stores nothing.
template <class T, class F> T change(HDC dc, T fallback, F field, T value)
{
    DeviceContext* c = win::contextOf(dc);
    if (!c) return fallback;
    T old = field(*c);
    field(*c) = value;
    return old;
}

} // namespace

COLORREF SetTextColor(HDC dc, COLORREF colour)
{
    return change<COLORREF>(dc, 0, [](DeviceContext& c) -> COLORREF& { return c.textColour; }, colour);
}
COLORREF SetBkColor(HDC dc, COLORREF colour)
{
    return change<COLORREF>(dc, 0, [](DeviceContext& c) -> COLORREF& { return c.backColour; }, colour);
}
// The modes are 1 and 2, so the 0 for an unknown context cannot be taken for an old mode.
int SetBkMode(HDC dc, int mode)
{
    return change<int>(dc, 0, [](DeviceContext& c) -> int& { return c.backMode; }, mode);
}
COLORREF GetTextColor(HDC dc)
{
    DeviceContext* c = win::contextOf(dc);
    return c ? c->textColour : 0;
}
COLORREF GetBkColor(HDC dc)
{
    DeviceContext* c = win::contextOf(dc);
    return c ? c->backColour : 0;
}
int GetBkMode(HDC dc)
{
    DeviceContext* c = win::contextOf(dc);
    return c ? c->backMode : 0;
}
