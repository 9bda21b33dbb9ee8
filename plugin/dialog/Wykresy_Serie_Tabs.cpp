/*
 * Renames a tab in place through an edit control laid over its caption. A non-null captionEditor
 * means an edit is under way, and the mouse and editor handlers test it first. A second click on a
 * tab opens the editor, its messages end it through closeCaptionEditor, and the resulting text
 * goes to the selected tab.
 */
#include "Wykresy_Serie_Tabs.h"

#include "UI_Edit.h"
#include "UI_Messages.h"

namespace {

const UINT kCaptionEditorId = 99;

} // namespace

BEGIN_MESSAGE_MAP(Wykresy_Serie_Tabs, UI_Tabs)
    ON_WM_LBUTTONDOWN()
    ON_WM_DESTROY()
    ON_REGISTERED_MESSAGE(WM_UI_EDIT_KILL_FOCUS, OnEditorDone)
    ON_REGISTERED_MESSAGE(WM_UI_EDIT_VK_ESCAPE, OnEditorEscape)
END_MESSAGE_MAP()

Wykresy_Serie_Tabs::~Wykresy_Serie_Tabs()
{
    closeCaptionEditor();
}

CString Wykresy_Serie_Tabs::caption(int index) const
{
    TCHAR buffer[256] = _T("");
    TCITEM item{};
    item.mask = TCIF_TEXT;
    item.pszText = buffer;
    item.cchTextMax = 256;
    GetItem(index, &item);
    return buffer;
}

void Wykresy_Serie_Tabs::setCaption(int index, LPCTSTR text)
{
    CString copy(text);
    TCITEM item{};
    item.mask = TCIF_TEXT;
    item.pszText = copy.GetBuffer();
    SetItem(index, &item);
    copy.ReleaseBuffer();
}

void Wykresy_Serie_Tabs::OnLButtonDown(UINT flags, CPoint point)
{
    // Clicks are ignored while the editor is open, so a click cannot move the selection away from
    // the tab being edited; OnEditorDone writes to whatever GetCurSel() returns.
    if (captionEditor) return;
    TCHITTESTINFO hit{};
    hit.pt = point;
    const int tab = HitTest(&hit);
    const bool again = tab == lastClicked && tab >= 0;
    lastClicked = tab;
    if (!again) {
        UI_Tabs::OnLButtonDown(flags, point);
        return;
    }
    CRect first;
    GetItemRect(0, first);
    if (point.y < first.bottom) openCaptionEditor(tab);
}

void Wykresy_Serie_Tabs::openCaptionEditor(int index)
{
    savedCaption = caption(index);
    CRect rect;
    GetItemRect(index, rect);
    rect.top += 2;
    rect.bottom += 2;
    auto* editor = new UI_Edit(this, savedCaption);
    if (!editor->Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, rect, this, kCaptionEditorId)) {
        delete editor;
        return;
    }
    captionEditor = editor;
    editor->SetFocus();
}

void Wykresy_Serie_Tabs::closeCaptionEditor()
{
    // The member is cleared before the window goes: destroying a focused edit can send its
    // kill-focus message while DestroyWindow is still running, and OnEditorDone must then find
    // null and return instead of closing a second time.
    UI_Edit* gone = captionEditor;
    captionEditor = nullptr;
    if (!gone) return;
    gone->DestroyWindow();
    delete gone;
}

void Wykresy_Serie_Tabs::showSelectedPage()
{
    const int selected = GetCurSel();
    if (selected < 0 || selected > 2 || !pages[selected]) return;
    pages[selected]->ShowWindow(SW_HIDE);
    pages[selected]->ShowWindow(SW_SHOW);
    pages[selected]->SetFocus();
}

LRESULT Wykresy_Serie_Tabs::OnEditorDone(WPARAM, LPARAM)
{
    if (!captionEditor) return 0;
    CString text;
    // The text has to be read before closeCaptionEditor deletes the control.
    captionEditor->GetWindowText(text);
    closeCaptionEditor();
    setCaption(GetCurSel(), text);
    showSelectedPage();
    return 0;
}

LRESULT Wykresy_Serie_Tabs::OnEditorEscape(WPARAM, LPARAM)
{
    if (!captionEditor) return 0;
    closeCaptionEditor();
    setCaption(GetCurSel(), savedCaption);
    showSelectedPage();
    return 0;
}

void Wykresy_Serie_Tabs::OnDestroy()
{
    closeCaptionEditor();
    UI_Tabs::OnDestroy();
}
