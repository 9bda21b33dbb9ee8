/*
 * Paints the working drawing and turns mouse input over it into the answers that the waiting
 * prompt reads. beginPrompt() sets what is expected, and from then on the hover, the snap point,
 * the overlay and the meaning of a left click all follow expected_. The drawing is painted into
 * the cached surface picture_ and only moved or scaled while the view moves; highlights, crosshair
 * and markers are drawn over it on every frame. Changes of view_ by zoom, pan or resize end in
 * viewChanged(), which restarts the timer that repaints the picture once the view rests. Points
 * are kept in pixels or world coordinates here and converted to the user's coordinate system only
 * when they leave as text.
 */
#include "DrawingView.h"

#include "SnapMarker.h"
#include "ViewState.h"

#include "host/DrawingFiles.h"
#include "render/PaintView.h"

#include "dbapserv.h"
#include "dbdatabase.h"
#include "zceducs.h"
#include "zrx/SystemVariables.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace gui {

namespace {

// Presses that move less than this (pixels) are clicks, not drags.
constexpr double kClickSlop = 4.0;
// The picture is painted again this long (ms) after the view last moved.
constexpr guint kRestMilliseconds = 120;
// One unit of scroll multiplies the scale by this or by its inverse, 0.8, so a notch in and a
// notch out at the same point cancel.
constexpr double kWheelFactor = 1.25;
// How near the cursor (pixels) a snap point is taken.
constexpr double kAperture = 10.0;

// The one-time snaps the menu of Shift and the right button offers.
const snap::Mode kSnapMenu[] = {snap::Endpoint, snap::Midpoint,      snap::Center,        snap::Node,   snap::Quadrant,
                                snap::Intersection, snap::Insertion, snap::Perpendicular, snap::Nearest};

// May be null when no drawing is open; the callers test it before they dereference it.
ZcDbDatabase* drawing() { return zcdbHostApplicationServices()->workingDatabase(); }

// Takes points from the user's coordinate system to the world; its inverse is used for the way
// back. It is read afresh on each call, so a change of coordinate system needs no notice here.
ZcGeMatrix3d ucsToWorld()
{
    ZcGeMatrix3d m;
    zcedGetCurrentUCS(m);
    return m;
}

// The comparison is exact on purpose: it asks whether the editor's view was set anew, not whether
// two views look alike.
bool sameView(const zrx::View& a, const zrx::View& b)
{
    return a.center.x == b.center.x && a.center.y == b.center.y && a.width == b.width && a.height == b.height;
}

// The numbers of a point as a prompt reads them back to the same double.
std::string coordinates(const ZcGePoint3d& p)
{
    // Three numbers of at most 24 characters and two commas fit easily. A z of exactly zero is
    // left out: (1.5, 2, 0) gives "1.5,2" and (1.5, 2, 3) gives "1.5,2,3".
    char text[128];
    if (p.z == 0.0) std::snprintf(text, sizeof text, "%.17g,%.17g", p.x, p.y);
    else std::snprintf(text, sizeof text, "%.17g,%.17g,%.17g", p.x, p.y, p.z);
    return text;
}

} // namespace

