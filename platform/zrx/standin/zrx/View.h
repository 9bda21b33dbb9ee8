#pragma once

// Stand-in only: the current view of the drawing window, read by the
// drawing file writer and the renderer, and the editor's own counters.
// The window always shows the plan view of the world XY plane, so a view
// is a rectangle of that plane. A new session (and resetEditor)
// starts with the view of a metric sheet: centre (210, 148.5), 420 wide,
// 297 high.

#include "gept2d.h"

namespace zrx {

struct View {
    ZcGePoint2d center{210.0, 148.5}; // world coordinates
    double width = 420.0;
    double height = 297.0;
    ZcGePoint2d lowerLeft() const { return {center.x - width / 2, center.y - height / 2}; }
    ZcGePoint2d upperRight() const { return {center.x + width / 2, center.y + height / 2}; }
};

View currentView();
// Sets the view; a width or height that is not above zero, or a size or
// centre that is not a finite number, is refused.
bool setCurrentView(const View& view);

// How many times "_REGEN" ran since the start (or the last reset).
int regenCount();

// The half size of the pick box in drawing units: 1% of the view's height.
double pickBoxSize();

// Puts the UCS back to the world, the view to the sheet, the regen count
// to 0, the last point to the origin and frees every selection set (a new
// drawing, or a test starting afresh).
void resetEditor();

} // namespace zrx
