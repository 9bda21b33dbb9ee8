#pragma once

// The main window: the drawing view, a status line, the command line (the
// transcript and the prompt line) and the menus of the loaded menu groups.
// Whatever the user does here ends as one line for the prompt now waiting.

#include "CommandLine.h"
#include "DrawingView.h"

#include "ui/LineSource.h"
#include "ui/PromptExpectation.h"

#include <gtk/gtk.h>

#include <deque>
#include <string>

namespace gui {

class MainWindow {
public:
    // A view of that size in pixels; the window's own size when 0.
    MainWindow(int viewWidth, int viewHeight);
    ~MainWindow();
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    GtkWindow* window() const { return window_; }

    // A prompt waits: the window shows it and takes the user's answer.
    void beginPrompt(const std::string& prompt, bool atCommandPrompt, const ui::PromptExpectation& expected);
    bool hasLine() const { return !lines_.empty() || !macroLines_.empty() || closing_; }
    ui::LineSource::Line takeLine();

    // One line from the user (typed, clicked, picked, chosen in a menu).
    void give(ui::LineSource::Line line);
    void giveText(const std::string& text) { give({ui::LineSource::Line::Text, text}); }
    void cancel();
    void showStatus(const std::string& text);

private:
    static gboolean onCloseRequest(GtkWindow* window, gpointer self);
    static gboolean onKey(GtkEventControllerKey* controller, guint key, guint code, GdkModifierType state, gpointer self);
    static void onMenuItem(GSimpleAction* action, GVariant* parameter, gpointer self);
    bool mayClose();
    void updateTitle();
    void updateMenus();
    void runMacro(const std::string& macro);

    GtkWindow* window_ = nullptr;
    GtkWidget* menuBar_ = nullptr;
    GtkWidget* status_ = nullptr;
    DrawingView view_;
    CommandLine commandLine_;
    std::deque<ui::LineSource::Line> lines_;
    // Lines of a menu item waiting for the command prompt: a command that
    // runs is cancelled first, as the item's ^C^C says.
    std::deque<std::string> macroLines_;
    bool atCommandPrompt_ = false;
    std::string prompt_;
    bool closing_ = false;
    std::string menuSignature_;
    std::string lastCommand_;
    std::string coordinates_;
};

} // namespace gui
