#pragma once

// The host's dialog classes. A host dialog can hand the input to the
// drawing editor for a while (to pick a point): between the begin and the
// complete calls the dialog is hidden, and prompts take their answers from
// the user-action stream as they do in a command.

#include "afxwin.h"

class CZdUiBaseDialog : public CDialog {
public:
    explicit CZdUiBaseDialog(UINT templateId, CWnd* parent = nullptr, HINSTANCE resources = nullptr)
        : CDialog(templateId, parent)
    {
        (void)resources;
    }
};

class CZdUiDialog : public CZdUiBaseDialog {
public:
    explicit CZdUiDialog(UINT templateId, CWnd* parent = nullptr, HINSTANCE resources = nullptr)
        : CZdUiBaseDialog(templateId, parent, resources)
    {
    }

    // Hides the dialog (and the dialogs it stands in) and gives the input to
    // the editor. FALSE when an editor command is already running.
    BOOL BeginEditorCommand();
    // The editor command is over; with restoreDialogs the dialogs hidden by
    // BeginEditorCommand are shown again and the dialog gets the focus.
    void CompleteEditorCommand(BOOL restoreDialogs = TRUE);

    bool inEditorCommand() const { return !hidden_.empty() || editing_; }

private:
    std::vector<HWND> hidden_;
    bool editing_ = false;
};
