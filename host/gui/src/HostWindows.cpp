#include "HostWindows.h"

namespace gui {

GivenOnce* GivenOnce::attach(GtkWidget* widget, LineGiver give)
{
    auto* once = new GivenOnce{std::move(give)};
    g_object_set_data_full(G_OBJECT(widget), "pv-given-once", once, [](gpointer p) { delete static_cast<GivenOnce*>(p); });
    return once;
}

GivenOnce* GivenOnce::of(GtkWidget* widget)
{
    GtkWidget* top = GTK_WIDGET(gtk_widget_get_root(widget));
    return static_cast<GivenOnce*>(g_object_get_data(G_OBJECT(top), "pv-given-once"));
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