DrawingView::DrawingView()
{
    area_ = gtk_drawing_area_new();
    gtk_widget_set_hexpand(area_, TRUE);
    gtk_widget_set_vexpand(area_, TRUE);
    gtk_widget_set_size_request(area_, 320, 200);
    gtk_drawing_area_set_draw_func(GTK_DRAWING_AREA(area_), &DrawingView::onDraw, this, nullptr);
    g_signal_connect(area_, "resize", G_CALLBACK(&DrawingView::onResize), this);
    // The system's pointer is hidden because paintOverlay() draws a crosshair in its place.
    gtk_widget_set_cursor_from_name(area_, "none");

    GtkEventController* motion = gtk_event_controller_motion_new();
    g_signal_connect(motion, "motion", G_CALLBACK(&DrawingView::onMotion), this);
    g_signal_connect(motion, "leave", G_CALLBACK(&DrawingView::onLeave), this);
    gtk_widget_add_controller(area_, motion);

    // Left and right buttons: picks, points, windows, Enter.
    GtkGesture* click = gtk_gesture_click_new();
    // Zero listens to all buttons; onPress and onRelease ask which one it was.
    gtk_gesture_single_set_button(GTK_GESTURE_SINGLE(click), 0);
    g_signal_connect(click, "pressed", G_CALLBACK(&DrawingView::onPress), this);
    g_signal_connect(click, "released", G_CALLBACK(&DrawingView::onRelease), this);
    gtk_widget_add_controller(area_, GTK_EVENT_CONTROLLER(click));

    // A left drag at a selection prompt opens a window.
    GtkGesture* drag = gtk_gesture_drag_new();
    // This gesture and the click gesture both see the left button. kClickSlop settles which of
    // them acts: onRelease ignores longer moves and onDragUpdate ignores shorter ones.
    gtk_gesture_single_set_button(GTK_GESTURE_SINGLE(drag), GDK_BUTTON_PRIMARY);
    g_signal_connect(drag, "drag-begin", G_CALLBACK(&DrawingView::onDragBegin), this);
    g_signal_connect(drag, "drag-update", G_CALLBACK(&DrawingView::onDragUpdate), this);
    g_signal_connect(drag, "drag-end", G_CALLBACK(&DrawingView::onDragEnd), this);
    gtk_widget_add_controller(area_, GTK_EVENT_CONTROLLER(drag));

    GtkGesture* middle = gtk_gesture_click_new();
    gtk_gesture_single_set_button(GTK_GESTURE_SINGLE(middle), GDK_BUTTON_MIDDLE);
    g_signal_connect(middle, "pressed", G_CALLBACK(&DrawingView::onMiddlePress), this);
    gtk_widget_add_controller(area_, GTK_EVENT_CONTROLLER(middle));

    GtkGesture* pan = gtk_gesture_drag_new();
    gtk_gesture_single_set_button(GTK_GESTURE_SINGLE(pan), GDK_BUTTON_MIDDLE);
    g_signal_connect(pan, "drag-begin", G_CALLBACK(&DrawingView::onPanBegin), this);
    g_signal_connect(pan, "drag-update", G_CALLBACK(&DrawingView::onPanUpdate), this);
    g_signal_connect(pan, "drag-end", G_CALLBACK(&DrawingView::onPanEnd), this);
    gtk_widget_add_controller(area_, GTK_EVENT_CONTROLLER(pan));

    GSimpleActionGroup* actions = g_simple_action_group_new();
    // The action's parameter is the snap mode as a 32-bit integer. Together with the group name
    // "view" below it forms the "view.snap-once" that the menu items name, so the three must
    // change together.
    GSimpleAction* once = g_simple_action_new("snap-once", G_VARIANT_TYPE_INT32);
    g_signal_connect(once, "activate", G_CALLBACK(&DrawingView::onSnapOnce), this);
    g_action_map_add_action(G_ACTION_MAP(actions), G_ACTION(once));
    g_object_unref(once);
    gtk_widget_insert_action_group(area_, "view", G_ACTION_GROUP(actions));
    g_object_unref(actions);

    GtkEventController* scroll = gtk_event_controller_scroll_new(GTK_EVENT_CONTROLLER_SCROLL_VERTICAL);
    g_signal_connect(scroll, "scroll", G_CALLBACK(&DrawingView::onScroll), this);
    gtk_widget_add_controller(area_, scroll);
}

DrawingView::~DrawingView()
{
    if (frameClock_ != nullptr) {
        // Both clock handlers carry this object as their data, and the clock can live longer than
        // the view; they must be gone before the members are.
        g_signal_handlers_disconnect_by_data(frameClock_, this);
        g_object_unref(frameClock_);
    }
    // The menu was attached to the area by hand, so it has to be detached by hand as well.
    if (snapMenu_ != nullptr) gtk_widget_unparent(snapMenu_);
    // A timer still waiting would call onRest with a pointer to a destroyed object.
    if (restTimer_ != 0) g_source_remove(restTimer_);
    if (picture_ != nullptr) cairo_surface_destroy(picture_);
}

void DrawingView::beginPrompt(const ui::PromptExpectation& expected, bool atCommandPrompt)
{
    // A selection is built over several prompts in a row, so the highlighted entities and an open
    // window corner survive from one selection prompt to the next and are dropped as soon as
    // another kind of prompt comes.
    if (expected.kind != ui::PromptExpectation::Kind::Selection) {
        selected_.clear();
        corner_.reset();
    }
    expected_ = expected;
    atCommandPrompt_ = atCommandPrompt;
    // This comes before the hover and snap updates below, since both turn the cursor's pixels into
    // world points through view_.
    adoptEditorView();
    // Whatever the last answer did to the drawing shows now.
    pictureStale_ = true;
    hovered_ = ZcDbObjectId();
    updateHover();
    updateSnap();
    gtk_widget_queue_draw(area_);
}

bool DrawingView::toggleRunningSnaps()
{
    runningSnaps_ = !runningSnaps_;
    updateSnap();
    gtk_widget_queue_draw(area_);
    return runningSnaps_;
}

