/*
 * Keeps a check box's tick in step with clicks and "+" or "-" texts, and tells the owner when
 * focus leaves.
 */
#include "UI_CheckBox.h"

#include "UI_Messages.h"

BEGIN_MESSAGE_MAP(UI_CheckBox, UI_Button)
    ON_CONTROL_REFLECT(BN_CLICKED, OnClicked)
    ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

void UI_CheckBox::setFromText(LPCTSTR text)
{
    setCheck(CString(text) == "+" ? 1 : 0);
}

CString UI_CheckBox::getText() const
{
    return GetCheck() == BST_CHECKED ? "+" : "-";
}

void UI_CheckBox::OnClicked()
{
    // The tick is flipped here, so an auto-check button style would flip it twice.
    SetCheck(GetCheck() == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
}

void UI_CheckBox::OnKillFocus(CWnd* newWindow)
{
    UI_Button::OnKillFocus(newWindow);
    notifyOwner(owner, notified, WM_UI_Check_KILL);
}
