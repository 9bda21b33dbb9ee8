// The behaviour of the report list view ("SysListView32"): columns with
// widths, rows of texts with item data and a selected state, the selection
// mark, a vertical position (the top row) and a horizontal scroll, hit
// tests and rectangles. Rows live in one vector (see ListRows for their
// texts): inserting or deleting a row moves the rows after it once, and
// nothing walks all rows except the operations that must (deleting all,
// clearing the selection).
//
// A virtual list (LVS_OWNERDATA) holds no rows: only their number and the
// rows selected. Every text it needs comes from its parent on
// LVN_GETDISPINFO, so a list of a million rows costs what is asked of it.

#include "ControlClasses.h"
#include "ControlPaint.h"
#include "ControlScroll.h"
#include "ControlWindows.h"
#include "ListRows.h"

#include "commctrl.h"
#include "ui/Progress.h"
#include "win/ControlExtras.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Heading and width only: the cell texts live in ListRows, and item data belongs to a row, not to
// a column.
struct Column {
    std::string heading;
    int width = 0;
};

// A list takes at most this many columns (the cells of a row are counted
// in 16 bits).
constexpr int kMostColumns = 0xFFFF;

// Which fields hold the rows depends on ownerData: an ordinary list uses rows, a virtual one
// virtualCount and virtualSelected. The helpers rowCount, isSelected, dataOf and setSelected hide
// the difference, so code that goes through them works for both kinds.
struct ListState {
    std::vector<Column> columns;
    win::ListRows rows;
    // Read anew from the window style at the start of each message in listViewProc.
    bool ownerData = false;
    int virtualCount = 0;
    // Ordered, which lets setItemCount cut off a tail of it and LVM_GETNEXTITEM jump to the next
    // selected row without a walk over the rows.
    std::set<int> virtualSelected;
    // Kept equal to the number of selected rows in both kinds of list; selectOnly and
    // LVM_GETNEXTITEM end their walks by it, so whatever changes a selection must change this too.
    int selectedCount = 0;
    // A row index, or -1 for none. Inserting and deleting rows shifts it so that it stays on the
    // same row.
    int selectionMark = -1;
    int top = 0;
    int scrollX = 0;
    DWORD extended = 0;
};

// The state of each window of the class, kept in the window system's session.
win::StateTable<ListState>& states() { return win::Session::current().part<win::StateTable<ListState>>(); }

int rowsPerPage(HWND list)
{
    RECT r;
    ::GetClientRect(list, &r);
    // The division drops a row cut at the bottom: room for ten and a half rows gives 10. The lower
    // limit of 1 keeps a very small window from having a page of no rows.
    return std::max(1, (r.bottom - r.top - PV_LIST_HEADER_HEIGHT) / PV_LIST_ROW_HEIGHT);
}

int totalWidth(const ListState& s)
{
    int w = 0;
    for (const Column& c : s.columns) w += c.width;
    return w;
}

// The message is sent, not posted: the parent's handler runs to its end before this returns and
// may itself send messages to the list. Callers therefore bring the state up to date first, or
// look it up again afterwards.
void notify(HWND list, UINT code, int item, int subItem, LPARAM data = 0, UINT newState = 0, UINT oldState = 0)
{
    NMLISTVIEW nm{};
    nm.hdr = NMHDR{list, static_cast<UINT_PTR>(::GetDlgCtrlID(list)), code};
    nm.iItem = item;
    nm.iSubItem = subItem;
    nm.uNewState = newState;
    nm.uOldState = oldState;
    nm.uChanged = LVIF_STATE;
    nm.lParam = data;
    if (HWND parent = ::GetParent(list))
        ::SendMessage(parent, WM_NOTIFY, static_cast<WPARAM>(::GetDlgCtrlID(list)), reinterpret_cast<LPARAM>(&nm));
}

int rowCount(const ListState& s) { return s.ownerData ? s.virtualCount : static_cast<int>(s.rows.size()); }

// The scroll bar, when the rows do not all fit.
bool scrollBar(HWND list, const ListState& s, PVSCROLLBAR& bar)
{
    RECT r;
    ::GetClientRect(list, &r);
    return pvScrollBar(r, s.top, rowsPerPage(list), rowCount(s), bar);
}

