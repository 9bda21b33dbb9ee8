/*
 * Edits the "label:value" texts of tree items in place. A click finds the item under the mouse,
 * commits whatever editor is open, makes the item current and opens the control its record asks
 * for; the write hooks later put the value back behind the label. These steps are tied together by
 * currentItem and savedText, so the old editor has to be committed before either is set for the
 * next item. Records are created on insertion and freed on the delete notification.
 */
#include "UI_Tree.h"

#include "UI_CheckBox.h"
#include "UI_Combo.h"
#include "UI_Edit.h"
#include "UI_Messages.h"
#include "UI_Text.h"
#include "Zc_ColSel_btn.h"

#include <utility>

namespace {

constexpr UINT kEditorId = 99;

// The parts of an item's text between its ":"s, empty parts dropped.
void split(const CString& text, CStringArray& parts)
{
    // "Step:0.5" gives "Step" and "0.5", while "Step:" gives "Step" alone, so callers must allow
    // for a missing value.
    parts.RemoveAll();
    int start = 0;
    for (;;) {
        int colon = text.Find(':', start);
        CString part = colon < 0 ? text.Mid(start) : text.Mid(start, colon - start);
        if (!part.IsEmpty()) parts.Add(part);
        if (colon < 0) break;
        start = colon + 1;
    }
}

CString part(const CStringArray& parts, int index)
{
    return index < parts.GetSize() ? parts[index] : CString();
}

} // namespace

BEGIN_MESSAGE_MAP(UI_Tree, CTreeCtrl)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_NOTIFY_REFLECT(TVN_DELETEITEM, OnDeleteItem)
    ON_WM_DESTROY()
    ON_UI_IN_PLACE_EDITORS()
    ON_REGISTERED_MESSAGE(WM_UI_ColSel_SelChanged, OnColourChosen)
END_MESSAGE_MAP()

UI_Tree::~UI_Tree()
{
    // The item records go with the items: the window reports the deletion
    // of each (TVN_DELETEITEM) as it is destroyed, here or with its dialog.
    if (m_hWnd) DestroyWindow();
    // Covers a tree that has no window here, for which OnDestroy does not run.
    dropAll();
}

void UI_Tree::dropAll()
{
    dropEditors();
    destroyEditor(colourEditor);
}

void UI_Tree::OnDestroy()
{
    dropAll();
    CTreeCtrl::OnDestroy();
}

void UI_Tree::OnDeleteItem(NMHDR* header, LRESULT* result)
{
    auto* nm = reinterpret_cast<NMTREEVIEW*>(header);
    // The item data is null for an item inserted without a record, and deleting null does nothing.
    delete reinterpret_cast<UI_TreeItem*>(nm->itemOldParam);
    // Otherwise a later commit would write to the handle of a deleted item.
    if (nm->itemOld == currentItem) currentItem = nullptr;
    *result = 0;
}

UI_TreeItem* UI_Tree::recordOf(HTREEITEM item) const
{
    return item ? reinterpret_cast<UI_TreeItem*>(GetItemData(item)) : nullptr;
}

HTREEITEM UI_Tree::insertItem(LPCTSTR text, HTREEITEM parent, HTREEITEM insertAfter)
{
    HTREEITEM item = InsertItem(text, parent, insertAfter);
    if (item) SetItemData(item, reinterpret_cast<DWORD_PTR>(new UI_TreeItem));
    return item;
}

void UI_Tree::makeCheckItem(HTREEITEM item, int state)
{
    UI_TreeItem* r = recordOf(item);
    if (!r) return;
    r->isEdit = r->isCombo = 0;
    r->isCheck = 1;
    r->checkValue = state;
    // The sign is added without a colon, so the item's text must already end in one: "Grid:"
    // becomes "Grid:+", but "Grid" would become the bare label "Grid+".
    SetItemText(item, GetItemText(item) + (state ? "+" : "-"));
}

void UI_Tree::makeEditItem(HTREEITEM item)
{
    if (UI_TreeItem* r = recordOf(item)) {
        r->isCombo = 0;
        r->isEdit = 1;
    }
}

