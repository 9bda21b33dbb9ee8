#pragma once

// Where the things a person clicks lie in an open dialog, named as the
// dialog lines name them: each control shown by its id ("control 25017"),
// a tab by its control and index ("tab 25000 1"), a tree item in view by
// its path ("item 25002 Settings/X Axis/Unit"), a list cell in view by its
// row and column ("cell 25009 0 0"), the parts of a list's or a tree's
// scroll bar ("scroll 25009 up", "down", "thumb", "bar"); the control that
// has the keyboard once more as "focus control 25054". A program that drives the window from
// outside clicks the middle of what it wants, wherever the layout put it.

#include "windows.h"

#include <string>
#include <vector>

namespace host {

struct DialogPlace {
    std::string name;
    RECT rect{}; // in the dialog's client coordinates, clipped to its control
};

// Every place of the dialog's controls on the pages shown, in tab order
// of the windows (parents before their children).
std::vector<DialogPlace> placesOf(HWND dialog);

} // namespace host