// The width the rows show in: left of the scroll bar when there is one.
int clientWidth(HWND list, const ListState& s)
{
    RECT r;
    ::GetClientRect(list, &r);
    PVSCROLLBAR bar{};
    return scrollBar(list, s, bar) ? bar.bar.left - r.left : r.right - r.left;
}

// ListRows indexes its rows unchecked, so an index that comes with a message has to pass here
// before it is cast to std::size_t; a negative one would turn into a huge one.
bool validRow(const ListState& s, int row) { return row >= 0 && row < rowCount(s); }

bool isSelected(const ListState& s, int row)
{
    return s.ownerData ? s.virtualSelected.count(row) > 0 : s.rows.selected(static_cast<std::size_t>(row));
}

// A virtual list keeps no item data, so its rows report 0.
LPARAM dataOf(const ListState& s, int row) { return s.ownerData ? 0 : s.rows.data(static_cast<std::size_t>(row)); }

void setSelected(HWND list, ListState& s, int row, bool on)
{
    // A row already in the wanted state causes no notification, and selectedCount is not counted
    // up or down twice for it.
    if (isSelected(s, row) == on) return;
    if (!s.ownerData) s.rows.setSelected(static_cast<std::size_t>(row), on);
    else if (on) s.virtualSelected.insert(row);
    else s.virtualSelected.erase(row);
    s.selectedCount += on ? 1 : -1;
    // Sent after the state and the count have changed, so a handler that asks the list sees the
    // new selection.
    notify(list, LVN_ITEMCHANGED, row, 0, dataOf(s, row), on ? LVIS_SELECTED : 0, on ? 0 : LVIS_SELECTED);
}

// Leaves row as the only selected one. Notifications for the rows deselected come before the one
// for row; a row that was already selected gets none. An index that is not valid just clears the
// selection.
void selectOnly(HWND list, ListState& s, int row)
{
    if (s.ownerData) {
        // The selected rows are known, so only they are visited.
        const std::vector<int> selected(s.virtualSelected.begin(), s.virtualSelected.end());
        // The walk goes over a copy because setSelected erases from virtualSelected, which would
        // invalidate an iterator into the set.
        for (int other : selected)
            if (other != row) setSelected(list, s, other, false);
    } else if (s.selectedCount > (validRow(s, row) && isSelected(s, row) ? 1 : 0)) {
        // The count ends the walk early: with rows 2 and 5 selected and row 7 wanted, it reaches 0
        // at row 5. If row is already the only one selected, the condition above skips the walk
        // altogether.
        for (int i = 0; i < rowCount(s) && s.selectedCount > 0; ++i)
            if (i != row) setSelected(list, s, i, false);
    }
    if (validRow(s, row)) setSelected(list, s, row, true);
}

// A virtual list's selection after its row "row" is gone: the rows after it
// move up by one, as their items do.
void dropVirtualRow(ListState& s, int row)
{
    std::set<int> moved;
    // The deleted row matches neither branch and so drops out: with rows 2, 5 and 9 selected,
    // deleting row 5 leaves 2 and 8.
    for (int selected : s.virtualSelected) {
        if (selected < row) moved.insert(selected);
        else if (selected > row) moved.insert(selected - 1);
    }
    s.virtualSelected = std::move(moved);
    s.selectedCount = static_cast<int>(s.virtualSelected.size());
}

// Sets the size of a virtual list. Rows cut off lose their selection without a notification, and
// top is left alone, so a caller that keeps the list in use must put it back in range.
void setItemCount(HWND list, ListState& s, int count)
{
    s.virtualCount = std::max(count, 0);
    // The first row number past the end is count itself: with a count of 10, row 9 stays selected
    // while 10 and above are dropped.
    s.virtualSelected.erase(s.virtualSelected.lower_bound(s.virtualCount), s.virtualSelected.end());
    s.selectedCount = static_cast<int>(s.virtualSelected.size());
    if (s.selectionMark >= s.virtualCount) s.selectionMark = -1;
    (void)list;
}

