#pragma once

#include <afxwin.h>

// The registered window messages through which the library's in-place
// editors report to their owners; registered by name when the module is
// loaded, so that every window of the process agrees on the numbers.
extern const UINT WM_UI_EDIT_KILL_FOCUS;
extern const UINT WM_UI_EDIT_VK_ESCAPE;
extern const UINT WM_UI_COMBO_KILL_FOCUS;
extern const UINT WM_UI_COMBO_VK_ESCAPE;
extern const UINT WM_UI_Check_KILL;
extern const UINT WM_UI_ColSel_SelChanged;
extern const UINT WM_UI_ColSel_KILL;

// Sends message (both parameters 0) to owner when notified is clear and the
// owner is a window, and sets notified: an editor reports at most once.
void notifyOwner(CWnd* owner, int& notified, UINT message);
