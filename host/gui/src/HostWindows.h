#pragma once

// The host's own modal windows (a message box, the file chooser, the
// colour dialog) as windows of the screen over the main window. Each gives
// the line its modal loop waits for ("@msgbox Yes", "@file PATH",
// "@color 5"), so that the record of the session replays it.

#include "ui/HostWindow.h"

#include <gtk/gtk.h>

#include <functional>
#include <string>

namespace gui {

using LineGiver = std::function<void(const std::string& line)>;

// The window of the screen for the host window that asks, shown modal
// over owner; nullptr when none asks. The caller destroys it once the
// line is given (gtk_window_destroy).
GtkWindow* openHostWindow(GtkWindow* owner, const ui::HostWindow& asking, LineGiver give);

// The windows of each kind.
GtkWindow* openMessageBox(GtkWindow* owner, const ui::HostWindow& box, LineGiver give);
GtkWindow* openFileChooser(GtkWindow* owner, const ui::HostWindow& chooser, LineGiver give);
GtkWindow* openColorDialog(GtkWindow* owner, const ui::HostWindow& dialog, LineGiver give);

// A modal window over owner with that caption, not resizable, giving its
// lines through give; its child a column with that margin all round.
GtkWindow* modalWindow(GtkWindow* owner, const std::string& caption, LineGiver give, GtkWidget* column, int margin);
// Escape and the close box give that line; with none they do nothing and
// the window stays.
void cancelWith(GtkWindow* window, const std::string& line);

// Gives the line once and only once; held by the window it belongs to.
struct GivenOnce {
    LineGiver give;
    bool given = false;
    void operator()(const std::string& line)
    {
        if (given) return;
        given = true;
        give(line);
    }
    // Owned by the widget: freed with it.
    static GivenOnce* attach(GtkWidget* widget, LineGiver give);
    static GivenOnce* of(GtkWidget* widget);
};

} // namespace gui