// The text of a cell of a virtual list, as its parent gives it.
std::string virtualText(HWND list, int row, int column)
{
    // Starts out empty, so a parent that does not answer, or no parent at all, gives an empty
    // text.
    char buffer[1024] = "";
    NMLVDISPINFO info{};
    info.hdr = NMHDR{list, static_cast<UINT_PTR>(::GetDlgCtrlID(list)), LVN_GETDISPINFO};
    info.item.mask = LVIF_TEXT;
    info.item.iItem = row;
    info.item.iSubItem = column;
    info.item.pszText = buffer;
    info.item.cchTextMax = static_cast<int>(sizeof buffer);
    if (HWND parent = ::GetParent(list))
        ::SendMessage(parent, WM_NOTIFY, static_cast<WPARAM>(::GetDlgCtrlID(list)), reinterpret_cast<LPARAM>(&info));
    if (!info.item.pszText) return {};
    // The parent wrote into the buffer; the bounded length keeps the read inside it even if no
    // zero byte was written.
    if (info.item.pszText == buffer) return std::string(buffer, ::strnlen(buffer, sizeof buffer - 1));
    // The parent pointed to a string of its own instead. It is copied at once, so the result does
    // not depend on how long the parent keeps it.
    return std::string(info.item.pszText);
}

// Announces the rows from..to, both included, before their texts are asked for. LVM_GETTOPINDEX
// counts in the row cut at the bottom: with top 20 and 10 rows to a page it announces 20 to 30, or
// up to the last row if that comes first.
void cacheHint(HWND list, int from, int to)
{
    NMLVCACHEHINT hint{};
    hint.hdr = NMHDR{list, static_cast<UINT_PTR>(::GetDlgCtrlID(list)), LVN_ODCACHEHINT};
    hint.iFrom = from;
    hint.iTo = to;
    if (HWND parent = ::GetParent(list))
        ::SendMessage(parent, WM_NOTIFY, static_cast<WPARAM>(::GetDlgCtrlID(list)), reinterpret_cast<LPARAM>(&hint));
}

// The bounds of a row, in client coordinates.
RECT rowRect(const ListState& s, int row)
{
    // The top row starts right under the header; rows before it get a y above that. Nothing is
    // clipped to the window here.
    const int y = PV_LIST_HEADER_HEIGHT + (row - s.top) * PV_LIST_ROW_HEIGHT;
    // As wide as the columns together, not as the window: columns of 300 in all, scrolled by 40,
    // run from -40 to 260.
    return RECT{-s.scrollX, y, totalWidth(s) - s.scrollX, y + PV_LIST_ROW_HEIGHT};
}

void hitTest(HWND list, const ListState& s, LVHITTESTINFO& info)
{
    // Set to a miss first, so that each early return, and a point right of the last column, leaves
    // a complete answer.
    info.iItem = info.iSubItem = -1;
    info.flags = LVHT_NOWHERE;
    if (info.pt.y < PV_LIST_HEADER_HEIGHT || info.pt.x < 0 || info.pt.x >= clientWidth(list, s)) return;
    const int row = s.top + (info.pt.y - PV_LIST_HEADER_HEIGHT) / PV_LIST_ROW_HEIGHT;
    if (!validRow(s, row)) return;
    // From here x is relative to the left edge of column c. With widths 100 and 50 and a scroll of
    // 30, a point at 90 becomes 120, is past column 0, and falls at 20 in column 1.
    int x = info.pt.x + s.scrollX;
    for (int c = 0; c < static_cast<int>(s.columns.size()); ++c) {
        if (x < s.columns[static_cast<std::size_t>(c)].width) {
            info.iItem = row;
            info.iSubItem = c;
            info.flags = LVHT_ONITEMLABEL;
            return;
        }
        x -= s.columns[static_cast<std::size_t>(c)].width;
    }
}

// Needed after anything that may shorten the list or move the view.
void clampScroll(HWND list, ListState& s)
{
    const int top = s.top;
    // With 100 rows and 10 to a page, top goes no further than 90. The inner max keeps the upper
    // limit at 0 when all rows fit, since std::clamp needs limits in order.
    s.top = std::clamp(s.top, 0, std::max(0, rowCount(s) - rowsPerPage(list)));
    s.scrollX = std::clamp(s.scrollX, 0, std::max(0, totalWidth(s) - clientWidth(list, s)));
    if (s.top != top) ::InvalidateRect(list, nullptr, TRUE);
}

