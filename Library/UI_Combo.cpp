/*
 * Runs a combo box as an in-place editor: it takes its font from the owner on creation, grows to
 * fit its items, and turns Enter, Tab and Escape into messages to the owner.
 */
#include "UI_Combo.h"

#include "UI_Messages.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(UI_Combo, CComboBox)
    ON_WM_CREATE()
END_MESSAGE_MAP()

int UI_Combo::OnCreate(LPCREATESTRUCT create)
{
    if (CComboBox::OnCreate(create) == -1) return -1;
    if (!owner) owner = GetParent();
    if (owner && ::IsWindow(owner->GetSafeHwnd())) SetFont(owner->GetFont());
    else owner = nullptr;
    SetWindowText(initialText);
    return 0;
}

void UI_Combo::fillItems(const CStringArray& items)
{
    for (INT_PTR i = 0; i < items.GetSize(); ++i) AddString(items[i]);
    CRect rect;
    GetWindowRect(rect);
    // MoveWindow expects the parent's client coordinates, while GetWindowRect gives screen ones.
    if (CWnd* parent = GetParent()) parent->ScreenToClient(rect);
    const int shown = static_cast<int>(std::min<INT_PTR>(items.GetSize(), 10));
    // The height grows by up to 10 rows: 3 items at 16 pixels add 48. A second call adds its rows
    // on top.
    MoveWindow(rect.left, rect.top, rect.Width(), rect.Height() + shown * GetItemHeight(-1));
}

BOOL UI_Combo::PreTranslateMessage(MSG* message)
{
    const bool key = message->message == WM_KEYDOWN, character = message->message == WM_CHAR;
    if ((key || character) && message->hwnd == m_hWnd) {
        if (message->wParam == VK_RETURN || message->wParam == VK_TAB) {
            notifyOwner(owner, notified, WM_UI_COMBO_KILL_FOCUS);
            // TRUE swallows the message; only a Tab arriving as a character is let through.
            return key || message->wParam != VK_TAB ? TRUE : FALSE;
        }
        if (message->wParam == VK_ESCAPE) {
            notifyOwner(owner, notified, WM_UI_COMBO_VK_ESCAPE);
            return TRUE;
        }
    }
    return CComboBox::PreTranslateMessage(message);
}