// The snap point under the cursor while a point is asked for: the running
// snaps of OSMODE (unless F3 put them off) or the one-time snap chosen.
void DrawingView::updateSnap()
{
    snapHit_.reset();
    if (!cursor_ || expected_.kind != ui::PromptExpectation::Kind::Point || drawing() == nullptr) return;
    // A snap chosen from the menu replaces the running ones altogether and works even when these
    // are switched off. OSMODE is used only when it holds a short; with no mode left there is no
    // snapping.
    int modes = oneTimeSnap_;
    if (modes == 0 && runningSnaps_) {
        auto osmode = zrx::SystemVariables::instance().get("OSMODE");
        if (osmode && std::holds_alternative<short>(*osmode)) modes = std::get<short>(*osmode);
    }
    if (modes == 0) return;
    std::optional<ZcGePoint3d> base;
    // The prompt's base point is in the user's coordinates while the search runs in the world,
    // hence the conversion. Without a rubber line the prompt is taken to have no base point.
    if (expected_.rubber != ui::PromptExpectation::Rubber::None)
        base = ucsToWorld() * ZcGePoint3d(expected_.base[0], expected_.base[1], expected_.base[2]);
    const auto [x, y] = *cursor_;
    // The aperture is fixed in pixels, so its world size shrinks as the view zooms in: at 2 pixels
    // per unit it is 5 units, at 20 it is half a unit.
    snapHit_ = snap::find(*drawing(), ZcGePoint3d(view_.worldX(x), view_.worldY(y), 0.0), kAperture / view_.scale, modes, base);
}

void DrawingView::offerOneTimeSnap(double x, double y)
{
    // The menu is built at its first use and kept; later calls only point it at the new place.
    if (snapMenu_ == nullptr) {
        GMenu* menu = g_menu_new();
        for (snap::Mode mode : kSnapMenu) {
            GMenuItem* item = g_menu_item_new(snap::name(mode), nullptr);
            g_menu_item_set_action_and_target_value(item, "view.snap-once", g_variant_new_int32(mode));
            g_menu_append_item(menu, item);
            g_object_unref(item);
        }
        snapMenu_ = gtk_popover_menu_new_from_model(G_MENU_MODEL(menu));
        g_object_unref(menu);
        gtk_widget_set_parent(snapMenu_, area_);
        gtk_popover_set_has_arrow(GTK_POPOVER(snapMenu_), FALSE);
    }
    GdkRectangle at{static_cast<int>(x), static_cast<int>(y), 1, 1};
    gtk_popover_set_pointing_to(GTK_POPOVER(snapMenu_), &at);
    gtk_popover_popup(GTK_POPOVER(snapMenu_));
}

void DrawingView::onSnapOnce(GSimpleAction*, GVariant* mode, gpointer data)
{
    auto* self = static_cast<DrawingView*>(data);
    // The choice holds until a left click answers a point prompt. Neither a new prompt nor moving
    // the cursor clears it.
    self->oneTimeSnap_ = g_variant_get_int32(mode);
    self->updateSnap();
    gtk_widget_queue_draw(self->area_);
}

// The editor's view (a ZOOM, an opened drawing) is shown when it changed
// since it was last shown; the session's first sheet shows the extents.
void DrawingView::adoptEditorView()
{
    zrx::View editor = zrx::currentView();
    // The comparison is with the editor's view as last adopted, not with view_, so the person's
    // own panning and zooming lasts over prompts until the editor's view really changes.
    if (adoptedAny_ && sameView(editor, adopted_)) return;
    // An editor view still at its default values says nothing about the drawing, so the first one
    // shows the extents instead. It is recorded as adopted all the same, or each later prompt
    // would zoom again.
    if (!adoptedAny_ && sameView(editor, zrx::View()) && drawing() != nullptr) {
        adoptedAny_ = true;
        adopted_ = editor;
        zoomExtents();
        return;
    }
    adoptedAny_ = true;
    adopted_ = editor;
    fitWorld({editor.lowerLeft().x, editor.lowerLeft().y, editor.upperRight().x, editor.upperRight().y});
}

void DrawingView::fitWorld(const render::Window& window)
{
    // Before the view has its size the window waits for it.
    if (!sized_) {
        // onResize() fits this window once the size is known. A later request made before then
        // replaces an earlier one.
        pendingFit_ = window;
        return;
    }
    view_.fit(window.minX, window.minY, window.maxX, window.maxY);
    viewChanged();
}

void DrawingView::zoomExtents()
{
    if (drawing() == nullptr) return;
    render::Window w = render::drawingExtents(*drawing());
    // A margin of 3 percent on each side keeps the outermost entities off the edge: extents from 0
    // to 100 are shown as -3 to 103.
    const double mx = (w.maxX - w.minX) * 0.03, my = (w.maxY - w.minY) * 0.03;
    fitWorld({w.minX - mx, w.minY - my, w.maxX + mx, w.maxY + my});
}

