/*
 * Ends in-place editing for list and tree controls. A commit detaches the editor, reads its text,
 * lets the derived control write it and only then destroys the editor, while a cancel destroys
 * first and puts the saved text back. The editor pointers are the shared state, null meaning that
 * none is open.
 */
#include "UI_InPlaceEditors.h"

#include "UI_CheckBox.h"
#include "UI_Combo.h"
#include "UI_Edit.h"

#include <optional>

template <class Control> void UI_InPlaceEditors<Control>::dropEditors()
{
    destroyEditor(editEditor);
    destroyEditor(comboEditor);
    destroyEditor(checkEditor);
}

template <class Control> void UI_InPlaceEditors<Control>::commitEditors()
{
    // Tested here because a handler run without an editor would still call writeCommitted, with
    // null text.
    if (comboEditor) OnComboCommit(0, 0);
    if (editEditor) OnEditCommit(0, 0);
    if (checkEditor) OnCheckCommit(0, 0);
}

template <class Control>
template <class Editor, class Read>
void UI_InPlaceEditors<Control>::commit(Editor*& open, EditorKind kind, Read read)
{
    Editor* editor = open;
    // Cleared before the write, so a commit message arriving meanwhile finds no editor to delete a
    // second time.
    open = nullptr;
    std::optional<CString> text;
    if (editor && ::IsWindow(editor->m_hWnd)) text = read(*editor);
    writeCommitted(kind, text ? &*text : nullptr);
    destroyEditor(editor);
}

template <class Control> LRESULT UI_InPlaceEditors<Control>::OnEditCommit(WPARAM, LPARAM)
{
    commit(editEditor, EditorKind::Edit, [](const UI_Edit& editor) { return editor.value(); });
    return 0;
}

template <class Control> LRESULT UI_InPlaceEditors<Control>::OnComboCommit(WPARAM, LPARAM)
{
    commit(comboEditor, EditorKind::Combo, [](const UI_Combo& combo) { return combo.windowText(); });
    return 0;
}

template <class Control> LRESULT UI_InPlaceEditors<Control>::OnCheckCommit(WPARAM, LPARAM)
{
    commit(checkEditor, EditorKind::Check, [](const UI_CheckBox& check) { return check.getText(); });
    return 0;
}

template <class Control> LRESULT UI_InPlaceEditors<Control>::OnEditCancel(WPARAM, LPARAM)
{
    destroyEditor(editEditor);
    writeSaved();
    return 0;
}

template <class Control> LRESULT UI_InPlaceEditors<Control>::OnComboCancel(WPARAM, LPARAM)
{
    destroyEditor(comboEditor);
    writeSaved();
    return 0;
}

// The template bodies are visible only here, so a further base control needs its own
// instantiation.
template class UI_InPlaceEditors<CListCtrl>;
template class UI_InPlaceEditors<CTreeCtrl>;
