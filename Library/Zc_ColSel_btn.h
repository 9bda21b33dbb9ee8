#pragma once

#include "UI_Button.h"

// A colour button: painted all over with its index colour, no frame and no
// text; a click runs the host's colour dialog and reports the choice to
// the owner.
class Zc_ColSel_btn : public UI_Button {
public:
    Zc_ColSel_btn() = default;

    // Stores the index colour and repaints.
    void setColour(int index);

    int colour = 1;
    int reserved1 = 0, reserved2 = 0, reserved3 = 0;
    int notified = 0;

protected:
    void OnClicked();
    void OnKillFocus(CWnd* newWindow);
    BOOL OnEraseBkgnd(CDC* dc);
    void OnPaint();
    void repaint();
    DECLARE_MESSAGE_MAP()
};

// The tree's colour editor: the same button, its owner given at construction.
class UI_ColSel_btn : public Zc_ColSel_btn {
public:
    explicit UI_ColSel_btn(CWnd* ownerWindow) { owner = ownerWindow; }
};
