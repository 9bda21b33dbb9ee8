#pragma once

#include "commctrl.h"
#include "wnd/CWnd.h"

#include <cstddef>

// The header of a report list: the stand-in only counts its items.
class CHeaderCtrl : public CWnd {
public:
    int GetItemCount() const;
};

// A report list view of the common controls ("SysListView32").
class CListCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    int InsertColumn(int column, LPCTSTR heading, int format = LVCFMT_LEFT, int width = -1, int subItem = -1);
    int GetColumnWidth(int column) const;
    BOOL SetColumnWidth(int column, int width);
    // The header of the list, whose item count is the number of columns.
    CHeaderCtrl* GetHeaderCtrl();

    int GetItemCount() const;
    int InsertItem(int item, LPCTSTR text);
    int InsertItem(const LVITEM* item);
    BOOL DeleteItem(int item);
    BOOL DeleteAllItems();
    BOOL SetItemText(int item, int subItem, LPCTSTR text);
    CString GetItemText(int item, int subItem) const;
    // The text into buffer (length bytes with the closing zero, cut short
    // when longer); the bytes copied.
    int GetItemText(int item, int subItem, LPTSTR buffer, int length) const;
    // Stand-in only (LVM_PV_SETROWTEXTS, LVM_PV_GETROWTEXTS): the texts
    // of a row's cells from the first on, each ended by a zero byte, set or
    // read in one message. Reading returns the bytes of the row's texts and
    // copies them into buffer only when they fit whole; -1 for no such row.
    BOOL SetRowTexts(int item, LPCTSTR cells, int length);
    int GetRowTexts(int item, LPTSTR buffer, int length) const;
    // Stand-in only (LVM_PV_INSERTROWS): rows at once from item on, count
    // rows of cellsPerRow texts each ended by a zero byte, and their item
    // data. The first new row's index, or -1.
    int InsertRows(int item, int count, int cellsPerRow, LPCTSTR cells, std::size_t bytes, const LPARAM* data);
    // Stand-in only (LVM_PV_GETROWSTEXTS): the first cellsPerRow texts of
    // rows from item on, at most count rows and whole rows only, into
    // buffer (bytes: its size, then the bytes copied). The rows copied, or
    // -1 for no such row.
    int GetRowsTexts(int item, int count, int cellsPerRow, LPTSTR buffer, std::size_t& bytes) const;
    BOOL SetItemData(int item, DWORD_PTR data);
    DWORD_PTR GetItemData(int item) const;
    BOOL SetItemState(int item, UINT state, UINT mask);
    UINT GetItemState(int item, UINT mask) const;
    int GetNextItem(int item, int flags) const;
    int GetSelectionMark() const;
    int SetSelectionMark(int item);
    int SubItemHitTest(LVHITTESTINFO* info);
    BOOL GetItemRect(int item, LPRECT rect, UINT code) const;
    BOOL GetSubItemRect(int item, int subItem, int area, CRect& rect) const;
    BOOL Scroll(CSize size);
    BOOL EnsureVisible(int item, BOOL partialOk);
    int GetTopIndex() const;
    int GetCountPerPage() const;
    DWORD SetExtendedStyle(DWORD style);
    DWORD GetExtendedStyle() const;
    // How far the list is scrolled to the right, in pixels.
    int horizontalScroll() const;

private:
    CHeaderCtrl header_;
};
