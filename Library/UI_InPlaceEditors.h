#pragma once

#include "UI_Messages.h"

#include <afxcmn.h>

class UI_Edit;
class UI_Combo;
class UI_CheckBox;

// What a control whose cells or items are edited in place (UI_DataGrid,
// UI_Tree) has in common: its open text editor, combo box and tick box, at
// most one of each, the text the edited cell or item had before, and the
// handling of the editors' commit and cancel messages. The control says
// where a committed text goes and how the saved text is put back; every
// editor is destroyed after its text is written, so that a message it
// sends while it goes finds it gone.
template <class Control> class UI_InPlaceEditors : public Control {
public:
    // Commits the open combo box, then the text editor, then the tick box.
    void commitEditors();

    UI_Edit* editEditor = nullptr;
    UI_Combo* comboEditor = nullptr;
    UI_CheckBox* checkEditor = nullptr;
    CString savedText;

protected:
    enum class EditorKind { Edit, Combo, Check };
    // Writes what the editor of this kind gave back ("+" or "-" from the
    // tick box); text is null when the editor's window had already gone.
    virtual void writeCommitted(EditorKind kind, const CString* text) = 0;
    // Puts savedText back after a cancel.
    virtual void writeSaved() = 0;

    LRESULT OnEditCommit(WPARAM, LPARAM);
    LRESULT OnEditCancel(WPARAM, LPARAM);
    LRESULT OnComboCommit(WPARAM, LPARAM);
    LRESULT OnComboCancel(WPARAM, LPARAM);
    LRESULT OnCheckCommit(WPARAM, LPARAM);
    // Destroys the three editors without writing anything; the control
    // does it when its window goes, while it can still take their messages.
    void dropEditors();
    // Destroys the window and the object; the pointer is cleared first.
    template <class Editor> static void destroyEditor(Editor*& editor)
    {
        Editor* gone = editor;
        editor = nullptr;
        if (!gone) return;
        gone->DestroyWindow();
        delete gone;
    }

private:
    // Takes the editor's text while its window lives, has it written and
    // then destroys the editor.
    template <class Editor, class Read> void commit(Editor*& open, EditorKind kind, Read read);
};

// The message map entries of the editors' commit and cancel messages.
#define ON_UI_IN_PLACE_EDITORS()                                \
    ON_REGISTERED_MESSAGE(WM_UI_EDIT_KILL_FOCUS, OnEditCommit)  \
    ON_REGISTERED_MESSAGE(WM_UI_EDIT_VK_ESCAPE, OnEditCancel)   \
    ON_REGISTERED_MESSAGE(WM_UI_COMBO_KILL_FOCUS, OnComboCommit) \
    ON_REGISTERED_MESSAGE(WM_UI_COMBO_VK_ESCAPE, OnComboCancel) \
    ON_REGISTERED_MESSAGE(WM_UI_Check_KILL, OnCheckCommit)

extern template class UI_InPlaceEditors<CListCtrl>;
extern template class UI_InPlaceEditors<CTreeCtrl>;
