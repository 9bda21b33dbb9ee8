/*
 * Asks whether to save before closing and returns only once the user has decided. askToSave shows
 * the question, chooseFile asks for a path when the drawing has none, and both wait in answerOf,
 * which runs the default main context. Other widgets' handlers and timers can therefore run while
 * askToSave is still on the stack.
 */
#include "SaveQuestion.h"

#include "host/DrawingFiles.h"

#include <optional>

namespace gui {

namespace {

// Runs the dialog in a loop of its own and gives its response.
int answerOf(GtkDialog* dialog)
{
    // Optional rather than a plain int, so that no response number has to stand for "still
    // waiting".
    struct Wait {
        std::optional<int> response;
    } wait;
    g_signal_connect(dialog, "response", G_CALLBACK(+[](GtkDialog*, int response, gpointer data) {
                         static_cast<Wait*>(data)->response = response;
                     }),
                     &wait);
    gtk_window_present(GTK_WINDOW(dialog));
    while (!wait.response) g_main_context_iteration(nullptr, TRUE);
    gtk_window_destroy(GTK_WINDOW(dialog));
    return *wait.response;
}

std::optional<std::string> chooseFile(GtkWindow* parent)
{
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    GtkWidget* chooser = gtk_file_chooser_dialog_new("Save Drawing As", parent, GTK_FILE_CHOOSER_ACTION_SAVE, "_Cancel",
                                                     GTK_RESPONSE_CANCEL, "_Save", GTK_RESPONSE_ACCEPT, nullptr);
    gtk_window_set_modal(GTK_WINDOW(chooser), TRUE);
    gtk_file_chooser_set_current_name(GTK_FILE_CHOOSER(chooser), "Drawing1.dxf");
    const int response = answerOf(GTK_DIALOG(chooser));
    std::optional<std::string> path;
    if (response == GTK_RESPONSE_ACCEPT) {
        if (GFile* file = gtk_file_chooser_get_file(GTK_FILE_CHOOSER(chooser))) {
            // A file with no local path gives null here, and the result stays empty.
            if (char* p = g_file_get_path(file)) {
                path = p;
                g_free(p);
            }
            g_object_unref(file);
        }
    }
    G_GNUC_END_IGNORE_DEPRECATIONS
    return path;
}

} // namespace

bool askToSave(GtkWindow* parent, const std::string& drawingName)
{
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    GtkWidget* question = gtk_message_dialog_new(parent, GTK_DIALOG_MODAL, GTK_MESSAGE_QUESTION, GTK_BUTTONS_NONE,
                                                 "Save changes to %s?", drawingName.c_str());
    gtk_dialog_add_buttons(GTK_DIALOG(question), "_Yes", GTK_RESPONSE_YES, "_No", GTK_RESPONSE_NO, "_Cancel",
                           GTK_RESPONSE_CANCEL, nullptr);
    gtk_dialog_set_default_response(GTK_DIALOG(question), GTK_RESPONSE_YES);
    gtk_window_set_title(GTK_WINDOW(question), "cadhost");
    G_GNUC_END_IGNORE_DEPRECATIONS
    const int response = answerOf(GTK_DIALOG(question));
    if (response == GTK_RESPONSE_NO) return true;
    // Cancel lands here, and so does closing the dialog, which GTK reports as
    // GTK_RESPONSE_DELETE_EVENT.
    if (response != GTK_RESPONSE_YES) return false;
    std::optional<std::string> path = drawingName;
    // This exact text marks a drawing without a file; any other name is itself the path to save
    // to.
    if (drawingName == "the new drawing") path = chooseFile(parent);
    // With no path, save isn't called and the answer is false.
    return path && host::DrawingFiles::instance().save(*path);
}

} // namespace gui
