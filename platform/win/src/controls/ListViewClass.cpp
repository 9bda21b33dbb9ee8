// The behaviour of the report list view ("SysListView32"): columns with
// widths, rows of texts with item data and a selected state, the selection
// mark, a vertical position (the top row) and a horizontal scroll, hit
// tests and rectangles. Rows live in one vector (see ListRows for their
// texts): inserting or deleting a row moves the rows after it once, and
// nothing walks all rows except the operations that must (deleting all,
// clearing the selection).

#include "ControlClasses.h"
#include "ControlWindows.h"
#include "ListRows.h"

#include "commctrl.h"
#include "ui/Progress.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Column {
    std::string heading;
    int width = 0;
};

// A list takes at most this many columns (the cells of a row are counted
// in 16 bits).
constexpr int kMostColumns = 0xFFFF;

struct ListState {
    std::vector<Column> columns;
    win::ListRows rows;
    int selectedCount = 0;
    int selectionMark = -1;
    int top = 0;
    int scrollX = 0;
    DWORD extended = 0;
};

// The state of each window of the class, kept in the window system's session.
win::StateTable<ListState>& states() { return win::Session::current().part<win::StateTable<ListState>>(); }

int clientWidth(HWND list)
{
    RECT r;
    ::GetClientRect(list, &r);
    return r.right - r.left;
}

int rowsPerPage(HWND list)
{
    RECT r;
    ::GetClientRect(list, &r);
    return std::max(1, (r.bottom - r.top - PV_LIST_HEADER_HEIGHT) / PV_LIST_ROW_HEIGHT);
}

int totalWidth(const ListState& s)
{
    int w = 0;
    for (const Column& c : s.columns) w += c.width;
    return w;
}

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

bool validRow(const ListState& s, int row) { return row >= 0 && row < static_cast<int>(s.rows.size()); }

void setSelected(HWND list, ListState& s, int row, bool on)
{
    const auto r = static_cast<std::size_t>(row);
    if (s.rows.selected(r) == on) return;
    s.rows.setSelected(r, on);
    s.selectedCount += on ? 1 : -1;
    notify(list, LVN_ITEMCHANGED, row, 0, s.rows.data(r), on ? LVIS_SELECTED : 0, on ? 0 : LVIS_SELECTED);
}

void selectOnly(HWND list, ListState& s, int row)
{
    if (s.selectedCount > (validRow(s, row) && s.rows.selected(static_cast<std::size_t>(row)) ? 1 : 0)) {
        for (int i = 0; i < static_cast<int>(s.rows.size()) && s.selectedCount > 0; ++i)
            if (i != row) setSelected(list, s, i, false);
    }
    if (validRow(s, row)) setSelected(list, s, row, true);
}

// The bounds of a row, in client coordinates.
RECT rowRect(const ListState& s, int row)
{
    const int y = PV_LIST_HEADER_HEIGHT + (row - s.top) * PV_LIST_ROW_HEIGHT;
    return RECT{-s.scrollX, y, totalWidth(s) - s.scrollX, y + PV_LIST_ROW_HEIGHT};
}

