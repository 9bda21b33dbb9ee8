#pragma once

#include "wnd/CWnd.h"

// A combo box of the system's "ComboBox" class: a selection field over a
// list that opens below it. The window is as high as the selection field;
// the height given at creation is the height of the open list. A drop-down
// list shows the selected item; a drop-down also takes typed text.
class CComboBox : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int AddString(LPCTSTR text);
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int index);
    int GetLBText(int index, CString& text) const;
    int GetLBTextLen(int index) const;
    int FindStringExact(int startAfter, LPCTSTR text) const;
    int SelectString(int startAfter, LPCTSTR text);
    DWORD_PTR GetItemData(int index) const;
    int SetItemData(int index, DWORD_PTR data);
    int GetItemHeight(int index) const;
    void GetDroppedControlRect(LPRECT rect) const;
};
