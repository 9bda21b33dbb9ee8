#pragma once

// What the stand-in controls offer beyond the real system's: the fixed
// metrics they measure with (there is no font to measure) and the messages
// through which the class library, the host and the tests reach state that
// the real system keeps to itself or shows only as pixels. The plug-in never
// sees this header.

#include "commctrl.h"
#include "winuser.h"

// ---- Metrics ---------------------------------------------------------------
// The average character width and the line height of the dialog font in
// pixels: every text is measured with this fixed cell (the dialog base units).
#define PV_CHAR_WIDTH 6
#define PV_LINE_HEIGHT 13

// The fixed metrics of the report view with the dialog font, in pixels.
#define PV_LIST_HEADER_HEIGHT 20
#define PV_LIST_ROW_HEIGHT 17

#define PV_TAB_HEIGHT 20

// The fixed metrics of the tree with the dialog font, in pixels.
#define PV_TREE_ROW_HEIGHT 16
#define PV_TREE_INDENT 19

// ---- Edit and combo box -----------------------------------------------------
// The first character shown (the horizontal scroll).
#define EM_PV_GETFIRSTVISIBLE 0x04F0u

// The person clicks item (wParam) of the open list.
#define CB_PV_PICKITEM 0x04F1u

// ---- List view -------------------------------------------------------------
// The number of columns (the header's item count) and the
// horizontal scroll position.
#define LVM_PV_GETCOLUMNCOUNT (LVM_FIRST + 200)
#define LVM_PV_GETSCROLLX (LVM_FIRST + 201)

// ---- Tree view -------------------------------------------------------------
// Text and item data of an item.
#define TVM_PV_GETTEXT (TVM_FIRST + 200)
#define TVM_PV_SETTEXT (TVM_FIRST + 201)
#define TVM_PV_GETDATA (TVM_FIRST + 202)
#define TVM_PV_SETDATA (TVM_FIRST + 203)