void hitTest(HWND list, const ListState& s, LVHITTESTINFO& info)
{
    info.iItem = info.iSubItem = -1;
    info.flags = LVHT_NOWHERE;
    if (info.pt.y < PV_LIST_HEADER_HEIGHT || info.pt.x < 0 || info.pt.x >= clientWidth(list)) return;
    const int row = s.top + (info.pt.y - PV_LIST_HEADER_HEIGHT) / PV_LIST_ROW_HEIGHT;
    if (!validRow(s, row)) return;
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

void clampScroll(HWND list, ListState& s)
{
    s.scrollX = std::clamp(s.scrollX, 0, std::max(0, totalWidth(s) - clientWidth(list)));
    s.top = std::clamp(s.top, 0, std::max(0, static_cast<int>(s.rows.size()) - rowsPerPage(list)));
}

int insertRow(ListState& s, const LVITEM& item)
{
    ui::countProgress("Filling a list", "rows");
    const int count = static_cast<int>(s.rows.size());
    const int at = std::clamp(item.iItem, 0, count);
    const char* text = (item.mask & LVIF_TEXT) && item.pszText ? item.pszText : "";
    s.rows.insert(static_cast<std::size_t>(at), text, (item.mask & LVIF_PARAM) ? item.lParam : 0);
    if (s.selectionMark >= at) ++s.selectionMark;
    return at;
}

int insertRows(ListState& s, int at, const LVPVROWS* rows)
{
    if (!rows || rows->count < 0 || rows->cellsPerRow < 1 || rows->cellsPerRow >= kMostColumns || (!rows->cells && rows->bytes > 0)) return -1;
    const std::string_view cells(rows->cells ? rows->cells : "", static_cast<std::size_t>(rows->bytes));
    const auto zeros = static_cast<std::size_t>(std::count(cells.begin(), cells.end(), '\0'));
    if (zeros != static_cast<std::size_t>(rows->count) * static_cast<std::size_t>(rows->cellsPerRow) || (!cells.empty() && cells.back() != '\0')) return -1;
    const int count = static_cast<int>(s.rows.size());
    at = std::clamp(at, 0, count);
    for (int i = 0; i < rows->count; ++i) ui::countProgress("Filling a list", "rows");
    s.rows.insertMany(static_cast<std::size_t>(at), static_cast<std::size_t>(rows->count), static_cast<std::size_t>(rows->cellsPerRow), cells, rows->data);
    if (s.selectionMark >= at) s.selectionMark += rows->count;
    return at;
}

LRESULT copyRows(const ListState& s, int first, LVPVROWS* rows)
{
    if (!rows) return -1;
    const std::size_t room = rows->cells ? static_cast<std::size_t>(rows->bytes) : 0;
    const int most = std::max(rows->count, 0);
    rows->count = 0;
    rows->bytes = 0;
    if (!validRow(s, first)) return -1;
    const auto cellsPerRow = static_cast<std::size_t>(std::max(rows->cellsPerRow, 0));
    std::size_t used = 0;
    int copied = 0;
    for (int row = first; row < static_cast<int>(s.rows.size()) && copied < most; ++row, ++copied) {
        // The row's texts up to its cellsPerRow-th zero byte, and a zero
        // byte for each cell after those it holds.
        const std::string_view held = s.rows.texts(static_cast<std::size_t>(row));
        std::size_t length = 0, cells = 0;
        if (s.rows.cells(static_cast<std::size_t>(row)) <= cellsPerRow) {
            length = held.size();
            cells = s.rows.cells(static_cast<std::size_t>(row));
        }
        while (cells < cellsPerRow && length < held.size()) {
            const std::size_t end = held.find('\0', length);
            length = end + 1;
            ++cells;
        }
        if (used + length + (cellsPerRow - cells) > room) break;
        std::copy_n(held.data(), length, rows->cells + used);
        used += length;
        std::fill_n(rows->cells + used, cellsPerRow - cells, '\0');
        used += cellsPerRow - cells;
    }
    rows->count = copied;
    rows->bytes = used;
    return copied;
}

void deleteRow(HWND list, ListState& s, int row)
{
    notify(list, LVN_DELETEITEM, row, 0, s.rows.data(static_cast<std::size_t>(row)));
    ListState* again = states().find(list); // the handler may not destroy the list, but be safe
    if (!again || !validRow(*again, row)) return;
    if (again->rows.selected(static_cast<std::size_t>(row))) --again->selectedCount;
    again->rows.erase(static_cast<std::size_t>(row));
    if (again->selectionMark == row) again->selectionMark = -1;
    else if (again->selectionMark > row) --again->selectionMark;
    clampScroll(list, *again);
}

bool setCell(ListState& s, int row, int column, const char* text)
{
    if (column < 0 || column >= kMostColumns) return false;
    s.rows.setText(static_cast<std::size_t>(row), static_cast<std::size_t>(column), text ? text : "");
    return true;
}

// The texts of a row from the first cell on, each ended by a zero byte.
BOOL setCells(ListState& s, int row, const LVITEM* item)
{
    if (!validRow(s, row) || !item || !item->pszText || item->cchTextMax <= 0) return FALSE;
    const std::string_view cells(item->pszText, static_cast<std::size_t>(item->cchTextMax));
    if (cells.back() != '\0') return FALSE;
    const auto count = static_cast<std::size_t>(std::count(cells.begin(), cells.end(), '\0'));
    if (count >= static_cast<std::size_t>(kMostColumns)) return FALSE;
    s.rows.setTexts(static_cast<std::size_t>(row), cells, count);
    return TRUE;
}

LRESULT copyCells(const ListState& s, int row, LVITEM* item)
{
    if (!validRow(s, row)) return -1;
    const std::string_view cells = s.rows.texts(static_cast<std::size_t>(row));
    if (item && item->pszText && item->cchTextMax >= 0 && cells.size() <= static_cast<std::size_t>(item->cchTextMax))
        std::copy(cells.begin(), cells.end(), item->pszText);
    return static_cast<LRESULT>(cells.size());
}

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
    notify(list, message == WM_LBUTTONDBLCLK ? NM_DBLCLK : NM_CLICK, info.iItem, info.iSubItem);
    return 0;
}

} // namespace

