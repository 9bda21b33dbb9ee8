// The vertical scroll bar of a list or a tree: a light track, a raised
// box with a small triangle at each end, the thumb a raised box between.

#include "ControlScroll.h"

namespace win {

namespace {

void raised(const ControlPaint& p, const RECT& r)
{
    p.fill(r, ::GetSysColor(COLOR_BTNFACE));
    p.frame(r, ::GetSysColor(COLOR_BTNSHADOW));
}

// A triangle pointing up (or down) in the middle of the box.
void arrow(const ControlPaint& p, const RECT& box, bool up)
{
    const int cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
    for (int i = 0; i < 4; ++i) {
        const int y = up ? cy - 2 + i : cy + 1 - i;
        p.line(cx - i, y, cx + i + 1, y, ::GetSysColor(COLOR_BTNTEXT));
    }
}

} // namespace

void paintScrollBar(const ControlPaint& p, const PVSCROLLBAR& bar)
{
    p.fill(bar.bar, 0xF0F0F0);
    raised(p, bar.up);
    arrow(p, bar.up, true);
    raised(p, bar.down);
    arrow(p, bar.down, false);
    raised(p, bar.thumb);
}

} // namespace win
