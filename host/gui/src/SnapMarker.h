#pragma once

// The marker of an object snap at its point, in the shape each mode has
// in CAD programs (a square for an endpoint, a triangle for a midpoint, a
// circle for a centre, ...), and its tip naming the mode.

#include "snap/Snap.h"

#include <cairo.h>

namespace gui {

void paintSnapMarker(cairo_t* cr, double x, double y, snap::Mode mode);

} // namespace gui
