#pragma once

// The command line under the view: the transcript of the session (the last
// lines visible, selectable and copyable) and the prompt line, an entry
// with the prompt before it, history (Up, Down) and completion (Tab). A
// finished line goes to `onLine`.

#include <gtk/gtk.h>

#include <functional>
#include <string>
#include <vector>

namespace gui {

class CommandLine {
public:
    using LineHandler = std::function<void(const std::string& line)>;

    CommandLine();
    GtkWidget* widget() const { return box_; }
    GtkWidget* entry() const { return entry_; }
    void setLineHandler(LineHandler handler) { onLine_ = std::move(handler); }

    void showPrompt(const std::string& prompt, bool atCommandPrompt);
    // Brings the transcript up to what the session has written; the open
    // line is shown as the prompt, not here.
    void syncTranscript();
    void focus();
    bool hasFocus() const;
    // Empties the entry; true when there was text to drop.
    bool clearEntry();
    // The key (a character typed while the pointer is in the view) goes to
    // the entry.
    void forwardKey(GtkEventControllerKey* controller);

private:
    static void onActivate(GtkEntry* entry, gpointer self);
    static gboolean onEntryKey(GtkEventControllerKey* controller, guint key, guint code, GdkModifierType state, gpointer self);
    void finishLine();
    void recall(int step);
    void complete();
    void append(const std::string& text);
    void scrollToEnd();

    GtkWidget* box_ = nullptr;
    bool scrollPending_ = false;
    GtkWidget* transcriptView_ = nullptr;
    GtkWidget* scroller_ = nullptr;
    GtkWidget* promptLabel_ = nullptr;
    GtkWidget* entry_ = nullptr;
    LineHandler onLine_;
    std::string prompt_;
    bool atCommandPrompt_ = false;
    std::size_t shown_ = 0; // bytes of the transcript shown
    std::vector<std::string> history_;
    std::size_t historyAt_ = 0;
};

} // namespace gui