void DrawingView::viewChanged()
{
    ViewState::instance().viewChanged(area_, view_);
    gtk_widget_queue_draw(area_);
    // Each move starts the wait again, so a steady pan or zoom never repaints the drawing midway.
    // A nonzero restTimer_ is also how onDraw knows that the view is moving.
    if (restTimer_ != 0) g_source_remove(restTimer_);
    restTimer_ = g_timeout_add(kRestMilliseconds, &DrawingView::onRest, this);
}

gboolean DrawingView::onRest(gpointer data)
{
    auto* self = static_cast<DrawingView*>(data);
    // The source ends with this call, so its id must be forgotten: viewChanged() would otherwise
    // remove a source that is gone, and onDraw would go on taking the view for moving.
    self->restTimer_ = 0;
    // A view that came back to where the picture was painted needs no new painting.
    if (!self->pictureView_.sameAs(self->view_)) {
        self->pictureStale_ = true;
        gtk_widget_queue_draw(self->area_);
    }
    return G_SOURCE_REMOVE;
}

void DrawingView::onResize(GtkDrawingArea*, int width, int height, gpointer data)
{
    auto* self = static_cast<DrawingView*>(data);
    // The world point at the centre stays; the scale stays.
    self->view_.width = std::max(width, 1);
    // At least one pixel each way, so a collapsed widget gives the view no zero size to work with.
    self->view_.height = std::max(height, 1);
    self->sized_ = true;
    self->pictureStale_ = true;
    if (self->pendingFit_) {
        render::Window pending = *self->pendingFit_;
        // Cleared before the fit, and sized_ is already set, so fitWorld() now applies the window
        // instead of storing it again.
        self->pendingFit_.reset();
        self->fitWorld(pending);
        return;
    }
    self->viewChanged();
}

void DrawingView::paintPicture(int width, int height)
{
    // The surface is reused while its size fits; only a new size costs a new one.
    if (picture_ == nullptr || cairo_image_surface_get_width(picture_) != width ||
        cairo_image_surface_get_height(picture_) != height) {
        if (picture_ != nullptr) cairo_surface_destroy(picture_);
        picture_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    }
    cairo_t* cr = cairo_create(picture_);
    if (drawing() != nullptr) {
        const host::DrawingFiles& files = host::DrawingFiles::instance();
        render::paintDrawing(cr, *drawing(), view_.mapping(), files.codePage(drawing()), files.kept(drawing()));
    } else {
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
    }
    cairo_destroy(cr);
    // Remembers the view the pixels belong to. onDraw needs it to place the picture under a newer
    // view, and onRest to tell whether the picture is out of date.
    pictureView_ = view_;
    pictureStale_ = false;
}

