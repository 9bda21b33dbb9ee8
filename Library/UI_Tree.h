#pragma once

#include "UI_TreeItem.h"

#include <afxcmn.h>

class UI_Edit;
class UI_Combo;
class UI_CheckBox;
class UI_ColSel_btn;

// A tree whose items ("label:value") are edited in place like the cells of
// the data grid: a click on an item commits the open editors and opens the
// item's own (text, combo box, tick box or colour button) beside its label.
class UI_Tree : public CTreeCtrl {
public:
    ~UI_Tree() override;

    HTREEITEM insertItem(LPCTSTR text, HTREEITEM parent = TVI_ROOT, HTREEITEM insertAfter = TVI_LAST);
    void makeCheckItem(HTREEITEM item, int state);
    void makeEditItem(HTREEITEM item);
    void makeComboItem(HTREEITEM item);
    void makeColourItem(HTREEITEM item);
    void setComboItems(HTREEITEM item, const CStringArray& items);
    void expandAll(UINT action);
    void commitEditors();
    BOOL openItemEditor(HTREEITEM item);
    UI_TreeItem* recordOf(HTREEITEM item) const;

    UI_Edit* editEditor = nullptr;
    UI_Combo* comboEditor = nullptr;
    UI_CheckBox* checkEditor = nullptr;
    UI_ColSel_btn* colourEditor = nullptr;
    CString savedText;
    HTREEITEM currentItem = nullptr;

protected:
    BOOL PreTranslateMessage(MSG* message) override;
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonDblClk(UINT flags, CPoint point);
    void OnDeleteItem(NMHDR* header, LRESULT* result);
    void OnDestroy();
    LRESULT OnEditCommit(WPARAM, LPARAM);
    LRESULT OnEditCancel(WPARAM, LPARAM);
    LRESULT OnComboCommit(WPARAM, LPARAM);
    LRESULT OnComboCancel(WPARAM, LPARAM);
    LRESULT OnCheckCommit(WPARAM, LPARAM);
    LRESULT OnColourChosen(WPARAM, LPARAM);
    void commitColour();
    DECLARE_MESSAGE_MAP()

private:
    bool click(CPoint point, bool commitOnNothing);
    CRect besideText(HTREEITEM item, int from, int to) const;
    void dropEditors();
    void expandBranch(HTREEITEM first, UINT action);
};
