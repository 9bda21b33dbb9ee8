#pragma once

// What the stand-in controls offer beyond the real system's: the fixed
// metrics they measure with (there is no font to measure) and the messages
// through which the class library, the host and the tests reach state that
// the real system keeps to itself or shows only as pixels. The plug-in never
// sees this header.

#include "commctrl.h"
#include "winuser.h"

// ---- Metrics ---------------------------------------------------------------
// The average character width and the line height of the dialog font in
// pixels: every text is measured with this fixed cell (the dialog base units).
#define PV_CHAR_WIDTH 6
#define PV_LINE_HEIGHT 13

// The fixed metrics of the report view with the dialog font, in pixels.
#define PV_LIST_HEADER_HEIGHT 20
#define PV_LIST_ROW_HEIGHT 17

#define PV_TAB_HEIGHT 20

// The fixed metrics of the tree with the dialog font, in pixels.
#define PV_TREE_ROW_HEIGHT 16
#define PV_TREE_INDENT 19

// ---- Scroll bar of a list or a tree ----------------------------------------
// A list or a tree whose rows do not all fit shows a vertical scroll bar
// inside its border at the right: an arrow at each end, the thumb between
// them, as long as the share of the rows in view. The rows end left of it.
#define PV_SCROLLBAR_WIDTH 16

struct PVSCROLLBAR {
    RECT bar, up, down, thumb; // client coordinates
    int top, page, count;      // the first row shown, rows in view, rows
};

// Fills the PVSCROLLBAR at lParam; FALSE when the control shows no bar.
#define WM_PV_GETSCROLLBAR 0x04F3u

// The scroll bar of a control of that client rectangle showing rows from
// top, page of them in view out of count; false when all fit.
inline bool pvScrollBar(RECT client, int top, int page, int count, PVSCROLLBAR& bar)
{
    if (count <= page || page <= 0) return false;
    const LONG right = client.right - 1, left = right - PV_SCROLLBAR_WIDTH;
    const LONG first = client.top + 1, last = client.bottom - 1;
    bar.bar = RECT{left, first, right, last};
    bar.up = RECT{left, first, right, first + PV_SCROLLBAR_WIDTH};
    bar.down = RECT{left, last - PV_SCROLLBAR_WIDTH, right, last};
    const LONG track = bar.down.top - bar.up.bottom;
    const LONG thumb = track * page / count < 8 ? 8 : track * page / count;
    const LONG at = bar.up.bottom + static_cast<LONG>(static_cast<long long>(track - thumb) * top / (count - page));
    bar.thumb = RECT{left, at, right, at + thumb};
    bar.top = top;
    bar.page = page;
    bar.count = count;
    return true;
}

// The first row shown when the thumb's top edge is dragged to y.
inline int pvTopForThumb(const PVSCROLLBAR& bar, LONG y)
{
    const LONG room = (bar.down.top - bar.up.bottom) - (bar.thumb.bottom - bar.thumb.top);
    if (room <= 0) return 0;
    const long long offset = y < bar.up.bottom ? 0 : y > bar.up.bottom + room ? room : y - bar.up.bottom;
    return static_cast<int>((offset * (bar.count - bar.page) + room / 2) / room);
}

// ---- Edit and combo box -----------------------------------------------------
// The first character shown (the horizontal scroll).
#define EM_PV_GETFIRSTVISIBLE 0x04F0u

// The person clicks item (wParam) of the open list.
#define CB_PV_PICKITEM 0x04F1u

// ---- List view -------------------------------------------------------------
// The number of columns (the header's item count) and the
// horizontal scroll position.
#define LVM_PV_GETCOLUMNCOUNT (LVM_FIRST + 200)
#define LVM_PV_GETSCROLLX (LVM_FIRST + 201)

// ---- Tree view -------------------------------------------------------------
// Text and item data of an item.
#define TVM_PV_GETTEXT (TVM_FIRST + 200)
#define TVM_PV_SETTEXT (TVM_FIRST + 201)
#define TVM_PV_GETDATA (TVM_FIRST + 202)
#define TVM_PV_SETDATA (TVM_FIRST + 203)
