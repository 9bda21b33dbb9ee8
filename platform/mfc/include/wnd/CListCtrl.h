#pragma once

#include "commctrl.h"
#include "wnd/CWnd.h"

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
    // The number of items of a virtual list (LVS_OWNERDATA); flags
    // LVSICF_NOINVALIDATEALL, LVSICF_NOSCROLL.
    BOOL SetItemCountEx(int count, DWORD flags = LVSICF_NOINVALIDATEALL);
    int GetCountPerPage() const;
    DWORD SetExtendedStyle(DWORD style);
    DWORD GetExtendedStyle() const;

private:
    CHeaderCtrl header_;
};
