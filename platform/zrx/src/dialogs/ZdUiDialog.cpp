/*
 * Hides a dialog while the user works in the drawing and brings it back afterwards. hidden_
 * remembers which windows were visible, so the two calls must come in pairs.
 */
#include "zduiDialog.h"

#include "ui/Transcript.h"

BOOL CZdUiDialog::BeginEditorCommand()
{
    if (editing_ || !m_hWnd) return FALSE;
    editing_ = true;
    // The top-level dialog of this one (a page stands inside it) and itself.
    HWND top = m_hWnd;
    while (::GetParent(top)) top = ::GetParent(top);
    // For a top-level dialog both entries are the same window; once hidden it fails the second
    // test and is recorded once.
    for (HWND window : {top, m_hWnd}) {
        if (::IsWindowVisible(window)) {
            hidden_.push_back(window);
            ::ShowWindow(window, SW_HIDE);
        }
    }
    ui::Transcript::instance().write("\n[dialog " + std::to_string(templateId()) + " hidden: input goes to the drawing]\n");
    return TRUE;
}

void CZdUiDialog::CompleteEditorCommand(BOOL restoreDialogs)
{
    if (!editing_) return;
    editing_ = false;
    std::vector<HWND> windows;
    windows.swap(hidden_);
    if (!restoreDialogs) return;
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        if (::IsWindow(*it)) ::ShowWindow(*it, SW_SHOW);
    if (m_hWnd) SetFocus();
    ui::Transcript::instance().write("[dialog " + std::to_string(templateId()) + " shown again]\n");
}
