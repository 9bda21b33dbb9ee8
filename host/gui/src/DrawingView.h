#pragma once

// The drawing view: model space painted as --render paints it, in a world
// window of the view's own (wheel zoom at the cursor, middle-button pan,
// double middle click for the extents); the editor's view, which ZOOM sets,
// is taken over when it changes. Over the picture: the crosshair with the
// pick box, the UCS icon, a rubber line or rectangle from a prompt's base
// point, a selection window, and the entities under the pick box or
// selected so far highlighted.
//
// The picture is kept in a surface of its own: the overlay is drawn over
// it on every motion, a pan moves it, and it is painted again only when
// the drawing changed or the view has rested.

#include "ViewTransform.h"

#include "snap/Snap.h"
#include "ui/PromptExpectation.h"

#include "dbid.h"
#include "gept3d.h"
#include "zrx/View.h"

#include <gtk/gtk.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace gui {

class DrawingView {
public:
    // An answer made by the mouse: a point, a pick, a window; empty for
    // Enter (the right button).
    using AnswerHandler = std::function<void(const std::string& line)>;
    using StatusHandler = std::function<void(const std::string& text)>;

    DrawingView();
    ~DrawingView();
    DrawingView(const DrawingView&) = delete;
    DrawingView& operator=(const DrawingView&) = delete;

    GtkWidget* widget() const { return area_; }
    void setAnswerHandler(AnswerHandler handler) { onAnswer_ = std::move(handler); }
    void setStatusHandler(StatusHandler handler) { onStatus_ = std::move(handler); }

    // A prompt waits: the drawing may have changed, and so may the view.
    void beginPrompt(const ui::PromptExpectation& expected, bool atCommandPrompt);
    // Escape: drops a selection window begun by a click; false when there
    // was none.
    bool dropPendingCorner();
    void zoomExtents();
    // F3: running object snaps (OSMODE) on or off; the new state.
    bool toggleRunningSnaps();
    bool runningSnaps() const { return runningSnaps_; }
    // The one-time snap menu is open (it takes Escape itself).
    bool menuOpen() const { return snapMenu_ != nullptr && gtk_widget_get_visible(snapMenu_); }

private:
    static void onDraw(GtkDrawingArea* area, cairo_t* cr, int width, int height, gpointer self);
    static void onResize(GtkDrawingArea* area, int width, int height, gpointer self);
    static void onMotion(GtkEventControllerMotion* motion, double x, double y, gpointer self);
    static void onLeave(GtkEventControllerMotion* motion, gpointer self);
    static void onPress(GtkGestureClick* gesture, int presses, double x, double y, gpointer self);
    static void onRelease(GtkGestureClick* gesture, int presses, double x, double y, gpointer self);
    static void onDragBegin(GtkGestureDrag* drag, double x, double y, gpointer self);
    static void onDragUpdate(GtkGestureDrag* drag, double dx, double dy, gpointer self);
    static void onDragEnd(GtkGestureDrag* drag, double dx, double dy, gpointer self);
    static void onMiddlePress(GtkGestureClick* gesture, int presses, double x, double y, gpointer self);
    static void onPanBegin(GtkGestureDrag* drag, double x, double y, gpointer self);
    static void onPanUpdate(GtkGestureDrag* drag, double dx, double dy, gpointer self);
    static void onPanEnd(GtkGestureDrag* drag, double dx, double dy, gpointer self);
    static gboolean onScroll(GtkEventControllerScroll* scroll, double dx, double dy, gpointer self);
    static gboolean onRest(gpointer self);

    void paintPicture(int width, int height);
    // Times each frame from the frame clock's painting to the screen.
    void watchFrames();
    void paintOverlay(cairo_t* cr);
    void paintHighlight(cairo_t* cr, const std::vector<ZcDbObjectId>& ids);
    void paintUcsIcon(cairo_t* cr);
    void viewChanged();
    void fitWorld(const render::Window& window);
    void adoptEditorView();
    void updateHover();
    void updateSnap();
    void offerOneTimeSnap(double x, double y);
    static void onSnapOnce(GSimpleAction* action, GVariant* mode, gpointer self);
    void leftClick(double x, double y, bool shift);
    void selectionCorner(double x, double y);
    std::string pointText(double x, double y) const;
    ZcGePoint3d ucsPoint(double x, double y) const;

    GtkWidget* area_ = nullptr;
    AnswerHandler onAnswer_;
    StatusHandler onStatus_;
    ViewTransform view_;
    zrx::View adopted_;
    bool adoptedAny_ = false;
    bool sized_ = false;
    std::optional<render::Window> pendingFit_;

    // The picture and the view it was painted for.
    cairo_surface_t* picture_ = nullptr;
    ViewTransform pictureView_;
    bool pictureStale_ = true;
    guint restTimer_ = 0;

    ui::PromptExpectation expected_;
    bool atCommandPrompt_ = false;
    std::optional<std::pair<double, double>> cursor_; // pixels in the view
    std::optional<std::pair<double, double>> pressedAt_;
    std::optional<std::pair<double, double>> corner_; // a selection window's first corner
    ZcDbObjectId hovered_;
    bool runningSnaps_ = true;
    int oneTimeSnap_ = 0; // the modes of the next point only, from the snap menu
    std::optional<snap::Hit> snapHit_;
    GtkWidget* snapMenu_ = nullptr;
    std::vector<ZcDbObjectId> selected_;
    bool dragging_ = false;
    GdkFrameClock* frameClock_ = nullptr;
    std::chrono::steady_clock::time_point frameStart_;
    bool drewInFrame_ = false;
    std::optional<double> paintedInFrame_;
    double panFromX_ = 0.0, panFromY_ = 0.0;
};

} // namespace gui
