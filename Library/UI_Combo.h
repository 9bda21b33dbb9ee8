#pragma once

#include <afxcoll.h>
#include <afxwin.h>

// The library's combo box: reports Enter and Tab ("WM_UI_COMBO_KILL_FOCUS")
// and Escape ("WM_UI_COMBO_VK_ESCAPE") to its owner, once; the base of the
// tree's combo editor and of the boxes that fill themselves.
class UI_Combo : public CComboBox {
public:
    UI_Combo(CWnd* owner = nullptr, LPCTSTR text = "") : owner(owner), initialText(text) {}

    // Adds every string in order, then makes the open list as many items
    // high as there are strings, but at most ten.
    void fillItems(const CStringArray& items);

    CWnd* owner;
    int notified = 0;
    CString initialText;

protected:
    BOOL PreTranslateMessage(MSG* message) override;
    int OnCreate(LPCREATESTRUCT create);
    DECLARE_MESSAGE_MAP()
};

// The layer box of a series page: the drawing's layers, sorted, with the
// first layer of the drawing selected.
class UI_Combo_Layers : public UI_Combo {
protected:
    void PreSubclassWindow() override;
};

// The linetypes of the drawing, with "HIDDEN" and "DOT" added when missing.
class UI_Combo_Linetype : public UI_Combo {
protected:
    void PreSubclassWindow() override;
};

// The precision box: "0" to "0.00000"; the selected index is the number of
// decimals.
class UI_Combo_Precision : public CComboBox {
protected:
    void PreSubclassWindow() override;
};

// The names of the layers of the working drawing, in table order, erased
// ones left out. 0, or the host's status when the table cannot be read
// (names is then empty).
int listLayerNames(CStringArray& names);
