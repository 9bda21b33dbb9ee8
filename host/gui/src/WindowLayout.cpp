/*
 * Writes where the buttons and other parts of the open windows lie to a text file, named by
 * CADHOST_GUI_STATE with ".windows" added. trackLayout registers a window with the one Layout,
 * which follows its map and unmap signals and listens to its frame clock while it is mapped. After
 * a painted frame, write describes the mapped windows afresh and replaces the file only if the
 * text has changed. Each Tracked record belongs to the Layout and lives until the weak reference
 * reports its window gone.
 */
#include "WindowLayout.h"

#include "ui/FileReplacement.h"

#include <gdk/x11/gdkx.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>

namespace gui {

namespace {

// The clock is set only while the window is mapped and connected, and holds a reference; the
// handler id in painted means something only together with it.
struct Tracked {
    GtkWindow* window;
    PartsOf parts;
    GdkFrameClock* clock = nullptr;
    gulong painted = 0;
};

class Layout {
public:
    static Layout& instance()
    {
        static Layout layout;
        return layout;
    }
    bool wanted() const { return path_.has_value(); }
    void add(GtkWindow* window, PartsOf parts);
    void write();
    // Windows the toolkit opens on its own (the file chooser's question
    // whether to replace a file) are tracked too, by their labelled buttons.
    void followToplevels();
    // The window's record, when it is tracked.
    Tracked* tracked(GtkWindow* window) const;
    bool tracks(GtkWindow* window) const { return tracked(window) != nullptr; }

private:
    Layout()
    {
        if (const char* path = std::getenv("CADHOST_GUI_STATE"); path != nullptr && *path != '\0')
            path_ = std::string(path) + ".windows";
    }
    static void onMap(GtkWidget* widget, gpointer tracked);
    static void onUnmap(GtkWidget* widget, gpointer tracked);
    static void onGone(gpointer tracked, GObject* window);
    static void onToplevels(GListModel* toplevels, guint position, guint removed, guint added, gpointer);
    void describe(const Tracked& tracked, std::ostringstream& out) const;

