#pragma once

// The system's record of a device context and of the pens and brushes it
// draws with. A context draws with cairo into the picture being painted of
// its window; one whose window is not being painted has no cairo context
// and draws nothing.

#include "windows.h"
#include "win/ControlExtras.h"

#include <cairo.h>

#include <vector>

namespace win {

struct GdiObject {
    enum Kind { Brush, Pen } kind = Brush;
    COLORREF colour = 0;
    int width = 1;
    bool hollow = false; // the null brush or pen: draws nothing
};

struct DeviceContext {
    HWND window = nullptr;
    cairo_t* cr = nullptr;
    int depth = 0; // cairo_save calls of this context still to be undone
    COLORREF textColour = 0;
    COLORREF backColour = 0xFFFFFF;
    int backMode = OPAQUE;
    HGDIOBJ pen = nullptr;
    HGDIOBJ brush = nullptr;
    POINT position{};
    std::vector<int> saves; // the depth at each SaveDC
};

// The context of a handle, or nullptr.
DeviceContext* contextOf(HDC dc);
// The pen or brush of a handle, or nullptr.
const GdiObject* gdiObject(HGDIOBJ object);

// The dialog font's face and size, which every text is drawn in.
void useDialogFont(cairo_t* cr);
void setColour(cairo_t* cr, COLORREF colour);

// While a window is painted its contexts draw into cr, whose origin is
// then the window's client origin and whose clip is what shows of it.
// Paints nest (a control painting a child's picture), innermost counting.
class PaintTarget {
public:
    PaintTarget(HWND window, cairo_t* cr);
    ~PaintTarget();
    PaintTarget(const PaintTarget&) = delete;
    PaintTarget& operator=(const PaintTarget&) = delete;
    // The cairo context a window being painted now draws into, or nullptr.
    static cairo_t* of(HWND window);
};

} // namespace win
