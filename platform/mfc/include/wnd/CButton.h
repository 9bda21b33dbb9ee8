#pragma once

#include "wnd/CWnd.h"

// A push button, check box or group box of the system's "Button" class.
// A click (left button down and up inside it) gives it the focus, ticks an
// automatic check box and sends BN_CLICKED to the parent. An owner-drawn
// button (BS_OWNERDRAW) is drawn by DrawItem, which its parent's
// WM_DRAWITEM reaches by reflection.
class CButton : public CWnd {
public:
    BOOL Create(LPCTSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int GetCheck() const;
    void SetCheck(int check);

    // Draws an owner-drawn button; the button itself draws nothing.
    virtual void DrawItem(LPDRAWITEMSTRUCT) {}
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};
