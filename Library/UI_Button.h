#pragma once

#include <afxwin.h>

// The library's button base: a button with an owner window.
class UI_Button : public CButton {
public:
    explicit UI_Button(CWnd* owner = nullptr) : owner(owner) {}

    // Sets the window's normal placement rectangle and redraws it now.
    void moveTo(int left, int top, int right, int bottom);

    CWnd* owner;
};
