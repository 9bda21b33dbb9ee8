#include "UI_Messages.h"

const UINT WM_UI_EDIT_KILL_FOCUS = ::RegisterWindowMessage("WM_UI_EDIT_KILL_FOCUS");
const UINT WM_UI_EDIT_VK_ESCAPE = ::RegisterWindowMessage("WM_UI_EDIT_VK_ESCAPE");
const UINT WM_UI_COMBO_KILL_FOCUS = ::RegisterWindowMessage("WM_UI_COMBO_KILL_FOCUS");
const UINT WM_UI_COMBO_VK_ESCAPE = ::RegisterWindowMessage("WM_UI_COMBO_VK_ESCAPE");
const UINT WM_UI_Check_KILL = ::RegisterWindowMessage("WM_UI_Check_KILL");
const UINT WM_UI_ColSel_SelChanged = ::RegisterWindowMessage("WM_UI_ColSel_SelChanged");
const UINT WM_UI_ColSel_KILL = ::RegisterWindowMessage("WM_UI_ColSel_KILL");

void notifyOwner(CWnd* owner, int& notified, UINT message)
{
    if (notified) return;
    notified = 1;
    // Nothing of the sender may be touched after this: the owner may
    // destroy it while handling the message.
    if (owner && ::IsWindow(owner->GetSafeHwnd())) owner->SendMessage(message, 0, 0);
}
