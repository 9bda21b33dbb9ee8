#pragma once

// Where the parts of the windows over the drawing window lie, for a
// program that drives the window from outside (the tests): with
// CADHOST_GUI_STATE naming a file, FILE.windows lists, after every frame a
// tracked window paints and whenever one shows or hides, each window shown
// by its X window and title, then its parts by name with their rectangles
// in that X window:
//
//   layout 12
//   window 4194311 Select Color
//   button 328 268 80 34 OK
//   color 8 184 20 20 1
//
// A plug-in's dialog names its parts as the dialog lines do ("control
// 25017", "item 25002 Settings/X Axis/Unit", "cell 25009 0 0", "tab 25000
// 1"); a window of the toolkit its labelled buttons ("button OK") and what
// its describer adds ("color 5"). A driver clicks the middle of the part
// it wants, wherever the layout put it.

#include <gtk/gtk.h>

#include <functional>
#include <string>
#include <vector>

namespace gui {

struct LayoutPart {
    std::string name;
    double x = 0, y = 0, width = 0, height = 0; // in the widget's coordinates
};

// Adds the parts of a window that are not labelled buttons, each in the
// coordinates of the widget it names.
using PartsOf = std::function<void(std::vector<std::pair<GtkWidget*, LayoutPart>>& parts)>;

// Tracks the window for the layout file while it lives; without
// CADHOST_GUI_STATE it does nothing.
void trackLayout(GtkWindow* window, PartsOf parts = {});

} // namespace gui
