/*
 * Gives a CWnd-based object the operations of a tree view, with items addressed by HTREEITEM
 * handles instead of positions. A walk over the tree starts at GetRootItem, goes down with
 * GetChildItem and across with GetNextSiblingItem.
 */
#pragma once

#include "commctrl.h"
#include "wnd/CWnd.h"

// A tree view of the common controls ("SysTreeView32").
class CTreeCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // With both defaults the item goes in at the top level, after the items already there.
    HTREEITEM InsertItem(LPCTSTR text, HTREEITEM parent = TVI_ROOT, HTREEITEM insertAfter = TVI_LAST);
    BOOL DeleteItem(HTREEITEM item);
    BOOL DeleteAllItems();
    UINT GetCount() const;
    CString GetItemText(HTREEITEM item) const;
    BOOL SetItemText(HTREEITEM item, LPCTSTR text);
    DWORD_PTR GetItemData(HTREEITEM item) const;
    BOOL SetItemData(HTREEITEM item, DWORD_PTR data);
    HTREEITEM GetRootItem() const;
    HTREEITEM GetChildItem(HTREEITEM item) const;
    HTREEITEM GetNextSiblingItem(HTREEITEM item) const;
    HTREEITEM GetSelectedItem() const;
    BOOL Expand(HTREEITEM item, UINT action);
    UINT GetItemState(HTREEITEM item, UINT mask) const;
    BOOL EnsureVisible(HTREEITEM item);
    // With textOnly the rectangle of the item's text, else its whole row.
    BOOL GetItemRect(HTREEITEM item, LPRECT rect, BOOL textOnly) const;
    HTREEITEM HitTest(CPoint point, UINT* flags = nullptr) const;
};
