// The file chooser of the screen for a file dialog: its filters, its
// folder and the name it offers; the file chosen gives "@file PATH",
// Cancel and the close box "@file *cancel*".

#include "HostWindows.h"
#include "WindowLayout.h"

namespace gui {

namespace {

// Starts from an empty path and fills it only on accept, so every other response, and a chosen
// file with no local path, ends in the cancel line.
void onResponse(GtkDialog* dialog, int response, gpointer)
{
    GivenOnce* give = GivenOnce::of(GTK_WIDGET(dialog));
    if (!give) return;
    std::string path;
    if (response == GTK_RESPONSE_ACCEPT) {
        // The chooser hands over a reference to the file and g_file_get_path a newly allocated
        // string, so both are released here.
        if (GFile* file = gtk_file_chooser_get_file(GTK_FILE_CHOOSER(dialog))) {
            if (char* p = g_file_get_path(file)) {
                path = p;
                g_free(p);
            }
            g_object_unref(file);
        }
    }
    (*give)(path.empty() ? "@file *cancel*" : "@file " + path);
}

// "*.csv;*.txt" as the patterns of a filter.
void addPatterns(GtkFileFilter* filter, const std::string& patterns)
{
    // For "*.csv;*.txt", 11 characters long, the pieces are 0 to 5 and 6 to 11; then at becomes 12
    // and the loop ends. Empty pieces, as from ";;" or a trailing semicolon, add no pattern.
    std::size_t at = 0;
    while (at <= patterns.size()) {
        std::size_t end = patterns.find(';', at);
        if (end == std::string::npos) end = patterns.size();
        if (end > at) gtk_file_filter_add_pattern(filter, patterns.substr(at, end - at).c_str());
        at = end + 1;
    }
}

} // namespace

GtkWindow* openFileChooser(GtkWindow* owner, const ui::HostWindow& chooser, LineGiver give)
{
    const std::string title = !chooser.caption.empty() ? chooser.caption : chooser.opening ? "Open" : "Save As";
    GtkWidget* dialog = gtk_file_chooser_dialog_new(title.c_str(), owner,
        chooser.opening ? GTK_FILE_CHOOSER_ACTION_OPEN : GTK_FILE_CHOOSER_ACTION_SAVE, "_Cancel", GTK_RESPONSE_CANCEL,
        chooser.opening ? "_Open" : "_Save", GTK_RESPONSE_ACCEPT, nullptr);
    // Attached before the response signal is connected, since onResponse looks it up on the dialog
    // and gives no line without it.
    GivenOnce::attach(dialog, std::move(give));
    gtk_window_set_modal(GTK_WINDOW(dialog), TRUE);
    for (const auto& [description, patterns] : chooser.filters) {
        GtkFileFilter* filter = gtk_file_filter_new();
        gtk_file_filter_set_name(filter, description.c_str());
        addPatterns(filter, patterns);
        gtk_file_chooser_add_filter(GTK_FILE_CHOOSER(dialog), filter);
        // The chooser keeps its own reference to the filter, so this one is dropped.
        g_object_unref(filter);
    }
    if (!chooser.folder.empty()) {
        GFile* folder = g_file_new_for_path(chooser.folder.c_str());
        // The null error argument means a folder that can't be set goes unreported, and the dialog
        // still opens.
        gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(dialog), folder, nullptr);
        g_object_unref(folder);
    }
    // GTK takes a suggested name only in save mode, so an opening dialog ignores chooser.name.
    if (!chooser.opening && !chooser.name.empty()) gtk_file_chooser_set_current_name(GTK_FILE_CHOOSER(dialog), chooser.name.c_str());
    g_signal_connect(dialog, "response", G_CALLBACK(onResponse), nullptr);
    trackLayout(GTK_WINDOW(dialog));
    gtk_window_present(GTK_WINDOW(dialog));
    return GTK_WINDOW(dialog);
}

} // namespace gui
