#pragma once

// What the list view and the tree share for scrolling up and down: the
// first row a scroll request (WM_VSCROLL) or a turn of the wheel
// (WM_MOUSEWHEEL) asks for, and the painting of their scroll bar.

#include "ControlPaint.h"

#include <optional>

namespace win {

// The first row asked for from top with page rows in view (not yet kept
// within the rows); nothing for a request that does not move (the end of
// a scroll).
inline std::optional<int> scrollRequest(WPARAM request, int top, int page)
{
    switch (LOWORD(request)) {
    case SB_LINEUP: return top - 1;
    case SB_LINEDOWN: return top + 1;
    case SB_PAGEUP: return top - page;
    case SB_PAGEDOWN: return top + page;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: return static_cast<int>(HIWORD(request));
    case SB_TOP: return 0;
    case SB_BOTTOM: return 1 << 30;
    default: return std::nullopt;
    }
}

// Three rows a notch of the wheel, a turn away from the user scrolling up.
inline int wheelRequest(WPARAM wParam, int top) { return top - 3 * GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA; }

// The bar, its arrows and its thumb.
void paintScrollBar(const ControlPaint& p, const PVSCROLLBAR& bar);

} // namespace win
