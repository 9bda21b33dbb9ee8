#pragma once

// The other way round: what a person did with the mouse or the keyboard in
// an open dialog, as the dialog line that does the same. A window of the
// screen hands its clicks and keys to the dialog as these lines, so that
// the session's record replays them to the same result.

#include "commctrl.h"
#include "windows.h"
#include "win/ControlExtras.h"

#include <optional>
#include <string>

namespace host {

// The line for a left click at a point of the dialog's client area: the
// control under it clicked (@click; in an edit, the point in it too,
// unless it is the middle: @click 25054 30 7), a list cell (@cell), a tree item by
// its path (@tree) or the box that opens and closes it (@expand), a tab
// (@tab), an arrow or the track of a list's or a tree's scroll bar
// (@scroll ID Down, @scroll ID PageUp); nothing where a click does nothing
// (the thumb of a scroll bar is dragged, see ThumbDrag).
std::optional<std::string> lineForClick(HWND dialog, POINT client);

// The line for a key: a character typed (@type), or a key by its name
// (@key Enter, @key Escape, @key Tab, ...), with Shift held before it
// (@key Shift+Tab); with Alt held, a letter or a digit (@key Alt+D);
// nothing for a key no line names.
std::optional<std::string> lineForKey(UINT virtualKey, char character, bool shift = false, bool alt = false);

// A tree item's path as @tree names it: the labels from the top item
// down, each up to its first ':'.
std::string treePathOf(HWND tree, HTREEITEM item);

// The line for a press on a list's or a tree's scroll bar (onBar says
// whether it landed on one; on the thumb it gives no line).
std::optional<std::string> lineForScrollBar(HWND dialog, POINT client, bool& onBar);

// The wheel turned by notches over a point of the dialog (positive
// towards the user, down the rows): "@wheel ID N" for the list or the tree
// under it; nothing over any other control.
std::optional<std::string> lineForWheel(HWND dialog, POINT client, int notches);

// The thumb of a list's or a tree's scroll bar dragged: taken where the
// press lands on it, the rows follow it while it moves, and where it is
// let go it gives "@scroll ID ROW", the first row then shown.
struct ThumbDrag {
    HWND control = nullptr;
    PVSCROLLBAR bar{}; // as it was when taken
};
std::optional<ThumbDrag> thumbAt(HWND dialog, POINT client);
// The first row shown with the thumb moved down by dy pixels.
int rowForThumb(const ThumbDrag& drag, int dy);
std::string lineForScrollTo(HWND control, int row);

// Scrolls a list or a tree so that the row is the first shown (as far as
// the rows go), as its scroll bar's thumb let go there does.
void scrollToRow(HWND control, int row);

} // namespace host
