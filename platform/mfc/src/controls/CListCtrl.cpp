/*
 * Drives a list view by messages, with the control itself holding rows, columns, selection and
 * item data. Simple queries send one message and cast the answer; calls that carry text, state or
 * data fill a zeroed LVITEM on the stack, which is enough because SendMessage returns only after
 * the message has been handled. Some messages take the row in WPARAM and others in iItem, so the
 * two forms can't be swapped freely.
 */
#include "afxcmn.h"
#include "../wnd/WindowMaps.h"
#include "win/ControlExtras.h"

#include <vector>

namespace {
const mfc::WrapperClass registered(WC_LISTVIEW, &mfc::makeObject<CListCtrl>);
}

// Sends a list message, which works because GetHeaderCtrl gives the header object the list's own
// handle.
int CHeaderCtrl::GetItemCount() const { return static_cast<int>(SendMessage(LVM_PV_GETCOLUMNCOUNT)); }

BOOL CListCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(WC_LISTVIEW, "", style, rect, parent, id);
}

// The last parameter is ignored. A negative width becomes 0, so -1 inserts a column of width 0.
int CListCtrl::InsertColumn(int column, LPCTSTR heading, int format, int width, int)
{
    // The const_cast is there only because the structure's text field is a non-const pointer.
    LVCOLUMN c{0, format, width < 0 ? 0 : width, const_cast<LPTSTR>(heading), 0, column};
    return static_cast<int>(SendMessage(LVM_INSERTCOLUMN, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&c)));
}

int CListCtrl::GetColumnWidth(int column) const { return static_cast<int>(SendMessage(LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(column))); }
BOOL CListCtrl::SetColumnWidth(int column, int width) { return static_cast<BOOL>(SendMessage(LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(column), width)); }

// The handle is copied anew on each call, so it follows the list if its window is created again.
// The returned object is a member of the list: callers must not delete it or keep it longer than
// the list.
CHeaderCtrl* CListCtrl::GetHeaderCtrl()
{
    header_.m_hWnd = m_hWnd; // the stand-in's header is the list itself
    return &header_;
}

int CListCtrl::GetItemCount() const { return static_cast<int>(SendMessage(LVM_GETITEMCOUNT)); }

int CListCtrl::InsertItem(int item, LPCTSTR text)
{
    LVITEM i{};
    // The mask names the fields that count; here only the text is set.
    i.mask = LVIF_TEXT;
    i.iItem = item;
    i.pszText = const_cast<LPTSTR>(text);
    return InsertItem(&i);
}

int CListCtrl::InsertItem(const LVITEM* item) { return static_cast<int>(SendMessage(LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(item))); }
BOOL CListCtrl::DeleteItem(int item) { return static_cast<BOOL>(SendMessage(LVM_DELETEITEM, static_cast<WPARAM>(item))); }
BOOL CListCtrl::DeleteAllItems() { return static_cast<BOOL>(SendMessage(LVM_DELETEALLITEMS)); }

// The row travels in WPARAM and only the column in the structure, so iItem stays 0.
BOOL CListCtrl::SetItemText(int item, int subItem, LPCTSTR text)
{
    LVITEM i{};
    i.iSubItem = subItem;
    i.pszText = const_cast<LPTSTR>(text);
    return static_cast<BOOL>(SendMessage(LVM_SETITEMTEXT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&i)));
}

// Sends the same message twice: first with no buffer, to learn the length, then with a buffer of
// that size. A text of 5 characters gives a 6-byte buffer, and an empty one still gets 1 byte for
// the terminating zero.
CString CListCtrl::GetItemText(int item, int subItem) const
{
    LVITEM i{};
    i.iSubItem = subItem;
    const auto length = static_cast<std::size_t>(SendMessage(LVM_GETITEMTEXT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&i)));
    std::vector<char> buffer(length + 1, '\0');
    i.pszText = buffer.data();
    i.cchTextMax = static_cast<int>(buffer.size());
    SendMessage(LVM_GETITEMTEXT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&i));
    return CString(buffer.data());
}

int CListCtrl::GetItemText(int item, int subItem, LPTSTR buffer, int length) const
{
    // Without room for at least one char there is nowhere to put even the terminating zero.
    if (!buffer || length <= 0) return 0;
    LVITEM i{};
    i.iSubItem = subItem;
    i.pszText = buffer;
    i.cchTextMax = length;
    // Set before the message, so the caller reads an empty string if the control writes nothing.
    buffer[0] = '\0';
    return static_cast<int>(SendMessage(LVM_GETITEMTEXT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&i)));
}

