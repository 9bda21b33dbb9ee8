#include "MainWindow.h"

#include "SaveQuestion.h"
#include "ViewState.h"

#include "host/DrawingFiles.h"
#include "zrx/MenuGroups.h"

#include <filesystem>

namespace gui {

MainWindow::MainWindow(int viewWidth, int viewHeight)
{
    window_ = GTK_WINDOW(gtk_window_new());
    if (viewWidth > 0 && viewHeight > 0) gtk_widget_set_size_request(view_.widget(), viewWidth, viewHeight);
    else gtk_window_set_default_size(window_, 1000, 760);
    GtkWidget* box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
    GMenu* none = g_menu_new();
    menuBar_ = gtk_popover_menu_bar_new_from_model(G_MENU_MODEL(none));
    g_object_unref(none);
    gtk_widget_set_visible(menuBar_, FALSE);
    gtk_box_append(GTK_BOX(box), menuBar_);
    gtk_box_append(GTK_BOX(box), view_.widget());
    status_ = gtk_label_new("");
    gtk_label_set_xalign(GTK_LABEL(status_), 0.0f);
    gtk_widget_add_css_class(status_, "monospace");
    gtk_box_append(GTK_BOX(box), status_);
    gtk_box_append(GTK_BOX(box), commandLine_.widget());
    gtk_window_set_child(window_, box);

    GSimpleActionGroup* actions = g_simple_action_group_new();
    GSimpleAction* item = g_simple_action_new("menu-item", G_VARIANT_TYPE_STRING);
    g_signal_connect(item, "activate", G_CALLBACK(&MainWindow::onMenuItem), this);
    g_action_map_add_action(G_ACTION_MAP(actions), G_ACTION(item));
    g_object_unref(item);
    gtk_widget_insert_action_group(GTK_WIDGET(window_), "win", G_ACTION_GROUP(actions));
    g_object_unref(actions);

    g_signal_connect(window_, "close-request", G_CALLBACK(&MainWindow::onCloseRequest), this);
    GtkEventController* keys = gtk_event_controller_key_new();
    gtk_event_controller_set_propagation_phase(keys, GTK_PHASE_CAPTURE);
    g_signal_connect(keys, "key-pressed", G_CALLBACK(&MainWindow::onKey), this);
    gtk_widget_add_controller(GTK_WIDGET(window_), keys);

    commandLine_.setLineHandler([this](const std::string& line) {
        // Enter at an empty command prompt repeats the last command.
        if (line.empty() && atCommandPrompt_ && !lastCommand_.empty()) return giveText(lastCommand_);
        if (atCommandPrompt_ && !line.empty()) lastCommand_ = line;
        giveText(line);
    });
    view_.setAnswerHandler([this](const std::string& line) { giveText(line); });
    view_.setStatusHandler([this](const std::string& text) { showStatus(text); });
    updateTitle();
    gtk_window_present(window_);
    commandLine_.focus();
}

MainWindow::~MainWindow()
{
    gtk_window_destroy(window_);
    // The window goes at once, not at the next turn of a loop that may not come.
    while (g_main_context_pending(nullptr)) g_main_context_iteration(nullptr, FALSE);
}

void MainWindow::beginPrompt(const std::string& prompt, bool atCommandPrompt, const ui::PromptExpectation& expected)
{
    atCommandPrompt_ = atCommandPrompt;
    prompt_ = prompt;
    commandLine_.syncTranscript();
    commandLine_.showPrompt(prompt, atCommandPrompt);
    updateTitle();
    updateMenus();
    ViewState::instance().promptBegan(prompt, expected, atCommandPrompt);
    view_.beginPrompt(expected, atCommandPrompt);
    commandLine_.focus();
}

ui::LineSource::Line MainWindow::takeLine()
{
    using Line = ui::LineSource::Line;
    if (closing_) {
        // The window asked about unsaved changes when it was closed; the
        // host's own question at the end of the session gets that answer.
        if (prompt_.find("Save changes to ") != std::string::npos && prompt_.find("[Yes/No/Cancel]") != std::string::npos)
            return {Line::Text, "No"};
        return {atCommandPrompt_ ? Line::End : Line::Cancel, {}};
    }
    if (lines_.empty()) {
        // A menu item's command waits until the command running is cancelled.
        if (!atCommandPrompt_) return {Line::Cancel, {}};
        std::string text = std::move(macroLines_.front());
        macroLines_.pop_front();
        return {Line::Text, text};
    }
    Line line = std::move(lines_.front());
    lines_.pop_front();
    return line;
}

void MainWindow::give(ui::LineSource::Line line)
{
    lines_.push_back(std::move(line));
}

void MainWindow::cancel()
{
    commandLine_.clearEntry();
    give({ui::LineSource::Line::Cancel, {}});
}

void MainWindow::showStatus(const std::string& text)
{
    if (!text.empty()) coordinates_ = text;
    const std::string osnap = view_.runningSnaps() ? "OSNAP on" : "OSNAP off";
    gtk_label_set_text(GTK_LABEL(status_), (coordinates_ + "    SNAP off  ORTHO off  " + osnap + " (F3)").c_str());
}

void MainWindow::updateTitle()
{
    std::string name = host::DrawingFiles::instance().name();
    if (name != "the new drawing") name = std::filesystem::path(name).filename().string();
    else name = "new drawing";
    gtk_window_set_title(window_, ("cadhost - " + name).c_str());
}

gboolean MainWindow::onKey(GtkEventControllerKey* controller, guint key, guint, GdkModifierType state, gpointer data)
{
    auto* self = static_cast<MainWindow*>(data);
    // Ctrl+Z and Ctrl+Y are U and REDO, run as a menu item runs its
    // command: what runs is cancelled first.
    if ((state & GDK_CONTROL_MASK) != 0) {
        if (key == GDK_KEY_z || key == GDK_KEY_Z) {
            self->runMacro("U");
            return TRUE;
        }
        if (key == GDK_KEY_y || key == GDK_KEY_Y) {
            self->runMacro("REDO");
            return TRUE;
        }
    }
    if (key == GDK_KEY_F3) {
        self->view_.toggleRunningSnaps();
        self->showStatus("");
        return TRUE;
    }
    if (key == GDK_KEY_Escape && self->view_.menuOpen()) return FALSE;
    if (key == GDK_KEY_Escape) {
        // Escape first drops a selection window begun by a click.
        if (!self->view_.dropPendingCorner()) self->cancel();
        return TRUE;
    }
    // Typing with the pointer over the view (or the transcript) goes to the prompt line.
    const gunichar c = gdk_keyval_to_unicode(key);
    if (c != 0 && g_unichar_isprint(c) && !self->commandLine_.hasFocus()) {
        self->commandLine_.forwardKey(controller);
        return TRUE;
    }
    return FALSE;
}

gboolean MainWindow::onCloseRequest(GtkWindow*, gpointer data)
{
    auto* self = static_cast<MainWindow*>(data);
    if (!self->closing_ && self->mayClose()) self->closing_ = true;
    // The window stays until the session has ended.
    return TRUE;
}

// Closing with unsaved changes asks whether to save them first.
bool MainWindow::mayClose()
{
    std::optional<std::string> unsaved = host::DrawingFiles::instance().unsavedDrawing();
    if (!unsaved) return true;
    return askToSave(window_, *unsaved);
}

} // namespace gui
