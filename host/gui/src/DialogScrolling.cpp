// The wheel and the scroll bars of the lists and trees in a dialog window:
// a notch of the wheel over one gives "@wheel ID N"; the thumb of its
// scroll bar dragged moves the rows with it and, let go, gives "@scroll ID
// ROW". (A click on an arrow or the track is a click, see onPress.)

#include "DialogWindows.h"

#include <utility>

namespace gui {

namespace {

POINT pointOf(double x, double y) { return POINT{static_cast<LONG>(x), static_cast<LONG>(y)}; }

} // namespace

void DialogWindows::addScrolling(GtkWidget* area)
{
    GtkEventController* wheel =
        gtk_event_controller_scroll_new(static_cast<GtkEventControllerScrollFlags>(GTK_EVENT_CONTROLLER_SCROLL_VERTICAL |
                                                                                    GTK_EVENT_CONTROLLER_SCROLL_DISCRETE));
    g_signal_connect(wheel, "scroll", G_CALLBACK(&DialogWindows::onWheel), this);
    gtk_widget_add_controller(area, wheel);
    GtkEventController* motion = gtk_event_controller_motion_new();
    g_signal_connect(motion, "enter", G_CALLBACK(&DialogWindows::onPointer), this);
    g_signal_connect(motion, "motion", G_CALLBACK(&DialogWindows::onPointer), this);
    gtk_widget_add_controller(area, motion);
    GtkGesture* drag = gtk_gesture_drag_new();
    gtk_gesture_single_set_button(GTK_GESTURE_SINGLE(drag), GDK_BUTTON_PRIMARY);
    g_signal_connect(drag, "drag-begin", G_CALLBACK(&DialogWindows::onDragBegin), this);
    g_signal_connect(drag, "drag-update", G_CALLBACK(&DialogWindows::onDragUpdate), this);
    g_signal_connect(drag, "drag-end", G_CALLBACK(&DialogWindows::onDragEnd), this);
    gtk_widget_add_controller(area, GTK_EVENT_CONTROLLER(drag));
}

gboolean DialogWindows::onWheel(GtkEventControllerScroll* controller, double, double dy, gpointer data)
{
    auto* self = static_cast<DialogWindows*>(data);
    HWND dialog = self->dialogOf(gtk_event_controller_get_widget(GTK_EVENT_CONTROLLER(controller)));
    if (!dialog) return FALSE;
    // A wheel's event need not say where the pointer is: the last move does.
    auto line = host::lineForWheel(dialog, pointOf(self->pointer_.x, self->pointer_.y), static_cast<int>(dy));
    if (!line) return FALSE;
    self->give_(*line);
    return TRUE;
}

void DialogWindows::onPointer(GtkEventControllerMotion*, double x, double y, gpointer data)
{
    static_cast<DialogWindows*>(data)->pointer_ = graphene_point_t{static_cast<float>(x), static_cast<float>(y)};
}

void DialogWindows::onDragBegin(GtkGestureDrag* gesture, double x, double y, gpointer data)
{
    auto* self = static_cast<DialogWindows*>(data);
    HWND dialog = self->dialogOf(gtk_event_controller_get_widget(GTK_EVENT_CONTROLLER(gesture)));
    self->thumb_ = dialog ? host::thumbAt(dialog, pointOf(x, y)) : std::nullopt;
}

// The rows follow the thumb while it moves; only where it is let go counts.
void DialogWindows::onDragUpdate(GtkGestureDrag* gesture, double, double dy, gpointer data)
{
    auto* self = static_cast<DialogWindows*>(data);
    if (!self->thumb_ || !::IsWindow(self->thumb_->control)) return;
    host::scrollToRow(self->thumb_->control, host::rowForThumb(*self->thumb_, static_cast<int>(dy)));
    gtk_widget_queue_draw(gtk_event_controller_get_widget(GTK_EVENT_CONTROLLER(gesture)));
}

void DialogWindows::onDragEnd(GtkGestureDrag*, double, double dy, gpointer data)
{
    auto* self = static_cast<DialogWindows*>(data);
    std::optional<host::ThumbDrag> thumb = std::exchange(self->thumb_, std::nullopt);
    if (!thumb || !::IsWindow(thumb->control)) return;
    const int row = host::rowForThumb(*thumb, static_cast<int>(dy));
    if (row != thumb->bar.top) self->give_(host::lineForScrollTo(thumb->control, row));
}

} // namespace gui