BOOL CListCtrl::SetItemData(int item, DWORD_PTR data)
{
    LVITEM i{};
    // Limits the change to the item's data; text and state are not marked as valid.
    i.mask = LVIF_PARAM;
    i.iItem = item;
    i.lParam = static_cast<LPARAM>(data);
    return static_cast<BOOL>(SendMessage(LVM_SETITEM, 0, reinterpret_cast<LPARAM>(&i)));
}

DWORD_PTR CListCtrl::GetItemData(int item) const
{
    LVITEM i{};
    i.mask = LVIF_PARAM;
    i.iItem = item;
    // A failed query yields 0, which a caller cannot tell from a stored value of 0.
    return SendMessage(LVM_GETITEM, 0, reinterpret_cast<LPARAM>(&i)) ? static_cast<DWORD_PTR>(i.lParam) : 0;
}

// Only the bits in mask change: state 0 with mask LVIS_SELECTED clears the selection and leaves
// the focus bit alone.
BOOL CListCtrl::SetItemState(int item, UINT state, UINT mask)
{
    LVITEM i{};
    i.state = state;
    i.stateMask = mask;
    return static_cast<BOOL>(SendMessage(LVM_SETITEMSTATE, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&i)));
}

UINT CListCtrl::GetItemState(int item, UINT mask) const { return static_cast<UINT>(SendMessage(LVM_GETITEMSTATE, static_cast<WPARAM>(item), mask)); }
// The search starts after the given item, so -1 looks from the first row.
int CListCtrl::GetNextItem(int item, int flags) const { return static_cast<int>(SendMessage(LVM_GETNEXTITEM, static_cast<WPARAM>(item), flags)); }
int CListCtrl::GetSelectionMark() const { return static_cast<int>(SendMessage(LVM_GETSELECTIONMARK)); }
int CListCtrl::SetSelectionMark(int item) { return static_cast<int>(SendMessage(LVM_SETSELECTIONMARK, 0, item)); }
int CListCtrl::SubItemHitTest(LVHITTESTINFO* info) { return static_cast<int>(SendMessage(LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(info))); }

// The unnamed last argument, the part of the row asked for, is not passed on.
BOOL CListCtrl::GetItemRect(int item, LPRECT rect, UINT) const
{
    return static_cast<BOOL>(SendMessage(LVM_GETITEMRECT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(rect)));
}

BOOL CListCtrl::GetSubItemRect(int item, int subItem, int area, CRect& rect) const
{
    // The rectangle carries the request in and the answer out: column 2 with area 0 goes in as top
    // 2 and left 0. The caller's former values there are lost even if the call fails.
    rect.top = subItem;
    rect.left = area;
    return static_cast<BOOL>(SendMessage(LVM_GETSUBITEMRECT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(static_cast<RECT*>(&rect))));
}

// A negative cx wraps in the unsigned WPARAM, so the receiver has to cast it back to int.
BOOL CListCtrl::Scroll(CSize size) { return static_cast<BOOL>(SendMessage(LVM_SCROLL, static_cast<WPARAM>(size.cx), size.cy)); }
BOOL CListCtrl::EnsureVisible(int item, BOOL partialOk) { return static_cast<BOOL>(SendMessage(LVM_ENSUREVISIBLE, static_cast<WPARAM>(item), partialOk)); }
BOOL CListCtrl::SetItemCountEx(int count, DWORD flags)
{
    return static_cast<BOOL>(SendMessage(LVM_SETITEMCOUNT, static_cast<WPARAM>(count), static_cast<LPARAM>(flags)));
}
int CListCtrl::GetTopIndex() const { return static_cast<int>(SendMessage(LVM_GETTOPINDEX)); }
int CListCtrl::GetCountPerPage() const { return static_cast<int>(SendMessage(LVM_GETCOUNTPERPAGE)); }
// The zero WPARAM means no mask, so the given styles replace the whole set. To add one, combine it
// with GetExtendedStyle first.
DWORD CListCtrl::SetExtendedStyle(DWORD style) { return static_cast<DWORD>(SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, static_cast<LPARAM>(style))); }
DWORD CListCtrl::GetExtendedStyle() const { return static_cast<DWORD>(SendMessage(LVM_GETEXTENDEDLISTVIEWSTYLE)); }
