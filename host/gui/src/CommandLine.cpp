#include "CommandLine.h"

#include "terminal/Completions.h"

#include "ui/CaselessText.h"
#include "ui/Transcript.h"

#include <algorithm>

namespace gui {

namespace {

// The transcript keeps this many lines on the screen; older ones scroll away
// for good, so that a long session costs no more.
constexpr int kTranscriptLines = 3000;
// The mark the transcript scrolls to: its end.
constexpr const char* kEndMark = "transcript-end";

std::string commonPrefix(const std::vector<std::string>& words)
{
    std::string prefix = words.empty() ? std::string() : words.front();
    for (const std::string& word : words) {
        std::size_t n = 0;
        while (n < prefix.size() && n < word.size() && ui::upperCase(prefix.substr(n, 1)) == ui::upperCase(word.substr(n, 1))) ++n;
        prefix.resize(n);
    }
    return prefix;
}

// GTK shows UTF-8 only; a byte that is not is shown as "?".
std::string validUtf8(const std::string& text)
{
    if (g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) return text;
    gchar* fixed = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
    std::string result(fixed);
    g_free(fixed);
    return result;
}

} // namespace

CommandLine::CommandLine()
{
    box_ = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
    transcriptView_ = gtk_text_view_new();
    gtk_text_view_set_editable(GTK_TEXT_VIEW(transcriptView_), FALSE);
    gtk_text_view_set_cursor_visible(GTK_TEXT_VIEW(transcriptView_), FALSE);
    gtk_text_view_set_monospace(GTK_TEXT_VIEW(transcriptView_), TRUE);
    gtk_text_view_set_wrap_mode(GTK_TEXT_VIEW(transcriptView_), GTK_WRAP_WORD_CHAR);
    scroller_ = gtk_scrolled_window_new();
    gtk_scrolled_window_set_child(GTK_SCROLLED_WINDOW(scroller_), transcriptView_);
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scroller_), GTK_POLICY_AUTOMATIC, GTK_POLICY_ALWAYS);
    gtk_widget_set_size_request(scroller_, -1, 120);
    gtk_box_append(GTK_BOX(box_), scroller_);

    GtkWidget* line = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 4);
    promptLabel_ = gtk_label_new("");
    gtk_widget_add_css_class(promptLabel_, "monospace");
    entry_ = gtk_entry_new();
    gtk_widget_set_hexpand(entry_, TRUE);
    gtk_box_append(GTK_BOX(line), promptLabel_);
    gtk_box_append(GTK_BOX(line), entry_);
    gtk_box_append(GTK_BOX(box_), line);

    g_signal_connect(entry_, "activate", G_CALLBACK(&CommandLine::onActivate), this);
    GtkEventController* keys = gtk_event_controller_key_new();
    gtk_event_controller_set_propagation_phase(keys, GTK_PHASE_CAPTURE);
    g_signal_connect(keys, "key-pressed", G_CALLBACK(&CommandLine::onEntryKey), this);
    gtk_widget_add_controller(entry_, keys);
}

void CommandLine::showPrompt(const std::string& prompt, bool atCommandPrompt)
{
    prompt_ = prompt;
    atCommandPrompt_ = atCommandPrompt;
    // The prompt may bring its own line breaks ("\nPick point: "): the
    // label shows its last line.
    std::string shown = prompt;
    while (!shown.empty() && shown.back() == '\n') shown.pop_back();
    if (auto br = shown.rfind('\n'); br != std::string::npos) shown.erase(0, br + 1);
    gtk_label_set_text(GTK_LABEL(promptLabel_), validUtf8(shown).c_str());
    historyAt_ = history_.size();
}

void CommandLine::append(const std::string& text)
{
    GtkTextBuffer* buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(transcriptView_));
    GtkTextIter end;
    gtk_text_buffer_get_end_iter(buffer, &end);
    gtk_text_buffer_insert(buffer, &end, validUtf8(text).c_str(), -1);
    const int excess = gtk_text_buffer_get_line_count(buffer) - kTranscriptLines;
    if (excess > 0) {
        GtkTextIter start, cut;
        gtk_text_buffer_get_start_iter(buffer, &start);
        gtk_text_buffer_get_iter_at_line(buffer, &cut, excess);
        gtk_text_buffer_delete(buffer, &start, &cut);
    }
    // The view scrolls to a mark only once it has laid out the new lines,
    // which may be after this returns; so the mark stays, at the end, where
    // text inserted later pushes it (a mark deleted at once would take the
    // waiting scroll with it, and a long script's last lines stayed hidden).
    GtkTextMark* mark = gtk_text_buffer_get_mark(buffer, kEndMark);
    gtk_text_buffer_get_end_iter(buffer, &end);
    if (mark == nullptr) gtk_text_buffer_create_mark(buffer, kEndMark, &end, FALSE);
    else gtk_text_buffer_move_mark(buffer, mark, &end);
    scrollToEnd();
}

