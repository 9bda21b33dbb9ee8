/*
 * Drives a tab control by messages, with tabs addressed by index and kept by the control.
 * InsertItem builds its own TCITEM from a caption, while GetItem and SetItem pass the caller's
 * structure straight through.
 */
#include "afxcmn.h"
#include "../wnd/WindowMaps.h"

namespace {
const mfc::WrapperClass registered(WC_TABCONTROL, &mfc::makeObject<CTabCtrl>);
}

BOOL CTabCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(WC_TABCONTROL, "", style, rect, parent, id);
}

LONG CTabCtrl::InsertItem(int item, LPCTSTR caption)
{
    // Zeroed, with only the text flagged, so a new tab carries no image or data of its own.
    TCITEM tab{};
    tab.mask = TCIF_TEXT;
    tab.pszText = const_cast<LPTSTR>(caption);
    return static_cast<LONG>(SendMessage(TCM_INSERTITEM, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&tab)));
}

BOOL CTabCtrl::DeleteItem(int item) { return static_cast<BOOL>(SendMessage(TCM_DELETEITEM, static_cast<WPARAM>(item))); }
BOOL CTabCtrl::DeleteAllItems() { return static_cast<BOOL>(SendMessage(TCM_DELETEALLITEMS)); }
int CTabCtrl::GetItemCount() const { return static_cast<int>(SendMessage(TCM_GETITEMCOUNT)); }
// The caller must set the mask first, to say which fields it wants; for text it must also supply
// the buffer and its size.
BOOL CTabCtrl::GetItem(int item, TCITEM* tab) const { return static_cast<BOOL>(SendMessage(TCM_GETITEM, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(tab))); }
BOOL CTabCtrl::SetItem(int item, TCITEM* tab) { return static_cast<BOOL>(SendMessage(TCM_SETITEM, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(tab))); }
BOOL CTabCtrl::GetItemRect(int item, LPRECT rect) const { return static_cast<BOOL>(SendMessage(TCM_GETITEMRECT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(rect))); }
int CTabCtrl::GetCurSel() const { return static_cast<int>(SendMessage(TCM_GETCURSEL)); }
int CTabCtrl::SetCurSel(int item) { return static_cast<int>(SendMessage(TCM_SETCURSEL, static_cast<WPARAM>(item))); }
int CTabCtrl::GetCurFocus() const { return static_cast<int>(SendMessage(TCM_GETCURFOCUS)); }
// The structure carries the point in and the hit flags out; the index of the tab is the return
// value.
int CTabCtrl::HitTest(TCHITTESTINFO* info) const { return static_cast<int>(SendMessage(TCM_HITTEST, 0, reinterpret_cast<LPARAM>(info))); }
