/*
 * Declares the numbers and structures through which a program and three common controls talk. The
 * program sends a control messages from the LVM, TCM or TVM range, often with a structure to read
 * or fill; the control reports back to its parent with notification codes and structures that
 * begin with an NMHDR. Each family has its own range, so neither messages nor notifications of
 * different controls collide.
 */
#pragma once

// The common controls: the report list view, the tree view and the tab
// control, with their messages, styles and notifications.

#include "winuser.h"

// Window classes are looked up by these names, so the text must match the class the control is
// registered under.
#define WC_LISTVIEW "SysListView32"
#define WC_TREEVIEW "SysTreeView32"
#define WC_TABCONTROL "SysTabControl32"

// Common notifications.
#define NM_CLICK (0u - 2u)
// Notification codes count down from zero in unsigned arithmetic: this one is 0xFFFFFFFD. Compare
// them as UINT, not as negative numbers.
#define NM_DBLCLK (0u - 3u)

// ---- List view -----------------------------------------------------------
#define LVS_REPORT 0x0001u
#define LVS_SINGLESEL 0x0004u
#define LVS_SHOWSELALWAYS 0x0008u
// A virtual list: the list holds no items, only their number (LVM_SETITEMCOUNT)
// and their selection; it asks its parent for every text it needs
// (LVN_GETDISPINFO) and tells it which rows it is about to ask for
// (LVN_ODCACHEHINT).
#define LVS_OWNERDATA 0x1000u
#define LVS_EX_GRIDLINES 0x00000001u
#define LVS_EX_FULLROWSELECT 0x00000020u

// Bits for the mask of an LVITEM, telling which of its fields count; a field whose bit is not set
// is to be ignored.
#define LVIF_TEXT 0x0001u
#define LVIF_STATE 0x0008u
#define LVIF_PARAM 0x0004u
#define LVIS_FOCUSED 0x0001u
#define LVIS_SELECTED 0x0002u
// Has no bits set, so it cannot be tested for with &.
#define LVNI_ALL 0x0000u
#define LVNI_SELECTED 0x0002u
#define LVIR_BOUNDS 0
#define LVIR_LABEL 2
#define LVHT_NOWHERE 0x0001u
#define LVHT_ONITEMLABEL 0x0004u
#define LVCFMT_LEFT 0x0000

struct LVCOLUMN {
    UINT mask;
    int fmt;
    int cx;
    LPTSTR pszText;
    int cchTextMax;
    int iSubItem;
};

// state is read together with stateMask: to deselect a row, leave LVIS_SELECTED out of state but
// set it in stateMask. Without the mask bit the selection stays as it was.
struct LVITEM {
    UINT mask;
    int iItem;
    int iSubItem;
    UINT state;
    UINT stateMask;
    LPTSTR pszText;
    int cchTextMax;
    int iImage;
    LPARAM lParam;
};

// The caller fills in pt; the control answers in the other fields.
struct LVHITTESTINFO {
    POINT pt;
    UINT flags;
    int iItem;
    int iSubItem;
};

// LVN_GETDISPINFO: the parent writes the text of item.iItem, item.iSubItem into
// item.pszText (room for item.cchTextMax bytes) or points item.pszText at a
// text of its own that lives until the next message.
struct NMLVDISPINFO {
    // The header must stay first: the parent receives a pointer to an NMHDR, reads the code and
    // only then casts to the full structure. The same holds for the other notification structures.
    NMHDR hdr;
    LVITEM item;
};

// LVN_ODCACHEHINT: the rows iFrom to iTo (both included) are asked for next.
struct NMLVCACHEHINT {
    NMHDR hdr;
    int iFrom;
    // As both ends count, the number of rows is iTo - iFrom + 1: 10 to 19 is ten rows.
    int iTo;
};

struct NMLISTVIEW {
    NMHDR hdr;
    int iItem;
    int iSubItem;
    // Comparing the two states shows what changed: old 0 and new 3 means the row has become both
    // focused and selected.
    UINT uNewState;
    UINT uOldState;
    UINT uChanged;
    POINT ptAction;
    LPARAM lParam;
};

