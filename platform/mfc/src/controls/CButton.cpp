/*
 * Drives a button window by sending it messages, and turns the WM_DRAWITEM that comes to the
 * control through its parent into a DrawItem call.
 */
#include "afxwin.h"
#include "../wnd/WindowMaps.h"

namespace {
const mfc::WrapperClass registered("Button", &mfc::makeObject<CButton>);
}

BOOL CButton::Create(LPCTSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create("Button", caption, style, rect, parent, id);
}

BOOL CButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message != WM_DRAWITEM) return CWnd::OnChildNotify(message, wParam, lParam, result);
    DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    // The caller may pass a null result; the TRUE returned below already marks the message as
    // handled, so the base class is not asked.
    if (result) *result = TRUE;
    return TRUE;
}

int CButton::GetCheck() const { return static_cast<int>(SendMessage(BM_GETCHECK)); }
void CButton::SetCheck(int check) { SendMessage(BM_SETCHECK, static_cast<WPARAM>(check)); }
