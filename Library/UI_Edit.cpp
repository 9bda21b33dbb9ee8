/*
 * Runs one in-place edit from creation to its single report. The window starts with initialText
 * fully selected, and PreTranslateMessage takes the editing keys before a parent window can act on
 * them. Enter, Escape and a lost focus all go through notifyOwner with the same notified field, so
 * the focus lost after Enter is not reported again.
 */
#include "UI_Edit.h"

#include "UI_Messages.h"

BEGIN_MESSAGE_MAP(UI_Edit, CEdit)
    ON_WM_CREATE()
    ON_WM_KILLFOCUS()
    ON_WM_CHAR()
    ON_WM_CTLCOLOR_REFLECT()
    ON_CONTROL_REFLECT(EN_UPDATE, OnUpdate)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CString UI_Edit::value() const
{
    return windowText();
}

int UI_Edit::OnCreate(LPCREATESTRUCT create)
{
    if (CEdit::OnCreate(create) == -1) return -1;
    if (!owner) owner = GetParent();
    // An owner without a live window is dropped here, and the editor then keeps its default font.
    if (owner && ::IsWindow(owner->GetSafeHwnd())) SetFont(owner->GetFont());
    else owner = nullptr;
    SetWindowText(initialText);
    SetSel(0, -1); // all of it selected, the caret scrolled into view
    return 0;
}

BOOL UI_Edit::PreTranslateMessage(MSG* message)
{
    if (message->message != WM_KEYDOWN || message->hwnd != m_hWnd) return CEdit::PreTranslateMessage(message);
    int start = 0, end = 0;
    GetSel(start, end);
    const int length = GetWindowTextLength();
    switch (message->wParam) {
    case VK_RETURN: notifyOwner(owner, notified, WM_UI_EDIT_KILL_FOCUS); return TRUE;
    case VK_ESCAPE: notifyOwner(owner, notified, WM_UI_EDIT_VK_ESCAPE); return TRUE;
    case VK_LEFT:
        if (end < 1) return FALSE; // a parent may use it
        // The caret goes one before the start of a selection: with 2 to 5 selected it lands at 1,
        // while the right arrow lands at 6.
        SetSel(start - 1, start - 1);
        return TRUE;
    case VK_RIGHT:
        if (start >= length) return FALSE;
        SetSel(end + 1, end + 1);
        return TRUE;
    case VK_DELETE: {
        CString text = windowText();
        if (start != end) text.Delete(start, end - start);
        else if (start < length) text.Delete(start, 1);
        SetWindowText(text);
        // Setting the text moves the caret to the front, so it is put back where the deletion
        // began.
        SetSel(start, start);
        return TRUE;
    }
    default: return CEdit::PreTranslateMessage(message);
    }
}

// UI_DG_E_Numeric has its own handler that bypasses this one, so a numeric editor does not report
// a lost focus.
void UI_Edit::OnKillFocus(CWnd* newWindow)
{
    CEdit::OnKillFocus(newWindow);
    notifyOwner(owner, notified, WM_UI_EDIT_KILL_FOCUS);
}

void UI_Edit::OnChar(UINT key, UINT repeat, UINT flags)
{
    if (key == VK_RETURN || key == VK_ESCAPE) {
        notifyOwner(owner, notified, WM_UI_EDIT_KILL_FOCUS);
        return;
    }
    CEdit::OnChar(key, repeat, flags);
}

HBRUSH UI_Edit::CtlColor(CDC* dc, UINT)
{
    dc->SetTextColor(textColour);
    if (backgroundColour == 1) {
        // The null brush leaves the choice of background to the parent's own colour handling.
        dc->SetBkMode(TRANSPARENT);
        return nullptr;
    }
    // The brush is made once and kept, so backgroundColour has to be set before the first
    // painting.
    if (!static_cast<HBRUSH>(brush)) brush.CreateSolidBrush(static_cast<COLORREF>(backgroundColour));
    dc->SetBkColor(static_cast<COLORREF>(backgroundColour));
    return brush;
}

// The transparent background shows the parent: redraw the part of it
// under the editor, shrunk by a pixel on every side, without erasing.
void UI_Edit::OnUpdate()
{
    CWnd* parent = GetParent();
    if (!parent) return;
    CRect area;
    GetWindowRect(area);
    parent->ScreenToClient(area);
    area.DeflateRect(1, 1);
    parent->InvalidateRect(area, FALSE);
}

void UI_Edit::OnDestroy()
{
    if (::GetCapture() == m_hWnd) ::ReleaseCapture();
    CEdit::OnDestroy();
}