namespace win {

LRESULT listViewProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam)
{
    ListState& s = states().of(list);
    const int index = static_cast<int>(static_cast<LONG_PTR>(wParam));
    auto* item = reinterpret_cast<LVITEM*>(lParam);
    switch (message) {
    case WM_NCDESTROY: states().forget(list); break;
    case WM_DESTROY:
        for (int row = static_cast<int>(s.rows.size()) - 1; row >= 0; --row) deleteRow(list, s, row);
        break;
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: return mouse(list, s, message, lParam);
    case WM_KEYDOWN: {
        const int count = static_cast<int>(s.rows.size());
        int row = s.selectionMark;
        if (wParam == VK_DOWN) row = std::min(row + 1, count - 1);
        else if (wParam == VK_UP) row = std::max(row - 1, 0);
        else return 0;
        if (validRow(s, row)) {
            selectOnly(list, s, row);
            s.selectionMark = row;
        }
        return 0;
    }
    case WM_PV_DESCRIBE:
        *reinterpret_cast<win::Description*>(lParam) = win::Description{"list", win::windowText(list), std::to_string(s.rows.size()) + " rows"};
        return TRUE;
    case LVM_INSERTCOLUMN: {
        auto* column = reinterpret_cast<LVCOLUMN*>(lParam);
        const int at = std::clamp(index, 0, static_cast<int>(s.columns.size()));
        if (s.columns.size() >= static_cast<std::size_t>(kMostColumns)) return -1;
        s.columns.insert(s.columns.begin() + at, Column{column->pszText ? column->pszText : "", column->cx});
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
    case LVM_GETITEMCOUNT: return static_cast<LRESULT>(s.rows.size());
    case LVM_INSERTITEM: return item ? insertRow(s, *item) : -1;
    case LVM_DELETEITEM:
        if (!validRow(s, index)) return FALSE;
        deleteRow(list, s, index);
        return TRUE;
    case LVM_DELETEALLITEMS:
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
        if (!validRow(s, index) || !item) return FALSE;
        return setCell(s, index, item->iSubItem, item->pszText);
    case LVM_GETITEMTEXT: {
        if (!validRow(s, index) || !item || item->iSubItem < 0) return copyText({}, item);
        return copyText(s.rows.text(static_cast<std::size_t>(index), static_cast<std::size_t>(item->iSubItem)), item);
    }
    case LVM_PV_SETROWTEXTS: return setCells(s, index, item);
    case LVM_PV_GETROWTEXTS: return copyCells(s, index, item);
    case LVM_PV_INSERTROWS: return insertRows(s, index, reinterpret_cast<const LVPVROWS*>(lParam));
    case LVM_PV_GETROWSTEXTS: return copyRows(s, index, reinterpret_cast<LVPVROWS*>(lParam));
    case LVM_SETITEM:
        if (!item || !validRow(s, item->iItem)) return FALSE;
        if ((item->mask & LVIF_TEXT) && !setCell(s, item->iItem, item->iSubItem, item->pszText)) return FALSE;
        if (item->mask & LVIF_PARAM) s.rows.setData(static_cast<std::size_t>(item->iItem), item->lParam);
        return TRUE;
    case LVM_GETITEM:
        if (!item || !validRow(s, item->iItem)) return FALSE;
        item->lParam = s.rows.data(static_cast<std::size_t>(item->iItem));
        item->state = s.rows.selected(static_cast<std::size_t>(item->iItem)) ? LVIS_SELECTED : 0;
        return TRUE;
    case LVM_SETITEMSTATE:
        if (item && (item->stateMask & LVIS_SELECTED)) {
            const bool on = (item->state & LVIS_SELECTED) != 0;
            if (index == -1)
                for (int row = 0; row < static_cast<int>(s.rows.size()); ++row) setSelected(list, s, row, on);
            else if (validRow(s, index))
                setSelected(list, s, index, on);
        }
        return TRUE;
    case LVM_GETITEMSTATE:
        return validRow(s, index) && s.rows.selected(static_cast<std::size_t>(index)) ? (LVIS_SELECTED & lParam) : 0;
    case LVM_GETNEXTITEM: {
        const auto flags = static_cast<UINT>(lParam);
        for (int row = index + 1; row < static_cast<int>(s.rows.size()); ++row) {
            if (!(flags & LVNI_SELECTED) || s.rows.selected(static_cast<std::size_t>(row))) return row;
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
        if (!validRow(s, index) || rect->top < 0 || rect->top >= static_cast<int>(s.columns.size())) return FALSE;
        const int column = rect->top;
        RECT r = rowRect(s, index);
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
        s.top += static_cast<int>(lParam) / PV_LIST_ROW_HEIGHT;
        clampScroll(list, s);
        return TRUE;
    case LVM_PV_GETSCROLLX: return s.scrollX;
    case LVM_ENSUREVISIBLE:
        if (!validRow(s, index)) return FALSE;
        if (index < s.top) s.top = index;
        else if (index >= s.top + rowsPerPage(list)) s.top = index - rowsPerPage(list) + 1;
        return TRUE;
    case LVM_GETTOPINDEX: return s.top;
    case LVM_GETCOUNTPERPAGE: return rowsPerPage(list);
    case LVM_SETEXTENDEDLISTVIEWSTYLE: {
        DWORD old = s.extended;
        const auto mask = static_cast<DWORD>(wParam);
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