    std::optional<std::string> path_;
    bool following_ = false;
    // Pointers rather than values, because the signal handlers keep each record's address and the
    // vector may move its elements as it grows.
    std::vector<Tracked*> windows_;
    long layouts_ = 0;
    // The text last written, without its "layout N" line: that number rises with each write and
    // would make every comparison differ.
    std::string last_;
};

// The label without its mnemonic's underline ("_Open" is "Open").
std::string plainLabel(const char* label)
{
    std::string text;
    // Of a doubled underline the first is kept and the second dropped, unless another follows it:
    // "a__b" gives "a_b".
    for (const char* c = label; *c; ++c)
        if (*c != '_' || c[1] == '_') text += *c;
    return text;
}

// Walks the widget tree depth first and adds a part for each mapped button with a label. The part
// covers the button in the button's own coordinates, hence the 0, 0; describe converts it to the
// window's. An unmapped child is skipped with all below it.
void labelledButtons(GtkWidget* widget, std::vector<std::pair<GtkWidget*, LayoutPart>>& parts)
{
    for (GtkWidget* child = gtk_widget_get_first_child(widget); child; child = gtk_widget_get_next_sibling(child)) {
        if (!gtk_widget_get_mapped(child)) continue;
        if (GTK_IS_BUTTON(child)) {
            if (const char* label = gtk_button_get_label(GTK_BUTTON(child)); label && *label)
                parts.push_back({child, LayoutPart{"button " + plainLabel(label), 0, 0,
                                                   static_cast<double>(gtk_widget_get_width(child)),
                                                   static_cast<double>(gtk_widget_get_height(child))}});
        }
        labelledButtons(child, parts);
    }
}

// Does not look for an existing record, so callers check first; a second one would list the window
// twice.
void Layout::add(GtkWindow* window, PartsOf parts)
{
    auto* tracked = new Tracked{window, std::move(parts)};
    windows_.push_back(tracked);
    g_signal_connect(window, "map", G_CALLBACK(&Layout::onMap), tracked);
    g_signal_connect(window, "unmap", G_CALLBACK(&Layout::onUnmap), tracked);
    g_object_weak_ref(G_OBJECT(window), &Layout::onGone, tracked);
    // The window may already be showing, as when onToplevels adds it from its map signal; the
    // handler just connected would miss that showing.
    if (gtk_widget_get_mapped(GTK_WIDGET(window))) onMap(GTK_WIDGET(window), tracked);
}

Tracked* Layout::tracked(GtkWindow* window) const
{
    auto at = std::find_if(windows_.begin(), windows_.end(), [window](const Tracked* t) { return t->window == window; });
    return at == windows_.end() ? nullptr : *at;
}

void Layout::followToplevels()
{
    if (following_) return;
    following_ = true;
    GListModel* toplevels = gtk_window_get_toplevels();
    g_signal_connect(toplevels, "items-changed", G_CALLBACK(&Layout::onToplevels), nullptr);
}

// A toplevel is taken when it shows, over another window, and nobody has
// tracked it with its own parts by then.
void Layout::onToplevels(GListModel* toplevels, guint position, guint, guint added, gpointer)
{
    for (guint i = position; i < position + added; ++i) {
        auto* window = static_cast<GtkWindow*>(g_list_model_get_item(toplevels, i));
        if (!window) continue;
        // The check waits for the map signal because a window joins the list when it is created,
        // before a transient parent can be set. The handler runs at each showing, and tracks stops
        // a second record.
        g_signal_connect(window, "map", G_CALLBACK(+[](GtkWidget* widget, gpointer) {
                             auto* shown = GTK_WINDOW(widget);
                             Layout& layout = instance();
                             if (gtk_window_get_transient_for(shown) && !layout.tracks(shown)) layout.add(shown, {});
                         }),
                         nullptr);
        // g_list_model_get_item gave a reference of its own; the signal connection doesn't need
        // it.
        g_object_unref(window);
    }
}

// Every frame the window paints rewrites the file: what it painted is
// where its parts now lie.
void Layout::onMap(GtkWidget* widget, gpointer data)
{
    auto* tracked = static_cast<Tracked*>(data);
    if (tracked->clock) return;
    GdkSurface* surface = gtk_native_get_surface(GTK_NATIVE(widget));
    tracked->clock = surface ? gdk_surface_get_frame_clock(surface) : nullptr;
    if (!tracked->clock) return;
    // The reference keeps the clock alive until onUnmap or onGone has disconnected the handler.
    g_object_ref(tracked->clock);
    tracked->painted = g_signal_connect_swapped(tracked->clock, "after-paint", G_CALLBACK(+[](gpointer) { instance().write(); }), nullptr);
    // Asks for a frame now that the handler is connected, so even a still window gets written.
    gtk_widget_queue_draw(widget);
}

void Layout::onUnmap(GtkWidget*, gpointer data)
{
    auto* tracked = static_cast<Tracked*>(data);
    if (tracked->clock) {
        g_signal_handler_disconnect(tracked->clock, tracked->painted);
        g_object_unref(tracked->clock);
        tracked->clock = nullptr;
    }
    // Only mapped windows are described, so this takes the hidden one out of the file.
    instance().write();
}

void Layout::onGone(gpointer data, GObject*)
{
    auto* tracked = static_cast<Tracked*>(data);
    Layout& layout = instance();
    // The record must leave the list before write runs, or write would query a window that is
    // being disposed of.
    std::erase(layout.windows_, tracked);
    if (tracked->clock) {
        g_signal_handler_disconnect(tracked->clock, tracked->painted);
        g_object_unref(tracked->clock);
    }
    delete tracked;
    layout.write();
}

void Layout::describe(const Tracked& tracked, std::ostringstream& out) const
{
    GtkWidget* window = GTK_WIDGET(tracked.window);
    GdkSurface* surface = gtk_native_get_surface(GTK_NATIVE(window));
    const unsigned long xid = surface && GDK_IS_X11_SURFACE(surface) ? gdk_x11_surface_get_xid(surface) : 0;
    const char* title = gtk_window_get_title(tracked.window);
    out << "window " << xid << " " << (title ? title : "") << "\n";
    std::vector<std::pair<GtkWidget*, LayoutPart>> parts;
    labelledButtons(window, parts);
    // Windows taken by onToplevels come with an empty function, and only their buttons are listed.
    if (tracked.parts) tracked.parts(parts);
    // The widgets' coordinates in the X window: through the window's
    // widgets, then the margin its surface has around them.
    double sx = 0.0, sy = 0.0;
    gtk_native_get_surface_transform(GTK_NATIVE(window), &sx, &sy);
    for (const auto& [widget, part] : parts) {
        // A window's first frame may come before its widgets have their
        // size; a part is listed once it has one, where a click reaches it.
        if (part.width < 1 || part.height < 1) continue;
        graphene_point_t at{}, from = GRAPHENE_POINT_INIT(static_cast<float>(part.x), static_cast<float>(part.y));
        // Fails when the two widgets share no ancestor; such a part is left out.
        if (!gtk_widget_compute_point(widget, window, &from, &at)) continue;
        char line[96];
        std::snprintf(line, sizeof line, "%d %d %d %d ", static_cast<int>(at.x + sx), static_cast<int>(at.y + sy),
                      static_cast<int>(part.width), static_cast<int>(part.height));
        // The first word of the name goes ahead of the numbers and the rest after them: "button
        // Save As" at 40, 300 sized 80 by 34 gives "button 40 300 80 34 Save As". A name needs a
        // space, since substr throws when it starts past the end.
        const std::string kind = part.name.substr(0, part.name.find(' '));
        out << kind << " " << line << part.name.substr(kind.size() + 1) << "\n";
    }
}

void Layout::write()
{
    if (!path_) return;
    std::ostringstream out;
    for (const Tracked* tracked : windows_)
        if (gtk_widget_get_mapped(GTK_WIDGET(tracked->window))) describe(*tracked, out);
    // A frame that moved nothing (a caret blinking) leaves the file be.
    if (out.str() == last_) return;
    last_ = out.str();
    try {
        ui::FileReplacement file(*path_);
        file.write("layout " + std::to_string(++layouts_) + "\n" + last_);
        file.commit();
    } catch (const ui::FileWriteError& e) {
        std::fprintf(stderr, "cadhost: %s\n", e.what());
        // Without a path later calls return at once, so a failure is reported a single time.
        path_.reset();
    }
}

} // namespace

void trackLayout(GtkWindow* window, PartsOf parts)
{
    Layout& layout = Layout::instance();
    // With the variable unset or empty no signal is connected and no record made.
    if (!layout.wanted()) return;
    layout.followToplevels();
    // A window already known keeps its record and connections and only gets the new parts.
    if (Tracked* known = layout.tracked(window)) known->parts = std::move(parts);
    else layout.add(window, std::move(parts));
}

} // namespace gui
