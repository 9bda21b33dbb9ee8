/*
 * Turns a host window that asks into a GTK window and carries its answer back as one line. What
 * the parts share hangs on the toplevel as named object data: the GivenOnce and the cancel line,
 * which handlers reach through the widget's root. modalWindow attaches the GivenOnce, and
 * cancelWith then adds the two ways out that use it.
 */
#include "HostWindows.h"

namespace gui {

namespace {

// The cancel line of the window the widget is in, given if it has one.
void giveCancel(GtkWidget* widget)
{
    GtkWidget* top = GTK_WIDGET(gtk_widget_get_root(widget));
    const char* cancel = static_cast<const char*>(g_object_get_data(G_OBJECT(top), "pv-cancel-line"));
    if (GivenOnce* give = GivenOnce::of(widget); give && cancel) (*give)(cancel);
}

} // namespace

GivenOnce* GivenOnce::attach(GtkWidget* widget, LineGiver give)
{
    auto* once = new GivenOnce{std::move(give)};
    // GObject calls the lambda when the data is dropped or replaced, so a second attach on the
    // same widget deletes the first GivenOnce.
    g_object_set_data_full(G_OBJECT(widget), "pv-given-once", once, [](gpointer p) { delete static_cast<GivenOnce*>(p); });
    return once;
}

GivenOnce* GivenOnce::of(GtkWidget* widget)
{
    // A window is its own root, so this works for the window itself and for a button deep inside
    // it.
    GtkWidget* top = GTK_WIDGET(gtk_widget_get_root(widget));
    return static_cast<GivenOnce*>(g_object_get_data(G_OBJECT(top), "pv-given-once"));
}

GtkWindow* modalWindow(GtkWindow* owner, const std::string& caption, LineGiver give, GtkWidget* column, int margin)
{
    GtkWindow* window = GTK_WINDOW(gtk_window_new());
    GivenOnce::attach(GTK_WIDGET(window), std::move(give));
    gtk_window_set_title(window, caption.c_str());
    gtk_window_set_transient_for(window, owner);
    gtk_window_set_modal(window, TRUE);
    gtk_window_set_resizable(window, FALSE);
    for (auto side : {&gtk_widget_set_margin_start, &gtk_widget_set_margin_end, &gtk_widget_set_margin_top, &gtk_widget_set_margin_bottom})
        side(column, margin);
    gtk_window_set_child(window, column);
    return window;
}

void cancelWith(GtkWindow* window, const std::string& line)
{
    // A null value leaves the key unset, so giveCancel finds no line and does nothing.
    g_object_set_data_full(G_OBJECT(window), "pv-cancel-line", line.empty() ? nullptr : g_strdup(line.c_str()), g_free);
    GtkEventController* keys = gtk_event_controller_key_new();
    g_signal_connect(keys, "key-pressed", G_CALLBACK(+[](GtkEventControllerKey* c, guint key, guint, GdkModifierType, gpointer) -> gboolean {
        if (key != GDK_KEY_Escape) return FALSE;
        giveCancel(gtk_event_controller_get_widget(GTK_EVENT_CONTROLLER(c)));
        return TRUE;
    }), nullptr);
    gtk_widget_add_controller(GTK_WIDGET(window), keys);
    g_signal_connect(window, "close-request", G_CALLBACK(+[](GtkWindow* w, gpointer) -> gboolean {
        giveCancel(GTK_WIDGET(w));
        // TRUE keeps GTK from destroying the window by itself; that stays with the caller, after
        // the line is given.
        return TRUE;
    }), nullptr);
}

GtkWindow* openHostWindow(GtkWindow* owner, const ui::HostWindow& asking, LineGiver give)
{
    switch (asking.kind) {
    case ui::HostWindow::Kind::MessageBox: return openMessageBox(owner, asking, std::move(give));
    case ui::HostWindow::Kind::FileChooser: return openFileChooser(owner, asking, std::move(give));
    case ui::HostWindow::Kind::Color: return openColorDialog(owner, asking, std::move(give));
    case ui::HostWindow::Kind::None: break;
    }
    return nullptr;
}

} // namespace gui
