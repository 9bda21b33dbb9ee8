// The painting of the report list view: the header with its headings, the
// rows in view (and the one cut at the bottom), their texts asked for
// through the list's item-text path one row at a time, the selected rows,
// and grid lines with LVS_EX_GRIDLINES. A list of a million rows paints as
// fast as one of ten.

#include "ControlPaint.h"
#include "ControlScroll.h"
#include "ControlWindows.h"

#include "commctrl.h"

#include <algorithm>
#include <vector>

namespace win {

// Knows the list only through messages, so ordinary and virtual lists paint alike. Later steps
// cover earlier ones: background, rows, column lines, headings, scroll bar, frame.
void paintListView(HWND list)
{
    ControlPaint p(list);
    const RECT r = p.client;
    p.fill(r, ::GetSysColor(COLOR_WINDOW));
    const int columns = static_cast<int>(::SendMessage(list, LVM_PV_GETCOLUMNCOUNT, 0, 0));
    const int rows = static_cast<int>(::SendMessage(list, LVM_GETITEMCOUNT, 0, 0));
    // For a virtual list this also sends the parent the cache hint, so it comes before any text is
    // asked for.
    const int top = static_cast<int>(::SendMessage(list, LVM_GETTOPINDEX, 0, 0));
    const int perPage = static_cast<int>(::SendMessage(list, LVM_GETCOUNTPERPAGE, 0, 0));
    const bool grid = ::SendMessage(list, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0) & LVS_EX_GRIDLINES;
    const int scroll = static_cast<int>(::SendMessage(list, LVM_PV_GETSCROLLX, 0, 0));
    p.fill(RECT{r.left, r.top, r.right, r.top + PV_LIST_HEADER_HEIGHT}, ::GetSysColor(COLOR_BTNFACE));
    // One entry more than there are columns: the last is the right edge of the last column, so
    // left(c + 1) holds for every column. Widths 100 and 50 scrolled by 40 give -40, 60 and 110.
    std::vector<int> lefts;
    int x = r.left - scroll;
    for (int c = 0; c < columns; ++c) {
        lefts.push_back(x);
        x += static_cast<int>(::SendMessage(list, LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(c), 0));
    }
    lefts.push_back(x);
    auto left = [&lefts](int c) { return lefts[static_cast<std::size_t>(c)]; };
    // One row more than fit whole, for the one cut at the bottom; the same range the cache hint
    // announces.
    const int last = std::min(rows, top + perPage + 1);
    for (int row = top; row < last; ++row) {
        RECT line{};
        ::SendMessage(list, LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&line));
        line.bottom = std::min(line.bottom, r.bottom);
        // Filled before the cells, so that the texts land on top of the colour.
        if (::SendMessage(list, LVM_GETITEMSTATE, static_cast<WPARAM>(row), LVIS_SELECTED))
            p.fill(RECT{std::max(line.left, r.left), line.top, std::min(line.right, r.right), line.bottom}, kRowSelected);
        for (int c = 0; c < columns; ++c) {
            const RECT cell{std::max(left(c) + 3, static_cast<int>(r.left)), line.top, std::min(left(c + 1) - 2, static_cast<int>(r.right)),
                            line.bottom};
            // A column scrolled out of view ends up with no width left after clipping. Skipping it
            // here also saves asking a virtual list's parent for a text nobody sees.
            if (cell.right <= cell.left) continue;
            char text[256] = {};
            LVITEM item{};
            item.iSubItem = c;
            item.pszText = text;
            // Longer texts are cut to 255 bytes by the list when it copies them.
            item.cchTextMax = sizeof text;
            ::SendMessage(list, LVM_GETITEMTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
            p.text(cell, text, ::GetSysColor(COLOR_WINDOWTEXT), DT_NOPREFIX);
        }
        if (grid) p.line(std::max(line.left, r.left), line.bottom - 1, std::min(line.right, r.right), line.bottom - 1, kGridLine);
    }
    // Runs up to and including columns, to draw the right edge of the last one. Without the grid
    // the lines stop at the bottom of the header.
    for (int c = 0; c <= columns; ++c) {
        const int cx = left(c);
        if (cx <= r.left || cx >= r.right) continue;
        p.line(cx, r.top, cx, grid ? r.bottom : r.top + PV_LIST_HEADER_HEIGHT, kGridLine);
    }
    for (int c = 0; c < columns; ++c) {
        char heading[64] = {};
        LVCOLUMN column{};
        column.pszText = heading;
        column.cchTextMax = sizeof heading;
        ::SendMessage(list, LVM_GETCOLUMN, static_cast<WPARAM>(c), reinterpret_cast<LPARAM>(&column));
        const RECT cell{std::max(left(c) + 4, static_cast<int>(r.left)), r.top, std::min(left(c + 1) - 2, static_cast<int>(r.right)),
                        r.top + PV_LIST_HEADER_HEIGHT};
        if (cell.right > cell.left) p.text(cell, heading, ::GetSysColor(COLOR_BTNTEXT), DT_NOPREFIX);
    }
    p.line(r.left, r.top + PV_LIST_HEADER_HEIGHT, r.right, r.top + PV_LIST_HEADER_HEIGHT, ::GetSysColor(COLOR_BTNSHADOW));
    // Painted after the rows, which are clipped to the client area and not to the bar, and so may
    // reach under it.
    PVSCROLLBAR bar{};
    if (::SendMessage(list, WM_PV_GETSCROLLBAR, 0, reinterpret_cast<LPARAM>(&bar))) paintScrollBar(p, bar);
    p.frame(r, ::GetSysColor(COLOR_BTNSHADOW));
}

} // namespace win
