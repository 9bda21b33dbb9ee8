#pragma once

#include <afxwin.h>

// The in-place text editor of the grid, the tree and the series tabs. It
// reports Enter and the loss of the focus ("WM_UI_EDIT_KILL_FOCUS") and
// Escape ("WM_UI_EDIT_VK_ESCAPE") to its owner, once.
class UI_Edit : public CEdit {
public:
    UI_Edit(CWnd* owner, LPCTSTR initialText) : owner(owner), initialText(initialText) {}

    // What the editor gives its owner: its text.
    virtual CString value() const;

    COLORREF textColour = 0;
    int backgroundColour = 1; // 1: transparent
    CBrush brush;
    CWnd* owner;
    CString initialText;
    int notified = 0;

protected:
    BOOL PreTranslateMessage(MSG* message) override;
    int OnCreate(LPCREATESTRUCT create);
    void OnKillFocus(CWnd* newWindow);
    void OnChar(UINT key, UINT repeat, UINT flags);
    HBRUSH CtlColor(CDC* dc, UINT controlColour);
    void OnUpdate();
    void OnDestroy();
    DECLARE_MESSAGE_MAP()
};
