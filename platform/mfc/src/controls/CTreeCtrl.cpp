/*
 * Drives a tree view by messages, naming items by HTREEITEM handles that the control gives out.
 * InsertItem returns the handle that the other methods take, and a walk goes from GetRootItem
 * through GetChildItem and GetNextSiblingItem until a null handle. Text, data and state live in
 * the control, so a handle is of no use once its item is deleted.
 */
#include "afxcmn.h"
#include "../wnd/WindowMaps.h"
#include "win/ControlExtras.h"

#include <cstring>

namespace {
const mfc::WrapperClass registered(WC_TREEVIEW, &mfc::makeObject<CTreeCtrl>);
}

BOOL CTreeCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(WC_TREEVIEW, "", style, rect, parent, id);
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR text, HTREEITEM parent, HTREEITEM insertAfter)
{
    // The structure lives on the stack, which is enough because SendMessage returns only after the
    // message has been handled.
    TVINSERTSTRUCT insert{parent, insertAfter, text, 0};
    return reinterpret_cast<HTREEITEM>(SendMessage(TVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&insert)));
}

BOOL CTreeCtrl::DeleteItem(HTREEITEM item) { return static_cast<BOOL>(SendMessage(TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(item))); }
// TVI_ROOT stands above the top-level items, so deleting it empties the tree.
BOOL CTreeCtrl::DeleteAllItems() { return DeleteItem(TVI_ROOT); }
UINT CTreeCtrl::GetCount() const { return static_cast<UINT>(SendMessage(TVM_GETCOUNT)); }

CString CTreeCtrl::GetItemText(HTREEITEM item) const
{
    // The answer is itself a pointer to the text, so no buffer or length query is needed; the
    // CString is built from it at once.
    return CString(reinterpret_cast<LPCTSTR>(SendMessage(TVM_PV_GETTEXT, reinterpret_cast<WPARAM>(item))));
}

BOOL CTreeCtrl::SetItemText(HTREEITEM item, LPCTSTR text)
{
    return static_cast<BOOL>(SendMessage(TVM_PV_SETTEXT, reinterpret_cast<WPARAM>(item), reinterpret_cast<LPARAM>(text)));
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM item) const
{
    return static_cast<DWORD_PTR>(SendMessage(TVM_PV_GETDATA, reinterpret_cast<WPARAM>(item)));
}

BOOL CTreeCtrl::SetItemData(HTREEITEM item, DWORD_PTR data)
{
    return static_cast<BOOL>(SendMessage(TVM_PV_SETDATA, reinterpret_cast<WPARAM>(item), static_cast<LPARAM>(data)));
}

namespace {

// Shared by the four navigation methods below: code picks the relation and item is where it starts
// from.
HTREEITEM next(const CTreeCtrl& tree, UINT code, HTREEITEM item)
{
    return reinterpret_cast<HTREEITEM>(tree.SendMessage(TVM_GETNEXTITEM, code, reinterpret_cast<LPARAM>(item)));
}

} // namespace

// The root and the selected item belong to the tree as a whole, so these two lookups pass no
// starting item.
HTREEITEM CTreeCtrl::GetRootItem() const { return next(*this, TVGN_ROOT, nullptr); }
HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM item) const { return next(*this, TVGN_CHILD, item); }
HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM item) const { return next(*this, TVGN_NEXT, item); }
HTREEITEM CTreeCtrl::GetSelectedItem() const { return next(*this, TVGN_CARET, nullptr); }
BOOL CTreeCtrl::Expand(HTREEITEM item, UINT action) { return static_cast<BOOL>(SendMessage(TVM_EXPAND, action, reinterpret_cast<LPARAM>(item))); }

UINT CTreeCtrl::GetItemState(HTREEITEM item, UINT mask) const
{
    return static_cast<UINT>(SendMessage(TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(item), mask));
}

BOOL CTreeCtrl::EnsureVisible(HTREEITEM item) { return static_cast<BOOL>(SendMessage(TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(item))); }

BOOL CTreeCtrl::GetItemRect(HTREEITEM item, LPRECT rect, BOOL textOnly) const
{
    // Copying bytes avoids writing a handle through a RECT pointer of another type. The caller's
    // rectangle must not be null, and its earlier contents are lost even if the call fails.
    std::memcpy(rect, &item, sizeof item); // the item goes in, its rectangle comes out
    return static_cast<BOOL>(SendMessage(TVM_GETITEMRECT, static_cast<WPARAM>(textOnly), reinterpret_cast<LPARAM>(rect)));
}

HTREEITEM CTreeCtrl::HitTest(CPoint point, UINT* flags) const
{
    TVHITTESTINFO info{point, 0, nullptr};
    auto item = reinterpret_cast<HTREEITEM>(SendMessage(TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&info)));
    // The flags are optional; the item comes from the message's return value, not from the
    // structure.
    if (flags) *flags = info.flags;
    return item;
}
