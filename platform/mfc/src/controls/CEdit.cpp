/*
 * Drives an edit control by messages; positions and limits go out as message arguments, and the
 * selection comes back through pointers.
 */
#include "afxwin.h"
#include "../wnd/WindowMaps.h"
#include "win/ControlExtras.h"

namespace {
const mfc::WrapperClass registered("Edit", &mfc::makeObject<CEdit>);
}

BOOL CEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create("Edit", "", style, rect, parent, id);
}

void CEdit::SetSel(int start, int end, BOOL noScroll)
{
    // The end stays signed in LPARAM, so 0 and -1 select the whole text.
    SendMessage(EM_SETSEL, static_cast<WPARAM>(start), end);
    if (!noScroll) SendMessage(EM_SCROLLCARET);
}

void CEdit::GetSel(int& start, int& end) const
{
    // Starting at zero gives a defined 0, 0 should the control write nothing.
    DWORD s = 0, e = 0;
    SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&s), reinterpret_cast<LPARAM>(&e));
    start = static_cast<int>(s);
    end = static_cast<int>(e);
}

void CEdit::SetLimitText(UINT limit) { SendMessage(EM_LIMITTEXT, limit); }
int CEdit::firstVisibleChar() const { return static_cast<int>(SendMessage(EM_PV_GETFIRSTVISIBLE)); }
