/*
 * Fills the symbol table with fixed numbers for button ids and window, dialog and control styles,
 * so that expressions in a script can use these names without a #define.
 */
#include "TokenStream.h"

#include <utility>

namespace mfc::rc {

void addSystemSymbols(Symbols& symbols)
{
    // Equal numbers can mean different things: WS_GROUP and WS_EX_STATICEDGE share 0x00020000 but
    // belong to different style words. Some entries combine others, as DS_SHELLFONT 0x48 is
    // DS_SETFONT 0x40 with DS_FIXEDSYS 0x08. WS_POPUP is cast because 0x80000000 does not fit a
    // 32-bit long: there it turns negative, with the same 32 bits.
    static const std::pair<const char*, long> names[] = {
        {"IDOK", 1}, {"IDCANCEL", 2}, {"IDABORT", 3}, {"IDRETRY", 4}, {"IDIGNORE", 5}, {"IDYES", 6}, {"IDNO", 7},
        {"IDC_STATIC", -1},
        // Window styles.
        {"WS_OVERLAPPED", 0}, {"WS_TABSTOP", 0x00010000}, {"WS_GROUP", 0x00020000}, {"WS_SYSMENU", 0x00080000},
        {"WS_HSCROLL", 0x00100000}, {"WS_VSCROLL", 0x00200000}, {"WS_BORDER", 0x00800000},
        {"WS_CAPTION", 0x00C00000}, {"WS_DISABLED", 0x08000000}, {"WS_VISIBLE", 0x10000000},
        {"WS_CHILD", 0x40000000}, {"WS_POPUP", static_cast<long>(0x80000000u)},
        {"WS_EX_CLIENTEDGE", 0x00000200}, {"WS_EX_STATICEDGE", 0x00020000},
        // Dialog styles.
        {"DS_SETFONT", 0x40}, {"DS_MODALFRAME", 0x80}, {"DS_FIXEDSYS", 0x0008}, {"DS_CONTROL", 0x0400},
        {"DS_CENTER", 0x0800}, {"DS_SHELLFONT", 0x48},
        // Buttons.
        {"BS_PUSHBUTTON", 0x0}, {"BS_DEFPUSHBUTTON", 0x1}, {"BS_CHECKBOX", 0x2}, {"BS_AUTOCHECKBOX", 0x3},
        {"BS_GROUPBOX", 0x7}, {"BS_OWNERDRAW", 0xB}, {"BS_LEFTTEXT", 0x20}, {"BS_FLAT", 0x8000},
        // Edits, statics, combo boxes.
        {"ES_LEFT", 0x0}, {"ES_AUTOHSCROLL", 0x80}, {"SS_LEFT", 0x0}, {"SS_LEFTNOWORDWRAP", 0xC},
        {"CBS_SIMPLE", 0x1}, {"CBS_DROPDOWN", 0x2}, {"CBS_DROPDOWNLIST", 0x3}, {"CBS_SORT", 0x100},
        {"CBS_AUTOHSCROLL", 0x40},
        // List view, tree view, tab control.
        {"LVS_REPORT", 0x1}, {"LVS_SINGLESEL", 0x4}, {"LVS_SHOWSELALWAYS", 0x8}, {"LVS_ALIGNLEFT", 0x800}, {"LVS_OWNERDATA", 0x1000},
        {"TVS_HASBUTTONS", 0x1}, {"TVS_HASLINES", 0x2}, {"TVS_LINESATROOT", 0x4}, {"TVS_SHOWSELALWAYS", 0x20},
        {"TCS_TABS", 0x0},
    };
    // Assignment replaces a number already stored under the same name, so running this after a
    // script's own definitions would overwrite them.
    for (const auto& [name, value] : names) symbols.numbers[name] = value;
}

} // namespace mfc::rc
