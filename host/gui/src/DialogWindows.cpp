/*
 * Shows each captioned top-level window as a modal GTK window over the owner, and turns the
 * clicks, keys, list picks and close requests made there into text lines for give_. sync() is the
 * hub: it compares shown_ with the handles that exist now, drops the dead ones, opens the new ones
 * and retitles, hides or repaints the rest. Each GTK window and its drawing area carry the
 * dialog's handle as object data, and the static handlers get back to the dialog through
 * dialogOf(), which turns down a handle that no longer exists. A GTK window can outlive its dialog
 * until the next sync(), so callbacks must test the handle before they use it.
 */
#include "DialogWindows.h"

#include "WindowLayout.h"

#include "host/DialogLinesOf.h"
#include "host/DialogPlaces.h"
#include "mfc/MessagePump.h"
#include "win/Painting.h"
#include "win/Windows.h"

#include <vector>

namespace gui {

namespace {

std::string textOf(HWND window)
{
    const int length = ::GetWindowTextLength(window);
    // GetWindowText also writes a terminating zero, so the buffer is one longer than the text and
    // is cut back afterwards: a title of 5 characters uses 6 bytes and comes back as 5.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    ::GetWindowText(window, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

// Visibility is part of the test, so a dialog that hides itself stops being wanted while its entry
// in shown_ stays; sync() then hides the GTK window instead of destroying it.
bool isDialogWindow(HWND window)
{
    return ::IsWindowVisible(window) && (static_cast<DWORD>(::GetWindowLongPtr(window, GWL_STYLE)) & WS_CAPTION) != 0;
}

// The key code of the stand-in keyboard for a key of the toolkit.
UINT virtualKeyOf(guint key)
{
    switch (key) {
    case GDK_KEY_Return:
    case GDK_KEY_KP_Enter: return VK_RETURN;
    case GDK_KEY_Escape: return VK_ESCAPE;
    case GDK_KEY_Tab:
    // GTK reports Shift and Tab as a key of its own; it maps to plain VK_TAB because onKey passes
    // the Shift state separately.
    case GDK_KEY_ISO_Left_Tab: return VK_TAB;
    case GDK_KEY_BackSpace: return VK_BACK;
    case GDK_KEY_Delete: return VK_DELETE;
    case GDK_KEY_Left: return VK_LEFT;
    case GDK_KEY_Right: return VK_RIGHT;
    case GDK_KEY_Up: return VK_UP;
    case GDK_KEY_Down: return VK_DOWN;
    case GDK_KEY_Home: return VK_HOME;
    case GDK_KEY_End: return VK_END;
    case GDK_KEY_F2: return VK_F2;
    // Zero means no special key; onKey then still has the character to offer.
    default: return 0;
    }
}

} // namespace

DialogWindows::~DialogWindows()
{
    // GTK keeps its own hold on top-level windows, so dropping the pointers in the map would leave
    // them on the screen.
    for (auto& [dialog, shown] : shown_) gtk_window_destroy(shown.window);
}

void DialogWindows::sync()
{
    // The dead handles are collected first, since erasing from the map inside the loop over it
    // would invalidate the iterator in use.
    std::vector<HWND> gone;
    for (auto& [dialog, shown] : shown_)
        if (!::IsWindow(dialog)) gone.push_back(dialog);
    for (HWND dialog : gone) {
        gtk_window_destroy(shown_[dialog].window);
        shown_.erase(dialog);
    }
    // Only a closed dialog moves the keyboard; an ordinary sync leaves the focus where it is.
    if (!gone.empty()) takeKeyboard();
    for (HWND dialog : win::topLevelWindows()) {
        auto found = shown_.find(dialog);
        const bool wanted = isDialogWindow(dialog);
        if (found == shown_.end()) {
            // A window is opened only once it is wanted. After that it stays in the map, shown or
            // hidden, until its handle dies.
            if (!wanted) continue;
            found = shown_.emplace(dialog, open(dialog)).first;
        }
        Shown& shown = found->second;
        gtk_window_set_title(shown.window, textOf(dialog).c_str());
        // Hidden for a pick, it comes back where it was.
        gtk_widget_set_visible(GTK_WIDGET(shown.window), wanted);
        if (wanted) gtk_widget_queue_draw(shown.area);
    }
}

// As a window manager gives the keyboard back (and where there is none, as
// under a virtual display).
void DialogWindows::takeKeyboard()
{
    // The newest window shown (handles grow) is the one on top.
    for (auto at = shown_.rbegin(); at != shown_.rend(); ++at)
        if (gtk_widget_get_visible(GTK_WIDGET(at->second.window))) {
            gtk_window_present(at->second.window);
            return;
        }
    gtk_window_present(owner_);
}

DialogWindows::Shown DialogWindows::open(HWND dialog)
{
    Shown shown;
    shown.window = GTK_WINDOW(gtk_window_new());
    gtk_window_set_transient_for(shown.window, owner_);
    gtk_window_set_modal(shown.window, TRUE);
    // The size is read from the dialog just once, below, and a fixed window keeps the painting and
    // the click coordinates one to one with it.
    gtk_window_set_resizable(shown.window, FALSE);
    shown.area = gtk_drawing_area_new();
    RECT r{};
    ::GetWindowRect(dialog, &r);
    gtk_drawing_area_set_content_width(GTK_DRAWING_AREA(shown.area), r.right - r.left);
    gtk_drawing_area_set_content_height(GTK_DRAWING_AREA(shown.area), r.bottom - r.top);
    // The draw function gets the bare handle, not this object, and nothing has to be freed with
    // it; draw() tests the handle each time.
    gtk_drawing_area_set_draw_func(GTK_DRAWING_AREA(shown.area), &DialogWindows::draw, dialog, nullptr);
    gtk_widget_set_focusable(shown.area, TRUE);
    g_object_set_data(G_OBJECT(shown.area), "pv-dialog", dialog);
    // Both widgets carry the handle because the controllers sit on different ones: clicks and
    // scrolling on the area, keys and the close request on the window.
    g_object_set_data(G_OBJECT(shown.window), "pv-dialog", dialog);
    GtkGesture* click = gtk_gesture_click_new();
    gtk_gesture_single_set_button(GTK_GESTURE_SINGLE(click), GDK_BUTTON_PRIMARY);
    g_signal_connect(click, "pressed", G_CALLBACK(&DialogWindows::onPress), this);
    gtk_widget_add_controller(shown.area, GTK_EVENT_CONTROLLER(click));
    GtkEventController* keys = gtk_event_controller_key_new();
    g_signal_connect(keys, "key-pressed", G_CALLBACK(&DialogWindows::onKey), this);
    gtk_widget_add_controller(GTK_WIDGET(shown.window), keys);
    g_signal_connect(shown.window, "close-request", G_CALLBACK(&DialogWindows::onCloseRequest), this);
    addScrolling(shown.area);
    gtk_window_set_child(shown.window, shown.area);
    // The area shows the dialog's client area pixel for pixel.
    GtkWidget* area = shown.area;
    // The callback runs later, after this function's locals are gone, so it captures the widget
    // and the handle by value and checks that the dialog still exists. Places come as edges and
    // leave as position and size: left 10 and right 90 become x 10 and width 80.
    trackLayout(shown.window, [area, dialog](std::vector<std::pair<GtkWidget*, LayoutPart>>& parts) {
        if (!::IsWindow(dialog)) return;
        for (const host::DialogPlace& place : host::placesOf(dialog))
            parts.push_back({area, LayoutPart{place.name, static_cast<double>(place.rect.left), static_cast<double>(place.rect.top),
                                              static_cast<double>(place.rect.right - place.rect.left),
                                              static_cast<double>(place.rect.bottom - place.rect.top)}});
    });
    gtk_window_present(shown.window);
    gtk_widget_grab_focus(shown.area);
    return shown;
}

void DialogWindows::draw(GtkDrawingArea*, cairo_t* cr, int, int, gpointer dialog)
{
    if (::IsWindow(static_cast<HWND>(dialog))) win::paintWindow(static_cast<HWND>(dialog), cr, win::Frame::None);
}

HWND DialogWindows::dialogOf(GtkWidget* widget) const
{
    auto dialog = static_cast<HWND>(g_object_get_data(G_OBJECT(widget), "pv-dialog"));
    return dialog && ::IsWindow(dialog) ? dialog : nullptr;
}

void DialogWindows::onPress(GtkGestureClick* gesture, int, double x, double y, gpointer data)
{
    auto* self = static_cast<DialogWindows*>(data);
    HWND dialog = self->dialogOf(gtk_event_controller_get_widget(GTK_EVENT_CONTROLLER(gesture)));
    if (!dialog) return;
    auto line = host::lineForClick(dialog, POINT{static_cast<LONG>(x), static_cast<LONG>(y)});
    if (!line) return;
    self->give_(*line);
    // windowAt() is given screen coordinates, while the gesture reports the point within the area,
    // so it is converted first.
    POINT screen{static_cast<LONG>(x), static_cast<LONG>(y)};
    ::ClientToScreen(dialog, &screen);
    HWND hit = mfc::windowAt(dialog, screen);
    char name[32] = {};
    ::GetClassName(hit, name, sizeof name);
    // A combo box with no items gets the click's line but no list.
    if (std::string(name) == "ComboBox" && ::SendMessage(hit, CB_GETCOUNT, 0, 0) > 0)
        self->dropDown(gtk_event_controller_get_widget(GTK_EVENT_CONTROLLER(gesture)), hit, x, y);
}

void DialogWindows::dropDown(GtkWidget* area, HWND combo, double x, double y)
{
    GtkWidget* popover = gtk_popover_new();
    GtkWidget* box = gtk_list_box_new();
    const int count = static_cast<int>(::SendMessage(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        std::string text(static_cast<std::size_t>(::SendMessage(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0)) + 1, '\0');
        ::SendMessage(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text.data()));
        GtkWidget* label = gtk_label_new(text.c_str());
        gtk_label_set_xalign(GTK_LABEL(label), 0);
        gtk_list_box_append(GTK_LIST_BOX(box), label);
    }
    // The start of the answer travels with the list box and is freed with it. For control 1005 it
    // is "@select 1005", and picking the row Red makes onPicked give: @select 1005 "Red".
    g_object_set_data_full(G_OBJECT(box), "pv-combo-line", g_strdup(("@select " + std::to_string(::GetDlgCtrlID(combo))).c_str()), g_free);
    g_signal_connect(box, "row-activated", G_CALLBACK(&DialogWindows::onPicked), this);
    // At most ten items high, the rest scrolled, as the system's list is.
    GtkWidget* scrolled = gtk_scrolled_window_new();
    gtk_scrolled_window_set_child(GTK_SCROLLED_WINDOW(scrolled), box);
    gtk_scrolled_window_set_propagate_natural_height(GTK_SCROLLED_WINDOW(scrolled), TRUE);
    gtk_scrolled_window_set_max_content_height(GTK_SCROLLED_WINDOW(scrolled), 10 * 24);
    gtk_popover_set_child(GTK_POPOVER(popover), scrolled);
    gtk_widget_set_parent(popover, area);
    const GdkRectangle at{static_cast<int>(x), static_cast<int>(y), 1, 1};
    gtk_popover_set_pointing_to(GTK_POPOVER(popover), &at);
    gtk_popover_set_position(GTK_POPOVER(popover), GTK_POS_BOTTOM);
    // A popover attached with gtk_widget_set_parent is not removed by closing, so it is detached
    // here; otherwise each drop-down would leave another child on the area.
    g_signal_connect(popover, "closed", G_CALLBACK(+[](GtkPopover* p, gpointer) { gtk_widget_unparent(GTK_WIDGET(p)); }), nullptr);
    gtk_popover_popup(GTK_POPOVER(popover));
}

void DialogWindows::onPicked(GtkListBox* box, GtkListBoxRow* row, gpointer data)
{
    auto* self = static_cast<DialogWindows*>(data);
    const char* line = static_cast<const char*>(g_object_get_data(G_OBJECT(box), "pv-combo-line"));
    GtkWidget* label = gtk_list_box_row_get_child(row);
    if (line && label) self->give_(std::string(line) + " \"" + gtk_label_get_text(GTK_LABEL(label)) + "\"");
    GtkWidget* popover = gtk_widget_get_ancestor(GTK_WIDGET(box), GTK_TYPE_POPOVER);
    // Closing the popover emits "closed", whose handler detaches it from the area, so nothing more
    // is to be done with it here.
    if (popover) gtk_popover_popdown(GTK_POPOVER(popover));
}

gboolean DialogWindows::onKey(GtkEventControllerKey* controller, guint key, guint, GdkModifierType state, gpointer data)
{
    auto* self = static_cast<DialogWindows*>(data);
    if (!self->dialogOf(gtk_event_controller_get_widget(GTK_EVENT_CONTROLLER(controller)))) return FALSE;
    const gunichar c = gdk_keyval_to_unicode(key);
    // Only ASCII characters are passed on; any other, such as é (U+00E9), arrives as zero, leaving
    // just the key code to decide.
    auto line = host::lineForKey(virtualKeyOf(key), c > 0 && c < 0x80 ? static_cast<char>(c) : '\0',
                                 (state & GDK_SHIFT_MASK) != 0, (state & GDK_ALT_MASK) != 0);
    // FALSE lets GTK go on handling a key that has no line; TRUE stops it once a line has been
    // given.
    if (!line) return FALSE;
    self->give_(*line);
    return TRUE;
}

// The close box is the dialog's own: "@close", which the dialog answers
// as it answers its close box.
gboolean DialogWindows::onCloseRequest(GtkWindow* window, gpointer data)
{
    auto* self = static_cast<DialogWindows*>(data);
    if (self->dialogOf(GTK_WIDGET(window))) self->give_("@close");
    // TRUE keeps GTK from destroying the window itself. It goes in sync(), once the dialog's own
    // window is gone, so a dialog that refuses to close stays on the screen.
    return TRUE;
}

} // namespace gui
