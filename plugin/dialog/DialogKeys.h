#pragma once

#include <afxwin.h>

// The graph dialog and its pages never let Escape, Enter or the left Control
// key act on a window: a key-down of one of them reaches the window with the
// key code 0, so the dialog is closed only with "Close" or its close box.
inline void blankDialogKeys(MSG* message)
{
    if (message->message != WM_KEYDOWN) return;
    if (message->wParam == VK_ESCAPE || message->wParam == VK_RETURN || message->wParam == VK_LCONTROL)
        message->wParam = 0;
}