void scrollTo(HWND list, ListState& s, int top)
{
    // Compared before top is assigned: clampScroll only notices the correction it makes itself,
    // not the move asked for here.
    if (top != s.top) ::InvalidateRect(list, nullptr, TRUE);
    s.top = top;
    clampScroll(list, s);
}

int insertRow(ListState& s, const LVITEM& item)
{
    ui::countProgress("Filling a list", "rows");
    const int count = static_cast<int>(s.rows.size());
    // An index past the end appends and a negative one puts the row first, so the index returned
    // can differ from the one asked for.
    const int at = std::clamp(item.iItem, 0, count);
    const char* text = (item.mask & LVIF_TEXT) && item.pszText ? item.pszText : "";
    s.rows.insert(static_cast<std::size_t>(at), text, (item.mask & LVIF_PARAM) ? item.lParam : 0);
    // Keeps the mark on its row: with the mark at 3, a row inserted at 3 pushes it to 4. A mark of
    // -1 is below any at and stays.
    if (s.selectionMark >= at) ++s.selectionMark;
    return at;
}

// Takes a valid row; the callers see to that. A virtual list only renumbers its selection and
// sends no LVN_DELETEITEM, having no item data to give back.
void deleteRow(HWND list, ListState& s, int row)
{
    if (s.ownerData) {
        --s.virtualCount;
        dropVirtualRow(s, row);
        if (s.selectionMark == row) s.selectionMark = -1;
        else if (s.selectionMark > row) --s.selectionMark;
        clampScroll(list, s);
        return;
    }
    // Sent while the row is still there and with its item data, so that the parent can release
    // what the data stands for.
    notify(list, LVN_DELETEITEM, row, 0, s.rows.data(static_cast<std::size_t>(row)));
    ListState* again = states().find(list); // the handler may not destroy the list, but be safe
    // The handler may have changed the list, so the row is checked again before it is touched.
    if (!again || !validRow(*again, row)) return;
    // Must come before the erase, which takes the row's selected state with it.
    if (again->rows.selected(static_cast<std::size_t>(row))) --again->selectedCount;
    again->rows.erase(static_cast<std::size_t>(row));
    if (again->selectionMark == row) again->selectionMark = -1;
    else if (again->selectionMark > row) --again->selectionMark;
    clampScroll(list, *again);
}

// The row must be valid. The column is checked against the limit only, not against the columns
// inserted so far; a null text empties the cell.
bool setCell(ListState& s, int row, int column, const char* text)
{
    if (column < 0 || column >= kMostColumns) return false;
    s.rows.setText(static_cast<std::size_t>(row), static_cast<std::size_t>(column), text ? text : "");
    return true;
}

// Without a buffer the answer is the full length of the text; with one, the number of bytes
// copied. "Hello" into a buffer of 4 gives "Hel" and 3, the last byte being kept for the zero.
LRESULT copyText(std::string_view text, LVITEM* item)
{
    if (!item || !item->pszText || item->cchTextMax <= 0) return static_cast<LRESULT>(text.size());
    const std::size_t n = std::min<std::size_t>(text.size(), static_cast<std::size_t>(item->cchTextMax - 1));
    std::copy_n(text.begin(), n, item->pszText);
    item->pszText[n] = '\0';
    return static_cast<LRESULT>(n);
}

LRESULT mouse(HWND list, ListState& s, UINT message, LPARAM lParam)
{
    ::SetFocus(list);
    LVHITTESTINFO info{POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, 0, -1, -1};
    hitTest(list, s, info);
    if (info.iItem >= 0) {
        selectOnly(list, s, info.iItem);
        s.selectionMark = info.iItem;
    }
    // Sent for a click beside the rows too, with -1 for item and column; the selection stays as it
    // was then. For a click on a row the selection and the mark are already the new ones.
    notify(list, message == WM_LBUTTONDBLCLK ? NM_DBLCLK : NM_CLICK, info.iItem, info.iSubItem);
    return 0;
}

} // namespace