void UI_Tree::makeComboItem(HTREEITEM item)
{
    if (UI_TreeItem* r = recordOf(item)) {
        r->isEdit = 0;
        r->isCombo = 1;
        r->comboEditable = 1;
    }
}

void UI_Tree::makeColourItem(HTREEITEM item)
{
    if (UI_TreeItem* r = recordOf(item)) {
        r->comboEditable = 1;
        r->isEdit = r->isCombo = r->isCheck = 0;
        r->isColour = 1;
    }
}

void UI_Tree::setComboItems(HTREEITEM item, const CStringArray& items)
{
    UI_TreeItem* r = recordOf(item);
    // An empty list is ignored and the earlier entries stay.
    if (r && items.GetSize() > 0) r->comboItems.Copy(items);
}

void UI_Tree::expandBranch(HTREEITEM first, UINT action)
{
    for (HTREEITEM item = first; item; item = GetNextSiblingItem(item)) {
        Expand(item, action);
        expandBranch(GetChildItem(item), action);
    }
}

void UI_Tree::expandAll(UINT action)
{
    expandBranch(GetRootItem(), action);
}

void UI_Tree::commitEditors()
{
    UI_InPlaceEditors::commitEditors();
    if (colourEditor) commitColour();
}

// A rectangle on the item's row, from..to pixels right of its text's
// right edge (to 0: up to the row's right edge).
CRect UI_Tree::besideText(HTREEITEM item, int from, int to) const
{
    CRect text, row;
    GetItemRect(item, text, TRUE);
    GetItemRect(item, row, FALSE);
    // With the text ending at x = 80, (15, 30) spans 95 to 110, and (0, 0) runs from 80 to the
    // row's end.
    return CRect(text.right + from, row.top, to ? text.right + to : row.right, row.bottom);
}

BOOL UI_Tree::openItemEditor(HTREEITEM item)
{
    UI_TreeItem* r = recordOf(item);
    if (!r) return FALSE;
    // The order of the tests decides when several flags are set: makeEditItem leaves isCheck
    // alone, so a former tick box item opens as text.
    if (r->isEdit || r->isCombo || r->isCheck) {
        // Kept whole so that a failed Create or a cancelled edit can restore it.
        savedText = GetItemText(item);
        CStringArray parts;
        split(savedText, parts);
        CString value = part(parts, 1);
        SetItemText(item, part(parts, 0));
        // The rectangles are taken after the item shows only its label.
        if (r->isEdit) {
            auto* editor = new UI_Edit(this, value);
            if (!editor->Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, besideText(item, 0, 0), this, kEditorId)) {
                delete editor;
                SetItemText(item, savedText);
                return FALSE;
            }
            editEditor = editor;
            editor->SetFocus();
        } else if (r->isCombo) {
            auto* combo = new UI_Combo(this, value);
            const DWORD kind = r->comboEditable == 1 ? CBS_DROPDOWN : CBS_DROPDOWNLIST;
            if (!combo->Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | kind, besideText(item, 0, 0), this, kEditorId)) {
                delete combo;
                SetItemText(item, savedText);
                return FALSE;
            }
            comboEditor = combo;
            combo->fillItems(r->comboItems);
            // The search covers the whole list; without a match no entry is selected here.
            const int found = combo->FindStringExact(-1, value);
            if (found >= 0) combo->SetCurSel(found);
        } else {
            auto* check = new UI_CheckBox(this);
            if (!check->Create("", WS_CHILD | WS_VISIBLE | BS_CHECKBOX, besideText(item, 15, 30), this, kEditorId)) {
                delete check;
                SetItemText(item, savedText);
                return FALSE;
            }
            checkEditor = check;
            // The starting state comes from the record, not from the sign in the text.
            check->setCheck(r->checkValue);
        }
        // This choice relies on the other editors being closed already, as click ensures by
        // committing first; a leftover editEditor would win over a new combo box.
        r->editor = editEditor ? static_cast<CWnd*>(editEditor) : comboEditor ? static_cast<CWnd*>(comboEditor) : checkEditor;
        return TRUE;
    }
    // Unlike the other kinds, a colour item keeps its full text while its button is open, so a
    // failed Create has nothing to restore.
    if (r->isColour) {
        savedText = GetItemText(item);
        CStringArray parts;
        split(savedText, parts);
        auto* button = new UI_ColSel_btn(this);
        if (parts.GetSize() < 2) button->colour = 0;
        else readInt(parts[1], button->colour); // keeps 1 when the part is no number
        if (!button->Create("", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, besideText(item, 15, 40), this, kEditorId)) {
            delete button;
            return FALSE;
        }
        colourEditor = button;
        r->editor = button;
        return TRUE;
    }
    return FALSE;
}