// List view messages reach up to 0x1074 (LVM_SETITEMTEXT), below the tree view's start at 0x1100.
// A new number has to stay under that limit.
#define LVM_FIRST 0x1000u
#define LVM_GETITEMCOUNT (LVM_FIRST + 4)
#define LVM_DELETEITEM (LVM_FIRST + 8)
#define LVM_DELETEALLITEMS (LVM_FIRST + 9)
#define LVM_GETNEXTITEM (LVM_FIRST + 12)
#define LVM_GETITEMRECT (LVM_FIRST + 14)
#define LVM_ENSUREVISIBLE (LVM_FIRST + 19)
#define LVM_SCROLL (LVM_FIRST + 20)
#define LVM_GETCOLUMN (LVM_FIRST + 25)
#define LVM_GETCOLUMNWIDTH (LVM_FIRST + 29)
#define LVM_SETCOLUMNWIDTH (LVM_FIRST + 30)
#define LVM_GETTOPINDEX (LVM_FIRST + 39)
#define LVM_SETITEMCOUNT (LVM_FIRST + 47)
#define LVM_GETCOUNTPERPAGE (LVM_FIRST + 40)
#define LVM_SETITEMSTATE (LVM_FIRST + 43)
#define LVM_GETITEMSTATE (LVM_FIRST + 44)
#define LVM_SETEXTENDEDLISTVIEWSTYLE (LVM_FIRST + 54)
#define LVM_GETEXTENDEDLISTVIEWSTYLE (LVM_FIRST + 55)
#define LVM_GETSUBITEMRECT (LVM_FIRST + 56)
#define LVM_SUBITEMHITTEST (LVM_FIRST + 57)
#define LVM_GETSELECTIONMARK (LVM_FIRST + 66)
#define LVM_SETSELECTIONMARK (LVM_FIRST + 67)
#define LVM_GETITEM (LVM_FIRST + 75)
#define LVM_SETITEM (LVM_FIRST + 76)
#define LVM_INSERTITEM (LVM_FIRST + 77)
#define LVM_INSERTCOLUMN (LVM_FIRST + 97)
#define LVM_GETITEMTEXT (LVM_FIRST + 115)
#define LVM_SETITEMTEXT (LVM_FIRST + 116)

// Wraps to 0xFFFFFF9C, and the codes below it go down from there, LVN_ITEMCHANGED being
// 0xFFFFFF9B.
#define LVN_FIRST (0u - 100u)
#define LVN_ITEMCHANGED (LVN_FIRST - 1)
#define LVN_DELETEITEM (LVN_FIRST - 3)
#define LVN_DELETEALLITEMS (LVN_FIRST - 4)
#define LVN_ODCACHEHINT (LVN_FIRST - 13)
#define LVN_GETDISPINFO (LVN_FIRST - 50)

// Flags of LVM_SETITEMCOUNT.
#define LVSICF_NOINVALIDATEALL 0x00000001u
#define LVSICF_NOSCROLL 0x00000002u

// ---- Tab control ---------------------------------------------------------
#define TCIF_TEXT 0x0001u
#define TCIF_PARAM 0x0008u
#define TCHT_NOWHERE 0x0001u
// Two bits, so test it with & for a non-zero result; comparing for equality would miss a hit that
// reports only one of them.
#define TCHT_ONITEM 0x0006u

struct TCITEM {
    UINT mask;
    DWORD dwState;
    DWORD dwStateMask;
    LPTSTR pszText;
    int cchTextMax;
    int iImage;
    LPARAM lParam;
};

struct TCHITTESTINFO {
    POINT pt;
    UINT flags;
};

#define TCM_FIRST 0x1300u
#define TCM_GETITEMCOUNT (TCM_FIRST + 4)
#define TCM_GETITEM (TCM_FIRST + 5)
#define TCM_SETITEM (TCM_FIRST + 6)
#define TCM_INSERTITEM (TCM_FIRST + 7)
#define TCM_DELETEITEM (TCM_FIRST + 8)
#define TCM_DELETEALLITEMS (TCM_FIRST + 9)
#define TCM_GETITEMRECT (TCM_FIRST + 10)
#define TCM_GETCURSEL (TCM_FIRST + 11)
#define TCM_SETCURSEL (TCM_FIRST + 12)
#define TCM_HITTEST (TCM_FIRST + 13)
#define TCM_GETCURFOCUS (TCM_FIRST + 47)

