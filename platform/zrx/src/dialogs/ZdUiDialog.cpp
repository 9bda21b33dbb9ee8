#include "zduiDialog.h"

#include "ui/Transcript.h"
#include "zrx/Undo.h"

BOOL CZdUiDialog::BeginEditorCommand()
{
    if (editing_ || !m_hWnd) return FALSE;
    editing_ = true;
    // What the user does in the drawing for one button of a dialog that
    // stays open is a step of undo of its own, named by the command and the
    // button that has the focus, the one clicked ("Wykres: Draw graph").
    char caption[256] = "";
    if (HWND focus = ::GetFocus()) ::GetWindowText(focus, caption, sizeof caption);
    zrx::beginUndoPart(caption);
    // The top-level dialog of this one (a page stands inside it) and itself.
    HWND top = m_hWnd;
    while (::GetParent(top)) top = ::GetParent(top);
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