bool UI_Tree::click(CPoint point, bool commitOnNothing)
{
    UINT flags = 0;
    HTREEITEM item = HitTest(point, &flags);
    // A hit on the indent or the expand button does not count, which leaves opening and closing of
    // branches to the base class.
    if (!item || !(flags & (TVHT_ONITEM | TVHT_ONITEMRIGHT))) {
        if (commitOnNothing) commitEditors();
        return false;
    }
    // Must come before currentItem changes, because the commit writes into the item that is still
    // current.
    commitEditors();
    currentItem = item;
    return openItemEditor(item) != FALSE;
}

void UI_Tree::OnLButtonDown(UINT flags, CPoint point)
{
    // The tree's own handling of the click runs only when no editor was opened.
    if (!click(point, false)) CTreeCtrl::OnLButtonDown(flags, point);
}

void UI_Tree::OnLButtonDblClk(UINT flags, CPoint point)
{
    if (!click(point, true)) CTreeCtrl::OnLButtonDblClk(flags, point);
}

// Escape, Enter and the left Control key lose their key code here, so that
// they neither close the dialog nor press one of its buttons.
BOOL UI_Tree::PreTranslateMessage(MSG* message)
{
    // MFC also passes messages of child windows through here, so keys typed in an open editor
    // arrive too unless the editor's own PreTranslateMessage has dealt with them.
    if (message->message == WM_KEYDOWN &&
        (message->wParam == VK_ESCAPE || message->wParam == VK_RETURN || message->wParam == VK_LCONTROL))
        message->wParam = 0;
    return CTreeCtrl::PreTranslateMessage(message);
}

void UI_Tree::writeCommitted(EditorKind kind, const CString* text)
{
    if (kind == EditorKind::Combo && !text) return;
    // Cleared before writing, so a second commit finds no item and cannot append the value twice.
    HTREEITEM item = std::exchange(currentItem, nullptr);
    if (!item) return;
    if (kind == EditorKind::Check && text)
        if (UI_TreeItem* r = recordOf(item)) r->checkValue = *text == "+" ? 1 : 0;
    // Relies on openItemEditor having cut the text down to its label: "Step" and "0.7" make
    // "Step:0.7", and a null text makes "Step:".
    SetItemText(item, GetItemText(item) + ":" + (text ? *text : CString()));
}

void UI_Tree::writeSaved()
{
    if (HTREEITEM item = std::exchange(currentItem, nullptr)) SetItemText(item, savedText);
}

void UI_Tree::commitColour()
{
    if (!colourEditor) return;
    // Read first, since the button is destroyed on the next line.
    const int colour = colourEditor->colour;
    destroyEditor(colourEditor);
    if (currentItem) {
        CString text = GetItemText(currentItem);
        const int colon = text.Find(':');
        CString value;
        value.Format("%d", colour);
        // Everything after the first colon is replaced: with colour 5, both "Pen:3" and "Pen"
        // become "Pen:5".
        SetItemText(currentItem, (colon < 0 ? text + ":" : text.Left(colon + 1)) + value);
    }
    currentItem = nullptr;
}

// A colour chosen in the button goes into the item's text at once, and the
// button stays open, so that a colour chosen just before "Draw graph" or
// "Save" is not lost.
LRESULT UI_Tree::OnColourChosen(WPARAM, LPARAM)
{
    if (!colourEditor || !currentItem) return 0;
    CString text = GetItemText(currentItem);
    const int colon = text.Find(':');
    CString value;
    value.Format("%d", colourEditor->colour);
    // currentItem stays set, so the later commitColour rewrites the same item; replacing rather
    // than appending makes that repeat harmless.
    SetItemText(currentItem, (colon < 0 ? text + ":" : text.Left(colon + 1)) + value);
    return 0;
}
