#pragma once

#include <gtk/gtk.h>

#include <string>

namespace gui {

// "Save changes to NAME?" with Yes, No and Cancel, asked when the window
// closes with unsaved changes. Yes saves the drawing (asking for a file
// name for the new drawing). True when the window may close: the drawing
// was saved, or the user said No.
bool askToSave(GtkWindow* parent, const std::string& drawingName);

} // namespace gui
