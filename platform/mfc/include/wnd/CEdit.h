#pragma once

#include "wnd/CWnd.h"

// A single-line edit control of the system's "Edit" class.
class CEdit : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    void SetSel(int start, int end, BOOL noScroll = FALSE);
    void GetSel(int& start, int& end) const;
    void SetLimitText(UINT limit);
    // The first character shown when the text is wider than the control.
    int firstVisibleChar() const;
};
