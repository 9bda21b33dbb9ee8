#pragma once

// The host's window session on the X display (GTK 4): the toolkit opened
// once, the main window with the drawing and the command line, and the
// nested loop in which everything that waits for the user runs the
// toolkit's events (a prompt's line, a dialog's modal loop), as a modal
// loop on the real system does. Other windows of the host (the dialogs)
// open on top of mainWindow() and wait through runUntil().

#include <functional>
#include <memory>
#include <string>

typedef struct _GtkWindow GtkWindow;

#include "host/HostOptions.h"
#include "ui/LineSource.h"

namespace gui {

class MainWindow;

class GuiSession {
public:
    // The session now open, or nullptr (headless, or before --gui opened it).
    static GuiSession* current();

    GtkWindow* mainWindow() const;
    // Runs the toolkit's events until `done` holds, or until the main
    // window is gone.
    void runUntil(const std::function<bool()>& done);
    // Whether the main window is still there.
    bool open() const { return window_ != nullptr; }

private:
    friend class WindowLineSource;
    explicit GuiSession(MainWindow* window);
    ~GuiSession();
    MainWindow* window_;
};

// Opens the display and the main window and gives the window's line source
// for the user-action stream; nothing, with the reason, when there is no
// display (DISPLAY unset, or the display cannot be opened).
// With --size the view has that size.
std::unique_ptr<ui::LineSource> openWindow(const host::HostOptions& options, std::string& error);

} // namespace gui
