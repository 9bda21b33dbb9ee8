#pragma once

#include "UI_Button.h"

// The check editor of the tree and the grid: a check box that shows its
// state as "+" or "-" and reports losing the focus to its owner.
class UI_CheckBox : public UI_Button {
public:
    explicit UI_CheckBox(CWnd* owner = nullptr) : UI_Button(owner) {}

    void setCheck(int state) { SetCheck(state ? BST_CHECKED : BST_UNCHECKED); }
    // "+" ticks it, any other text unticks it.
    void setFromText(LPCTSTR text);
    // "+" when ticked, "-" otherwise.
    CString getText() const;

    int notified = 0;

protected:
    void OnClicked();
    void OnKillFocus(CWnd* newWindow);
    DECLARE_MESSAGE_MAP()
};
