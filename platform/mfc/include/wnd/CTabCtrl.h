/*
 * Gives a CWnd-based object the operations of a tab control, with tabs addressed by integer
 * position and their data exchanged through a TCITEM that the caller supplies.
 */
#pragma once

#include "commctrl.h"
#include "wnd/CWnd.h"

// A tab control of the common controls ("SysTabControl32").
class CTabCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    LONG InsertItem(int item, LPCTSTR caption);
    BOOL DeleteItem(int item);
    BOOL DeleteAllItems();
    int GetItemCount() const;
    BOOL GetItem(int item, TCITEM* tab) const;
    BOOL SetItem(int item, TCITEM* tab);
    BOOL GetItemRect(int item, LPRECT rect) const;
    int GetCurSel() const;
    int SetCurSel(int item);
    int GetCurFocus() const;
    int HitTest(TCHITTESTINFO* info) const;
};