#define TCN_FIRST (0u - 550u)
#define TCN_SELCHANGE (TCN_FIRST - 1)
#define TCN_SELCHANGING (TCN_FIRST - 2)

// ---- Tree view -----------------------------------------------------------
struct _TREEITEM;
// The structure is only declared, which makes the handle opaque and keeps the compiler from mixing
// it up with other handle types.
typedef _TREEITEM* HTREEITEM;
// Reserved values that mark a place in the tree and point at no memory, so they must not be
// followed. The casts also keep them from being used as case labels.
#define TVI_ROOT (reinterpret_cast<HTREEITEM>(static_cast<std::intptr_t>(-0x10000)))
#define TVI_FIRST (reinterpret_cast<HTREEITEM>(static_cast<std::intptr_t>(-0x0FFFF)))
#define TVI_LAST (reinterpret_cast<HTREEITEM>(static_cast<std::intptr_t>(-0x0FFFE)))

#define TVS_HASBUTTONS 0x0001u
#define TVS_HASLINES 0x0002u
#define TVS_LINESATROOT 0x0004u

#define TVE_COLLAPSE 0x0001u
#define TVE_EXPAND 0x0002u
// Equals collapse and expand together, so compare the whole value: a test with & TVE_EXPAND would
// also accept a toggle.
#define TVE_TOGGLE 0x0003u

// These are plain numbers, not bits to combine: TVGN_PARENT is 3, the same as TVGN_NEXT and
// TVGN_PREVIOUS joined.
#define TVGN_ROOT 0x0000u
#define TVGN_NEXT 0x0001u
#define TVGN_PREVIOUS 0x0002u
#define TVGN_PARENT 0x0003u
#define TVGN_CHILD 0x0004u
#define TVGN_FIRSTVISIBLE 0x0005u
#define TVGN_NEXTVISIBLE 0x0006u
#define TVGN_CARET 0x0009u

#define TVHT_NOWHERE 0x0001u
#define TVHT_ONITEMLABEL 0x0004u
#define TVHT_ONITEMBUTTON 0x0010u
#define TVHT_ONITEMRIGHT 0x0020u
// Covers the label only; a hit on the button or to the right of the text does not count as on the
// item.
#define TVHT_ONITEM (TVHT_ONITEMLABEL)

#define TVIS_SELECTED 0x0002u
#define TVIS_EXPANDED 0x0020u

struct TVHITTESTINFO {
    POINT pt;
    UINT flags;
    HTREEITEM hItem;
};

// Holds handles and parameters directly, where Win32 nests whole item structures: write itemNew
// and itemNewParam, not itemNew.hItem and itemNew.lParam.
struct NMTREEVIEW {
    NMHDR hdr;
    UINT action;
    HTREEITEM itemOld;
    LPARAM itemOldParam;
    HTREEITEM itemNew;
    LPARAM itemNewParam;
    POINT ptDrag;
};

#define TVN_FIRST (0u - 400u)
#define TVN_SELCHANGED (TVN_FIRST - 2)
#define TVN_ITEMEXPANDED (TVN_FIRST - 6)
#define TVN_DELETEITEM (TVN_FIRST - 9)

#define TVM_FIRST 0x1100u
#define TVM_INSERTITEM (TVM_FIRST + 0)
#define TVM_DELETEITEM (TVM_FIRST + 1)
#define TVM_EXPAND (TVM_FIRST + 2)
#define TVM_GETITEMRECT (TVM_FIRST + 4)
#define TVM_GETCOUNT (TVM_FIRST + 5)
#define TVM_SELECTITEM (TVM_FIRST + 11)
#define TVM_GETNEXTITEM (TVM_FIRST + 10)
#define TVM_HITTEST (TVM_FIRST + 17)
#define TVM_GETVISIBLECOUNT (TVM_FIRST + 16)
#define TVM_ENSUREVISIBLE (TVM_FIRST + 20)
#define TVM_GETITEMSTATE (TVM_FIRST + 39)

// What TVM_INSERTITEM takes.
struct TVINSERTSTRUCT {
    // The text and parameter sit directly in the structure, without Win32's nested item and its
    // mask, so there is no mask bit to mark a field as unused.
    HTREEITEM hParent;
    HTREEITEM hInsertAfter;
    LPCTSTR text;
    LPARAM lParam;
};
