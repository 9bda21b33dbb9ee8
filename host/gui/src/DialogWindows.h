#pragma once

// The top-level windows of the stand-in window system (the plug-in's
// dialogs) as windows of the screen over the main window, modal as the
// dialogs are: each shows its window's painting, and what the person
// clicks and types in it becomes the dialog line that does the same, given
// to the prompt that waits, so that the record of the session replays it.

#include "host/DialogLinesOf.h"
#include "windows.h"

#include <gtk/gtk.h>

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace gui {

class DialogWindows {
public:
    using LineHandler = std::function<void(const std::string& line)>;
    DialogWindows(GtkWindow* owner, LineHandler give) : owner_(owner), give_(std::move(give)) {}
    ~DialogWindows();
    DialogWindows(const DialogWindows&) = delete;
    DialogWindows& operator=(const DialogWindows&) = delete;

    // A window of the screen for every shown top-level window with a
    // caption, hidden while its window hides (a pick in the drawing), gone
    // with it; each painted again, as it is now.
    void sync();
    // The keyboard back to a dialog window shown, or to the main window
    // when there is none (a host window that asked has closed).
    void takeKeyboard();

private:
    struct Shown {
        GtkWindow* window = nullptr;
        GtkWidget* area = nullptr;
    };
    Shown open(HWND dialog);
    static void draw(GtkDrawingArea* area, cairo_t* cr, int width, int height, gpointer dialog);
    static void onPress(GtkGestureClick* gesture, int presses, double x, double y, gpointer self);
    static gboolean onKey(GtkEventControllerKey* controller, guint key, guint code, GdkModifierType state, gpointer self);
    static gboolean onCloseRequest(GtkWindow* window, gpointer self);
    // The wheel over a list or a tree, and the thumb of its scroll bar
    // dragged (DialogScrolling.cpp).
    void addScrolling(GtkWidget* area);
    static gboolean onWheel(GtkEventControllerScroll* controller, double dx, double dy, gpointer self);
    static void onPointer(GtkEventControllerMotion* controller, double x, double y, gpointer self);
    static void onDragBegin(GtkGestureDrag* gesture, double x, double y, gpointer self);
    static void onDragUpdate(GtkGestureDrag* gesture, double dx, double dy, gpointer self);
    static void onDragEnd(GtkGestureDrag* gesture, double dx, double dy, gpointer self);
    HWND dialogOf(GtkWidget* widget) const;
    // A combo box's list, dropped down as a pop-up under the point.
    void dropDown(GtkWidget* area, HWND combo, double x, double y);
    static void onPicked(GtkListBox* box, GtkListBoxRow* row, gpointer self);

    GtkWindow* owner_;
    LineHandler give_;
    std::map<HWND, Shown> shown_;
    std::optional<host::ThumbDrag> thumb_; // the thumb being dragged
    graphene_point_t pointer_{};           // where the pointer last was in a dialog
};

} // namespace gui
