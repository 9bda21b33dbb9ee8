#pragma once

// The other way round: what a person did with the mouse or the keyboard in
// an open dialog, as the dialog line that does the same. A window of the
// screen hands its clicks and keys to the dialog as these lines, so that
// the session's record replays them to the same result.

#include "commctrl.h"
#include "windows.h"

#include <optional>
#include <string>

namespace host {

// The line for a left click at a point of the dialog's client area: the
// control under it clicked (@click), a list cell (@cell), a tree item by
// its path (@tree) or the box that opens and closes it (@expand), a tab
// (@tab); nothing where a click does nothing.
std::optional<std::string> lineForClick(HWND dialog, POINT client);

// The line for a key: a character typed (@type), or a key by its name
// (@key Enter, @key Escape, @key Tab, ...), with Shift held before it
// (@key Shift+Tab); with Alt held, a letter or a digit (@key Alt+D);
// nothing for a key no line names.
std::optional<std::string> lineForKey(UINT virtualKey, char character, bool shift = false, bool alt = false);

// A tree item's path as @tree names it: the labels from the top item
// down, each up to its first ':'.
std::string treePathOf(HWND tree, HTREEITEM item);

} // namespace host
