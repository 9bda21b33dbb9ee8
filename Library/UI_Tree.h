#pragma once

#include "UI_InPlaceEditors.h"
#include "UI_TreeItem.h"

class UI_ColSel_btn;

// A tree whose items ("label:value") are edited in place like the cells of
// the data grid: a click on an item commits the open editors and opens the
// item's own (text, combo box, tick box or colour button) beside its label.
class UI_Tree : public UI_InPlaceEditors<CTreeCtrl> {
public:
    ~UI_Tree() override;

    HTREEITEM insertItem(LPCTSTR text, HTREEITEM parent = TVI_ROOT, HTREEITEM insertAfter = TVI_LAST);
    void makeCheckItem(HTREEITEM item, int state);
    void makeEditItem(HTREEITEM item);
    void makeComboItem(HTREEITEM item);
    void makeColourItem(HTREEITEM item);
    void setComboItems(HTREEITEM item, const CStringArray& items);
    void expandAll(UINT action);
    // The combo box, the text editor and the tick box, then the colour
    // button.
    void commitEditors();
    BOOL openItemEditor(HTREEITEM item);
    UI_TreeItem* recordOf(HTREEITEM item) const;

    UI_ColSel_btn* colourEditor = nullptr;
    HTREEITEM currentItem = nullptr;

protected:
    BOOL PreTranslateMessage(MSG* message) override;
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonDblClk(UINT flags, CPoint point);
    void OnDeleteItem(NMHDR* header, LRESULT* result);
    void OnDestroy();
    // A committed text goes after the current item's label and ":"; the
    // item is then no longer current. A combo box whose window had gone
    // leaves the item as it is.
    void writeCommitted(EditorKind kind, const CString* text) override;
    void writeSaved() override;
    LRESULT OnColourChosen(WPARAM, LPARAM);
    void commitColour();
    DECLARE_MESSAGE_MAP()

private:
    bool click(CPoint point, bool commitOnNothing);
    CRect besideText(HTREEITEM item, int from, int to) const;
    void dropAll();
    void expandBranch(HTREEITEM first, UINT action);
};