void CommandLine::scrollToEnd()
{
    GtkTextBuffer* buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(transcriptView_));
    if (GtkTextMark* mark = gtk_text_buffer_get_mark(buffer, kEndMark))
        gtk_text_view_scroll_to_mark(GTK_TEXT_VIEW(transcriptView_), mark, 0.0, FALSE, 0.0, 1.0);
    // The view lays out many new lines a part at a time, when the loop is
    // idle; once it has, the end is where the scroll must go again.
    if (scrollPending_) return;
    scrollPending_ = true;
    g_idle_add_full(G_PRIORITY_LOW, [](gpointer self) -> gboolean {
        auto* line = static_cast<CommandLine*>(self);
        line->scrollPending_ = false;
        GtkTextBuffer* buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(line->transcriptView_));
        if (GtkTextMark* mark = gtk_text_buffer_get_mark(buffer, kEndMark))
            gtk_text_view_scroll_to_mark(GTK_TEXT_VIEW(line->transcriptView_), mark, 0.0, FALSE, 0.0, 1.0);
        return G_SOURCE_REMOVE;
    }, this, nullptr);
}

void CommandLine::syncTranscript()
{
    const std::string& kept = ui::Transcript::instance().text();
    if (kept.size() < shown_) shown_ = 0; // the transcript was cleared
    const std::size_t lineEnd = kept.rfind('\n');
    if (lineEnd == std::string::npos || lineEnd + 1 <= shown_) {
        // A script run before the window was first shown scrolled a view
        // that had no size yet; the prompt shows the last lines again.
        scrollToEnd();
        return;
    }
    append(kept.substr(shown_, lineEnd + 1 - shown_));
    shown_ = lineEnd + 1;
}

void CommandLine::focus() { gtk_widget_grab_focus(entry_); }

bool CommandLine::clearEntry()
{
    const bool had = gtk_entry_buffer_get_length(gtk_entry_get_buffer(GTK_ENTRY(entry_))) > 0;
    gtk_editable_set_text(GTK_EDITABLE(entry_), "");
    return had;
}

// The entry's text is edited by a child of its own, which has the focus.
bool CommandLine::hasFocus() const
{
    GtkRoot* root = gtk_widget_get_root(entry_);
    GtkWidget* focus = root != nullptr ? gtk_root_get_focus(root) : nullptr;
    return focus != nullptr && (focus == entry_ || gtk_widget_is_ancestor(focus, entry_));
}

void CommandLine::forwardKey(GtkEventControllerKey* controller)
{
    gtk_widget_grab_focus(entry_);
    gtk_editable_set_position(GTK_EDITABLE(entry_), -1);
    GtkEditable* text = gtk_editable_get_delegate(GTK_EDITABLE(entry_));
    gtk_event_controller_key_forward(controller, text != nullptr ? GTK_WIDGET(text) : entry_);
}

void CommandLine::onActivate(GtkEntry*, gpointer self) { static_cast<CommandLine*>(self)->finishLine(); }

void CommandLine::finishLine()
{
    std::string text = gtk_editable_get_text(GTK_EDITABLE(entry_));
    gtk_editable_set_text(GTK_EDITABLE(entry_), "");
    if (!text.empty() && (history_.empty() || history_.back() != text)) history_.push_back(text);
    historyAt_ = history_.size();
    if (onLine_) onLine_(text);
}

void CommandLine::recall(int step)
{
    if (history_.empty()) return;
    if (step < 0 && historyAt_ > 0) --historyAt_;
    if (step > 0 && historyAt_ < history_.size()) ++historyAt_;
    gtk_editable_set_text(GTK_EDITABLE(entry_), historyAt_ < history_.size() ? history_[historyAt_].c_str() : "");
    gtk_editable_set_position(GTK_EDITABLE(entry_), -1);
}

void CommandLine::complete()
{
    std::string text = gtk_editable_get_text(GTK_EDITABLE(entry_));
    const std::size_t start = text.find_last_of(" \t") == std::string::npos ? 0 : text.find_last_of(" \t") + 1;
    const std::string word = text.substr(start);
    std::vector<std::string> fitting;
    for (const std::string& candidate : host::completions(prompt_, atCommandPrompt_))
        if (candidate.size() >= word.size() && ui::sameNoCase(candidate.substr(0, word.size()), word)) fitting.push_back(candidate);
    if (fitting.empty()) {
        gtk_widget_error_bell(entry_);
        return;
    }
    const std::string prefix = commonPrefix(fitting);
    if (prefix.size() > word.size() || fitting.size() == 1) {
        gtk_editable_set_text(GTK_EDITABLE(entry_), (text.substr(0, start) + prefix).c_str());
        gtk_editable_set_position(GTK_EDITABLE(entry_), -1);
        return;
    }
    std::string list;
    for (const std::string& candidate : fitting) list += candidate + "  ";
    append(list + "\n");
}

gboolean CommandLine::onEntryKey(GtkEventControllerKey*, guint key, guint, GdkModifierType, gpointer data)
{
    auto* self = static_cast<CommandLine*>(data);
    switch (key) {
    case GDK_KEY_Up: self->recall(-1); return TRUE;
    case GDK_KEY_Down: self->recall(+1); return TRUE;
    case GDK_KEY_Tab: self->complete(); return TRUE;
    case GDK_KEY_space:
        // At the command prompt a blank ends the command's name, as Enter does.
        if (!self->atCommandPrompt_) return FALSE;
        self->finishLine();
        return TRUE;
    default: return FALSE;
    }
}

} // namespace gui
