#pragma once

// Stand-in only: what a window painted through a device context, kept so
// that snapshots and tests can see it.

#include "windows.h"

namespace mfc {

// What a window last painted through a device context.
struct PaintRecord {
    bool filled = false;
    COLORREF fill = 0;
    COLORREF textColour = 0;
    COLORREF backColour = 0xFFFFFF;
    int backMode = OPAQUE;
};
PaintRecord paintRecord(HWND window);
void forgetPaintRecord(HWND window);

} // namespace mfc