void DrawingView::onDraw(GtkDrawingArea*, cairo_t* cr, int width, int height, gpointer data)
{
    auto* self = static_cast<DrawingView*>(data);
    const auto start = std::chrono::steady_clock::now();
    self->watchFrames();
    self->view_.width = width;
    self->view_.height = height;
    const bool moving = self->restTimer_ != 0;
    std::optional<double> painted;
    // The drawing is painted when there is no picture, when its content is out of date, or when
    // the view rests somewhere else than the picture shows. A view that merely moves reuses the
    // old picture, which keeps panning quick in a large drawing.
    if (self->picture_ == nullptr || self->pictureStale_ || (!moving && !self->pictureView_.sameAs(self->view_))) {
        self->paintPicture(width, height);
        painted = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    // While the view moves the picture is moved (and scaled) with it.
    cairo_save(cr);
    // A picture that has been moved or shrunk leaves bare strips at the edges; they show white
    // until the next painting.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    const ViewTransform& was = self->pictureView_;
    // The picture's top left corner goes to where its world point lies now, and the pixels are
    // stretched by the ratio of the scales. After one notch in from scale 2 the scale is 2.5 and k
    // is 1.25. When both views are the same, k is 1 and the picture lies unmoved.
    const double k = self->view_.scale / was.scale;
    cairo_translate(cr, self->view_.screenX(was.worldX(0)), self->view_.screenY(was.worldY(0)));
    cairo_scale(cr, k, k);
    cairo_set_source_surface(cr, self->picture_, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    self->paintOverlay(cr);
    // The frame is complete when the frame clock has put it on the screen.
    self->drewInFrame_ = true;
    if (painted) self->paintedInFrame_ = painted;
}

void DrawingView::watchFrames()
{
    // Called from each draw, because a widget has a frame clock only once it is realized; after
    // the first success there is nothing left to do.
    if (frameClock_ != nullptr) return;
    frameClock_ = gtk_widget_get_frame_clock(area_);
    if (frameClock_ == nullptr) return;
    // The first frame began before its start could be seen: it counts from its drawing.
    frameStart_ = std::chrono::steady_clock::now();
    // The reference keeps the clock valid until the destructor has disconnected the handlers.
    g_object_ref(frameClock_);
    g_signal_connect(frameClock_, "before-paint", G_CALLBACK(+[](GdkFrameClock*, gpointer data) {
                         static_cast<DrawingView*>(data)->frameStart_ = std::chrono::steady_clock::now();
                     }),
                     this);
    g_signal_connect(frameClock_, "after-paint", G_CALLBACK(+[](GdkFrameClock*, gpointer data) {
                         auto* self = static_cast<DrawingView*>(data);
                         // The clock serves the whole window, so frames in which this view drew
                         // nothing are not counted.
                         if (!self->drewInFrame_) return;
                         self->drewInFrame_ = false;
                         const auto took = std::chrono::steady_clock::now() - self->frameStart_;
                         ViewState::instance().frameDrawn(std::chrono::duration<double, std::milli>(took).count(),
                                                          self->paintedInFrame_);
                         // Cleared so that a following frame which only moves the picture reports
                         // no painting time.
                         self->paintedInFrame_.reset();
                     }),
                     this);
}

void DrawingView::paintHighlight(cairo_t* cr, const std::vector<ZcDbObjectId>& ids)
{
    if (ids.empty() || drawing() == nullptr) return;
    // The entities' own strokes become a mask, painted in the highlight
    // colour one pixel around, so that the highlight reads on any colour.
    cairo_push_group(cr);
    const host::DrawingFiles& files = host::DrawingFiles::instance();
    render::paintEntities(cr, *drawing(), view_.mapping(), ids, files.codePage(drawing()), files.kept(drawing()));
    cairo_pattern_t* mask = cairo_pop_group(cr);
    cairo_set_source_rgba(cr, 0.10, 0.45, 1.0, 0.85);
    // Nine passes, shifted by up to one pixel each way, turn a line one pixel wide into one of
    // three. The colour builds up where they overlap: two passes at 0.85 already cover 1 - 0.15 *
    // 0.15, about 98 percent.
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            cairo_save(cr);
            cairo_translate(cr, dx, dy);
            cairo_mask(cr, mask);
            cairo_restore(cr);
        }
    // The popped group belongs to this function and must be released here.
    cairo_pattern_destroy(mask);
}

void DrawingView::paintUcsIcon(cairo_t* cr)
{
    ZcGeMatrix3d m = ucsToWorld();
    ZcGePoint3d origin;
    ZcGeVector3d x, y, z;
    m.getCoordSystem(origin, x, y, z);
    double ox = view_.screenX(origin.x), oy = view_.screenY(origin.y);
    // An origin out of sight puts the icon in the lower left corner.
    if (ox < 10 || oy < 40 || ox > view_.width - 40 || oy > view_.height - 10) {
        ox = 16;
        oy = view_.height - 16.0;
    }
    const double length = 36.0;
    cairo_save(cr);
    cairo_set_line_width(cr, 1.5);
    cairo_set_source_rgb(cr, 0.15, 0.15, 0.15);
    auto arm = [&](const ZcGeVector3d& axis, const char* label) {
        // World y grows upwards and screen y downwards, hence the sign.
        double ax = axis.x, ay = -axis.y;
        const double n = std::hypot(ax, ay);
        // An axis that points straight at the viewer has no direction on the screen; leaving it
        // out also avoids dividing by zero. The others are drawn at full length however much they
        // tilt.
        if (n < 1e-9) return;
        ax /= n;
        ay /= n;
        cairo_move_to(cr, ox, oy);
        cairo_line_to(cr, ox + ax * length, oy + ay * length);
        cairo_stroke(cr);
        cairo_move_to(cr, ox + ax * (length + 4) - 4, oy + ay * (length + 4) + 4);
        cairo_show_text(cr, label);
    };
    arm(x, "X");
    arm(y, "Y");
    cairo_rectangle(cr, ox - 3, oy - 3, 6, 6);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void DrawingView::paintOverlay(cairo_t* cr)
{
    using Kind = ui::PromptExpectation::Kind;
    std::vector<ZcDbObjectId> lit = selected_;
    if (!hovered_.isNull()) lit.push_back(hovered_);
    paintHighlight(cr, lit);
    paintUcsIcon(cr);
    // With the pointer outside the view, only the highlights and the icon are shown.
    if (!cursor_) return;
    const auto [cx, cy] = *cursor_;
    cairo_save(cr);
    cairo_set_line_width(cr, 1.0);
    // The rubber line or rectangle from the base point.
    if (expected_.kind == Kind::Point && expected_.rubber != ui::PromptExpectation::Rubber::None) {
        // The base point is converted on each draw, so the line stays tied to its world point
        // while the view pans or zooms.
        ZcGePoint3d base = ucsToWorld() * ZcGePoint3d(expected_.base[0], expected_.base[1], expected_.base[2]);
        const double bx = view_.screenX(base.x), by = view_.screenY(base.y);
        cairo_set_source_rgb(cr, 0.85, 0.2, 0.1);
        if (expected_.rubber == ui::PromptExpectation::Rubber::Rectangle) cairo_rectangle(cr, bx + 0.5, by + 0.5, cx - bx, cy - by);
        else {
            cairo_move_to(cr, bx, by);
            cairo_line_to(cr, cx, cy);
        }
        cairo_stroke(cr);
    }
    // A selection window: wholly inside (left to right, solid) or
    // crossing (right to left, dashed).
    if (corner_) {
        const auto [ax, ay] = *corner_;
        // The direction from the first corner decides, by the same test as in selectionCorner(),
        // so the colour shown is the kind of window that will be given. Equal x counts as a plain
        // window.
        const bool crossing = cx < ax;
        cairo_rectangle(cr, ax, ay, cx - ax, cy - ay);
        if (crossing) cairo_set_source_rgba(cr, 0.2, 0.7, 0.2, 0.15);
        else cairo_set_source_rgba(cr, 0.2, 0.3, 0.9, 0.15);
        cairo_fill_preserve(cr);
        if (crossing) {
            const double dash[] = {5.0, 3.0};
            cairo_set_dash(cr, dash, 2, 0);
            cairo_set_source_rgb(cr, 0.1, 0.55, 0.1);
        } else {
            cairo_set_source_rgb(cr, 0.1, 0.2, 0.8);
        }
        cairo_stroke(cr);
        // Without this reset the crosshair below would be dashed as well.
        cairo_set_dash(cr, nullptr, 0, 0);
    }
    // The crosshair, and the pick box where a pick is asked for (or can
    // start a command's selection).
    cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
    // Cairo's whole coordinates lie between pixels. Half a pixel puts a line of width 1 on a
    // single row: a cursor at 37.8 is drawn at 37.5, sharp instead of smeared over two rows.
    cairo_move_to(cr, 0, std::floor(cy) + 0.5);
    cairo_line_to(cr, view_.width, std::floor(cy) + 0.5);
    cairo_move_to(cr, std::floor(cx) + 0.5, 0);
    cairo_line_to(cr, std::floor(cx) + 0.5, view_.height);
    cairo_stroke(cr);
    if (expected_.kind != Kind::Point) {
        // The pick box size is a world length, so the square grows with the zoom: 0.5 units at 8
        // pixels per unit give a half side of 4. The limits keep it visible far out and within
        // bounds close up.
        const double half = std::clamp(zrx::pickBoxSize() * view_.scale, 2.0, 200.0);
        cairo_rectangle(cr, std::floor(cx - half) + 0.5, std::floor(cy - half) + 0.5, 2 * half, 2 * half);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    // Drawn last, so that the crosshair does not cover the marker.
    if (snapHit_) paintSnapMarker(cr, view_.screenX(snapHit_->point.x), view_.screenY(snapHit_->point.y), snapHit_->mode);
}

ZcGePoint3d DrawingView::ucsPoint(double x, double y) const
{
    // The cursor is taken to lie on the world plane z = 0. In a tilted or raised user coordinate
    // system the result can therefore have a z other than zero.
    ZcGePoint3d world(view_.worldX(x), view_.worldY(y), 0.0);
    return ucsToWorld().inverse() * world;
}

std::string DrawingView::pointText(double x, double y) const { return coordinates(ucsPoint(x, y)); }

void DrawingView::updateHover()
{
    using Kind = ui::PromptExpectation::Kind;
    ZcDbObjectId was = hovered_;
    hovered_ = ZcDbObjectId();
    // Nothing is lit while a window is open, since the next click then sets its second corner. The
    // search uses the same reach as leftClick(), so the entity lit is the one a click would pick.
    if (cursor_ && !corner_ && (expected_.kind == Kind::Entity || expected_.kind == Kind::Selection)) {
        const auto [x, y] = *cursor_;
        if (drawing() != nullptr)
            hovered_ = snap::entityAt(*drawing(), ZcGePoint3d(view_.worldX(x), view_.worldY(y), 0.0), zrx::pickBoxSize());
    }
    if (hovered_ != was) gtk_widget_queue_draw(area_);
}

void DrawingView::onMotion(GtkEventControllerMotion*, double x, double y, gpointer data)
{
    auto* self = static_cast<DrawingView*>(data);
    self->cursor_ = {x, y};
    self->updateHover();
    self->updateSnap();
    if (self->onStatus_) {
        ZcGePoint3d p = self->ucsPoint(x, y);
        char text[96];
        std::snprintf(text, sizeof text, "%.4f, %.4f, %.4f", p.x, p.y, p.z);
        self->onStatus_(text);
    }
    // The crosshair follows each move, so a redraw is due even when hover and snap stay the same;
    // the drawing itself comes from the cached picture.
    gtk_widget_queue_draw(self->area_);
}

void DrawingView::onLeave(GtkEventControllerMotion*, gpointer data)
{
    auto* self = static_cast<DrawingView*>(data);
    self->cursor_.reset();
    self->hovered_ = ZcDbObjectId();
    self->snapHit_.reset();
    gtk_widget_queue_draw(self->area_);
}

void DrawingView::onPress(GtkGestureClick* gesture, int, double x, double y, gpointer data)
{
    auto* self = static_cast<DrawingView*>(data);
    const guint button = gtk_gesture_single_get_current_button(GTK_GESTURE_SINGLE(gesture));
    // Only the left button leaves a press behind, and onRelease takes no left release without one.
    if (button == GDK_BUTTON_PRIMARY) self->pressedAt_ = {x, y};
}

void DrawingView::onRelease(GtkGestureClick* gesture, int, double x, double y, gpointer data)
{
    auto* self = static_cast<DrawingView*>(data);
    const guint button = gtk_gesture_single_get_current_button(GTK_GESTURE_SINGLE(gesture));
    const GdkModifierType mods = gtk_event_controller_get_current_event_state(GTK_EVENT_CONTROLLER(gesture));
    // Tested before the plain right button, which would otherwise answer the prompt with Enter.
    if (button == GDK_BUTTON_SECONDARY && (mods & GDK_SHIFT_MASK) != 0) {
        self->offerOneTimeSnap(x, y);
        return;
    }
    if (button == GDK_BUTTON_SECONDARY) {
        // Enter, as the right button is in a CAD program.
        self->corner_.reset();
        // An empty answer stands for Enter. An open window corner is dropped first, so it cannot
        // carry over into what follows.
        if (self->onAnswer_) self->onAnswer_("");
        return;
    }
    if (button != GDK_BUTTON_PRIMARY || !self->pressedAt_) return;
    const auto [px, py] = *self->pressedAt_;
    self->pressedAt_.reset();
    // A drag is the drag gesture's.
    if (std::hypot(x - px, y - py) > kClickSlop) return;
    self->leftClick(x, y, (mods & GDK_SHIFT_MASK) != 0);
}

// Nothing is decided at the press, as it may still turn out to be a click; onDragUpdate starts the
// window once the pointer has moved far enough.
void DrawingView::onDragBegin(GtkGestureDrag*, double, double, gpointer) {}

void DrawingView::onDragUpdate(GtkGestureDrag* drag, double dx, double dy, gpointer data)
{
    auto* self = static_cast<DrawingView*>(data);
    if (self->expected_.kind != ui::PromptExpectation::Kind::Selection || std::hypot(dx, dy) <= kClickSlop) return;
    double x = 0.0, y = 0.0;
    gtk_gesture_drag_get_start_point(drag, &x, &y);
    if (!self->corner_) self->corner_ = {x, y};
    // Set once the slop is passed and kept even if the pointer comes back close to its start;
    // onDragEnd clears it.
    self->dragging_ = true;
    gtk_widget_queue_draw(self->area_);
}

void DrawingView::onDragEnd(GtkGestureDrag* drag, double dx, double dy, gpointer data)
{
    auto* self = static_cast<DrawingView*>(data);
    // The gesture also ends after a plain click, and that belongs to onRelease.
    if (!self->dragging_) return;
    self->dragging_ = false;
    // Forgetting the press keeps a release handled after this from being taken for a click too.
    self->pressedAt_.reset();
    double x = 0.0, y = 0.0;
    gtk_gesture_drag_get_start_point(drag, &x, &y);
    // A window dragged open is given as soon as the button is let go.
    self->corner_ = {x, y};
    // The gesture reports offsets from its start: a drag from (100, 80) by (50, -20) ends at (150,
    // 60).
    self->selectionCorner(x + dx, y + dy);
}

void DrawingView::leftClick(double x, double y, bool shift)
{
    using Kind = ui::PromptExpectation::Kind;
    if (!onAnswer_) return;
    switch (expected_.kind) {
    case Kind::Point:
        // Looked up again at the click, because the wheel or a pan may have moved the view under a
        // cursor that stood still.
        updateSnap();
        if (snapHit_) {
            // The snap point exactly, in the user's coordinates.
            onAnswer_(coordinates(ucsToWorld().inverse() * snapHit_->point));
            oneTimeSnap_ = 0;
            break;
        }
        // The one-time snap is used up even when no snap point was near; the click then gives the
        // bare point.
        oneTimeSnap_ = 0;
        onAnswer_(pointText(x, y));
        break;
    case Kind::Entity: onAnswer_(pointText(x, y)); break;
    case Kind::Selection: {
        if (corner_) {
            // The second of two clicks closes the window that the first one opened.
            selectionCorner(x, y);
            return;
        }
        // A click on an entity picks it; a click on nothing opens a window.
        ZcDbObjectId id;
        if (drawing() != nullptr)
            id = snap::entityAt(*drawing(), ZcGePoint3d(view_.worldX(x), view_.worldY(y), 0.0), zrx::pickBoxSize());
        if (!id.isNull() && shift) {
            // Shift and a click takes the entity out of the selection: the
            // editor's "R" (remove), the pick, "A" (add again).
            std::erase(selected_, id);
            onAnswer_("R");
            onAnswer_(pointText(x, y));
            onAnswer_("A");
        } else if (!id.isNull()) {
            // Noted for the highlight before the answer goes out, because the answer may bring the
            // next prompt, and beginPrompt() keeps the list if that is a selection too.
            selected_.push_back(id);
            onAnswer_(pointText(x, y));
        } else {
            corner_ = {x, y};
            gtk_widget_queue_draw(area_);
        }
        break;
    }
    // A prompt for text takes nothing from a left click.
    case Kind::Text: break;
    }
}

void DrawingView::selectionCorner(double x, double y)
{
    // The corner is copied and then cleared before the answer is given, so whatever the answer
    // sets off finds no window open.
    const auto [ax, ay] = *corner_;
    corner_.reset();
    const bool crossing = x < ax;
    // This list only feeds the highlight; the prompt is given the two corners, not the entities
    // found here.
    if (drawing() != nullptr)
        for (ZcDbObjectId id : snap::inWindow(*drawing(), ZcGePoint3d(view_.worldX(ax), view_.worldY(ay), 0.0),
                                              ZcGePoint3d(view_.worldX(x), view_.worldY(y), 0.0), crossing))
            selected_.push_back(id);
    // Corners at 0,0 and 10,5 picked from left to right give "W 0,0 10,5"; picked from right to
    // left they give "C 10,5 0,0".
    onAnswer_(std::string(crossing ? "C " : "W ") + pointText(ax, ay) + " " + pointText(x, y));
}

// The return value tells the caller whether there was a window to drop, so that one key can first
// drop the window and mean something else when none is open.
bool DrawingView::dropPendingCorner()
{
    if (!corner_) return false;
    corner_.reset();
    gtk_widget_queue_draw(area_);
    return true;
}

void DrawingView::onMiddlePress(GtkGestureClick*, int presses, double, double, gpointer data)
{
    if (presses == 2) static_cast<DrawingView*>(data)->zoomExtents();
}

void DrawingView::onPanBegin(GtkGestureDrag*, double, double, gpointer data)
{
    auto* self = static_cast<DrawingView*>(data);
    // The centre at the start is kept because the gesture reports the whole way from there, not
    // the step since the last update; adding to the current centre would count the same way again
    // and again.
    self->panFromX_ = self->view_.centerX;
    self->panFromY_ = self->view_.centerY;
}

void DrawingView::onPanUpdate(GtkGestureDrag*, double dx, double dy, gpointer data)
{
    auto* self = static_cast<DrawingView*>(data);
    // The centre moves against the drag so that the drawing follows the hand: 50 pixels to the
    // right at scale 2 move it 25 units to the left. The sign for y is the other one because
    // screen y grows downwards.
    self->view_.centerX = self->panFromX_ - dx / self->view_.scale;
    self->view_.centerY = self->panFromY_ + dy / self->view_.scale;
    self->viewChanged();
}

void DrawingView::onPanEnd(GtkGestureDrag* drag, double dx, double dy, gpointer data) { onPanUpdate(drag, dx, dy, data); }

gboolean DrawingView::onScroll(GtkEventControllerScroll*, double, double dy, gpointer data)
{
    auto* self = static_cast<DrawingView*>(data);
    if (dy == 0.0) return FALSE;
    // The wheel zooms about the cursor, or about the middle of the view when the pointer's place
    // is not known.
    const auto [x, y] = self->cursor_.value_or(std::pair{self->view_.width / 2.0, self->view_.height / 2.0});
    // Scrolling up has a negative dy, so -1 enlarges by 1.25 and +1 shrinks to 0.8. The power also
    // takes the fractions that smooth devices send: -0.5 gives about 1.12, and two of these make
    // one notch.
    self->view_.zoomAt(x, y, std::pow(kWheelFactor, -dy));
    self->viewChanged();
    return TRUE;
}

} // namespace gui