namespace win {

LRESULT listViewProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam)
{
    ListState& s = states().of(list);
    s.ownerData = (static_cast<UINT>(::GetWindowLongPtr(list, GWL_STYLE)) & LVS_OWNERDATA) != 0;
    // The cast through LONG_PTR keeps the sign, so a -1 passed in wParam arrives as -1.
    const int index = static_cast<int>(static_cast<LONG_PTR>(wParam));
    // Only a pointer cast; lParam means something else for many messages, so only the cases that
    // expect an LVITEM may read through it.
    auto* item = reinterpret_cast<LVITEM*>(lParam);
    switch (message) {
    // The state behind s is given up here, so nothing may use s on the way to DefWindowProc.
    case WM_NCDESTROY: states().forget(list); break;
    case WM_DESTROY:
        // Last row first, so no remaining row has to move, and the parent gets LVN_DELETEITEM for
        // the rows as they go. A virtual list holds no rows here and is emptied by setItemCount
        // alone.
        for (int row = static_cast<int>(s.rows.size()) - 1; row >= 0; --row) deleteRow(list, s, row);
        if (ListState* again = states().find(list)) setItemCount(list, *again, 0);
        break;
    // Without this a dialog would take the arrow keys to move the focus between its controls.
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case WM_PAINT: win::paintListView(list); return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: return mouse(list, s, message, lParam);
    case WM_KEYDOWN: {
        const int count = rowCount(s);
        int row = s.selectionMark;
        // With no mark (-1) either key goes to row 0, and at the ends the row stays put. In an
        // empty list the result is not a valid row, so nothing happens.
        if (wParam == VK_DOWN) row = std::min(row + 1, count - 1);
        else if (wParam == VK_UP) row = std::max(row - 1, 0);
        else return 0;
        if (validRow(s, row)) {
            selectOnly(list, s, row);
            s.selectionMark = row;
        }
        return 0;
    }
    case WM_VSCROLL:
        if (auto top = win::scrollRequest(wParam, s.top, rowsPerPage(list))) scrollTo(list, s, *top);
        return 0;
    case WM_MOUSEWHEEL: scrollTo(list, s, win::wheelRequest(wParam, s.top)); return 0;
    case WM_PV_GETSCROLLBAR: return scrollBar(list, s, *reinterpret_cast<PVSCROLLBAR*>(lParam)) ? TRUE : FALSE;
    case WM_PV_DESCRIBE:
        *reinterpret_cast<win::Description*>(lParam) = win::Description{"list", win::windowText(list), std::to_string(rowCount(s)) + " rows"};
        return TRUE;
    case LVM_INSERTCOLUMN: {
        auto* column = reinterpret_cast<LVCOLUMN*>(lParam);
        const int at = std::clamp(index, 0, static_cast<int>(s.columns.size()));
        if (s.columns.size() >= static_cast<std::size_t>(kMostColumns)) return -1;
        s.columns.insert(s.columns.begin() + at, Column{column->pszText ? column->pszText : "", column->cx});
        // The cells of the rows move along with the headings; otherwise the texts after the new
        // column would show one column too far left.
        s.rows.insertColumn(static_cast<std::size_t>(at));
        return at;
    }
    case LVM_GETCOLUMN: {
        auto* column = reinterpret_cast<LVCOLUMN*>(lParam);
        if (!column || index < 0 || index >= static_cast<int>(s.columns.size())) return FALSE;
        const Column& c = s.columns[static_cast<std::size_t>(index)];
        column->cx = c.width;
        if (column->pszText && column->cchTextMax > 0) {
            const std::size_t n = std::min<std::size_t>(c.heading.size(), static_cast<std::size_t>(column->cchTextMax - 1));
            std::copy_n(c.heading.begin(), n, column->pszText);
            column->pszText[n] = '\0';
        }
        return TRUE;
    }
    case LVM_PV_GETCOLUMNCOUNT: return static_cast<LRESULT>(s.columns.size());
    case LVM_GETCOLUMNWIDTH:
        return index >= 0 && index < static_cast<int>(s.columns.size()) ? s.columns[static_cast<std::size_t>(index)].width : 0;
    case LVM_SETCOLUMNWIDTH:
        if (index < 0 || index >= static_cast<int>(s.columns.size())) return FALSE;
        s.columns[static_cast<std::size_t>(index)].width = static_cast<int>(lParam);
        return TRUE;
    case LVM_GETITEMCOUNT: return rowCount(s);
    case LVM_SETITEMCOUNT:
        if (!s.ownerData) return TRUE; // an ordinary list only makes room
        setItemCount(list, s, index);
        // The list may have become shorter than the old scroll position.
        clampScroll(list, s);
        return TRUE;
    case LVM_INSERTITEM: return item && !s.ownerData ? insertRow(s, *item) : -1;
    case LVM_DELETEITEM:
        if (!validRow(s, index)) return FALSE;
        deleteRow(list, s, index);
        return TRUE;
    case LVM_DELETEALLITEMS:
        if (s.ownerData) {
            setItemCount(list, s, 0);
            s.selectionMark = -1;
            s.top = 0;
            return TRUE;
        }
        // All rows stay in place while the parent is told, and are then dropped in one go rather
        // than erased one by one.
        for (int row = static_cast<int>(s.rows.size()) - 1; row >= 0; --row) {
            notify(list, LVN_DELETEITEM, row, 0, s.rows.data(static_cast<std::size_t>(row)));
        }
        if (ListState* again = states().find(list)) {
            again->rows.clear();
            again->selectedCount = 0;
            again->selectionMark = -1;
            again->top = 0;
        }
        return TRUE;
    case LVM_SETITEMTEXT:
        if (s.ownerData || !validRow(s, index) || !item) return FALSE;
        return setCell(s, index, item->iSubItem, item->pszText);
    case LVM_GETITEMTEXT: {
        // A row or column out of range yields an empty text, so the caller's buffer is still ended
        // by a zero byte.
        if (!validRow(s, index) || !item || item->iSubItem < 0) return copyText({}, item);
        // The string returned lives until the end of this full expression, long enough for the
        // view copyText takes of it.
        if (s.ownerData) return copyText(virtualText(list, index, item->iSubItem), item);
        return copyText(s.rows.text(static_cast<std::size_t>(index), static_cast<std::size_t>(item->iSubItem)), item);
    }
    case LVM_SETITEM:
        if (s.ownerData || !item || !validRow(s, item->iItem)) return FALSE;
        // The text goes first: if its column is refused, the item data is left unchanged as well.
        if ((item->mask & LVIF_TEXT) && !setCell(s, item->iItem, item->iSubItem, item->pszText)) return FALSE;
        if (item->mask & LVIF_PARAM) s.rows.setData(static_cast<std::size_t>(item->iItem), item->lParam);
        return TRUE;
    case LVM_GETITEM:
        if (!item || !validRow(s, item->iItem)) return FALSE;
        // Item data and state are filled in whatever the mask asks for.
        item->lParam = dataOf(s, item->iItem);
        item->state = isSelected(s, item->iItem) ? LVIS_SELECTED : 0;
        if (s.ownerData && (item->mask & LVIF_TEXT)) copyText(virtualText(list, item->iItem, item->iSubItem), item);
        return TRUE;
    case LVM_SETITEMSTATE:
        if (item && (item->stateMask & LVIS_SELECTED)) {
            const bool on = (item->state & LVIS_SELECTED) != 0;
            // -1 addresses all rows; only those whose state really changes are notified. Unlike a
            // click, this leaves the selection of other rows alone.
            if (index == -1)
                for (int row = 0; row < rowCount(s); ++row) setSelected(list, s, row, on);
            else if (validRow(s, index))
                setSelected(list, s, index, on);
        }
        return TRUE;
    case LVM_GETITEMSTATE:
        return validRow(s, index) && isSelected(s, index) ? (LVIS_SELECTED & lParam) : 0;
    case LVM_GETNEXTITEM: {
        const auto flags = static_cast<UINT>(lParam);
        if (s.ownerData && (flags & LVNI_SELECTED)) {
            // The first selected row after index: with 3 and 7 selected, -1 gives 3, 3 gives 7 and
            // 7 gives -1.
            const auto next = s.virtualSelected.upper_bound(index);
            return next == s.virtualSelected.end() ? -1 : *next;
        }
        for (int row = index + 1; row < rowCount(s); ++row) {
            if (!(flags & LVNI_SELECTED) || isSelected(s, row)) return row;
            // Reached only when looking for a selected row; with none selected, one look is
            // enough.
            if (s.selectedCount == 0) break;
        }
        return -1;
    }
    case LVM_GETSELECTIONMARK: return s.selectionMark;
    case LVM_SETSELECTIONMARK: {
        int old = s.selectionMark;
        s.selectionMark = static_cast<int>(lParam);
        return old;
    }
    case LVM_SUBITEMHITTEST: {
        auto* info = reinterpret_cast<LVHITTESTINFO*>(lParam);
        hitTest(list, s, *info);
        return info->iItem;
    }
    case LVM_GETITEMRECT: {
        if (!validRow(s, index)) return FALSE;
        *reinterpret_cast<RECT*>(lParam) = rowRect(s, index);
        return TRUE;
    }
    case LVM_GETSUBITEMRECT: {
        auto* rect = reinterpret_cast<RECT*>(lParam);
        // On entry the top field of the rectangle carries the column number, so it has to be read
        // before the result overwrites it.
        if (!validRow(s, index) || rect->top < 0 || rect->top >= static_cast<int>(s.columns.size())) return FALSE;
        const int column = rect->top;
        RECT r = rowRect(s, index);
        // Column 0 answers with the bounds of the whole row. For the others, widths 100, 50 and 80
        // without scroll put column 2 at 150 to 230.
        if (column > 0) {
            int x = r.left;
            for (int c = 0; c < column; ++c) x += s.columns[static_cast<std::size_t>(c)].width;
            r.left = x;
            r.right = x + s.columns[static_cast<std::size_t>(column)].width;
        }
        *rect = r;
        return TRUE;
    }
    case LVM_SCROLL:
        s.scrollX += static_cast<int>(static_cast<LONG_PTR>(wParam));
        // Both distances come in pixels, but rows scroll whole: less than one row height moves
        // nothing vertically. scrollTo also brings the new scrollX into range.
        scrollTo(list, s, s.top + static_cast<int>(lParam) / PV_LIST_ROW_HEIGHT);
        return TRUE;
    case LVM_PV_GETSCROLLX: return s.scrollX;
    case LVM_ENSUREVISIBLE:
        if (!validRow(s, index)) return FALSE;
        // Moves no further than needed: a row above becomes the top one, a row below the last
        // whole one. With top 0 and 10 rows to a page, row 15 gives top 6.
        if (index < s.top) s.top = index;
        else if (index >= s.top + rowsPerPage(list)) s.top = index - rowsPerPage(list) + 1;
        return TRUE;
    case LVM_GETTOPINDEX:
        // Whoever asks for the top row is about to look at the rows in view.
        if (s.ownerData && s.virtualCount > 0) cacheHint(list, s.top, std::min(s.virtualCount, s.top + rowsPerPage(list) + 1) - 1);
        return s.top;
    case LVM_GETCOUNTPERPAGE: return rowsPerPage(list);
    case LVM_SETEXTENDEDLISTVIEWSTYLE: {
        DWORD old = s.extended;
        const auto mask = static_cast<DWORD>(wParam);
        // A mask of 0 replaces all styles; otherwise only the bits in the mask change. From 0x21,
        // mask 0x01 with value 0 leaves 0x20.
        s.extended = mask ? (s.extended & ~mask) | (static_cast<DWORD>(lParam) & mask) : static_cast<DWORD>(lParam);
        return static_cast<LRESULT>(old);
    }
    case LVM_GETEXTENDEDLISTVIEWSTYLE: return static_cast<LRESULT>(s.extended);
    default: break;
    }
    return ::DefWindowProc(list, message, wParam, lParam);
}

namespace {
const SystemClass registered("SysListView32", &listViewProc);
}

} // namespace win
