#pragma once

// Object snaps: the point of a drawing's geometry that a click near the
// cursor means (an endpoint, a midpoint, a centre, ...), seen from above
// (the plan view of the world XY plane the window shows), and the entities
// a selection window or crossing takes. The geometry of the drawing is
// indexed once and kept until the drawing changes, so that a query on a
// graph of a million points costs a few cells of the index, not the graph.

#include "dbid.h"
#include "gept3d.h"
#include "gevec3d.h"

#include <optional>
#include <vector>

class ZcDbDatabase;

namespace snap {

// The modes with the bit values of the system variable OSMODE.
enum Mode : int {
    Endpoint = 1,
    Midpoint = 2,
    Center = 4,
    Node = 8,
    Quadrant = 16,
    Intersection = 32,
    Insertion = 64,
    Perpendicular = 128,
    Nearest = 512,
};

struct Hit {
    ZcGePoint3d point; // world coordinates, on the entity
    Mode mode;
    ZcDbObjectId entity; // for an intersection, one of the two
};

// The running modes: the value of the system variable OSMODE (its bits
// beyond those above find nothing).
int runningModes();

// The snap point nearest the cursor among the modes of `osmode` on the
// visible model-space entities within `apertureWorld` of the cursor (world
// XY, seen from above); perpendicular needs the prompt's base point. The
// nearest candidate wins (on a tie the lower mode bit); Nearest only when
// no other mode is found. Nothing when no mode finds a point.
std::optional<Hit> find(ZcDbDatabase& db, const ZcGePoint3d& cursorWorld, double apertureWorld, int osmode,
                        const std::optional<ZcGePoint3d>& basePoint);

// The same search as find over every piece and point of the drawing,
// without the index's cells: the baseline the index is measured against,
// and the tests' reference for what the cells must not miss.
std::optional<Hit> findByScan(ZcDbDatabase& db, const ZcGePoint3d& cursorWorld, double apertureWorld, int osmode,
                              const std::optional<ZcGePoint3d>& basePoint);

// What the index of a drawing holds (built if it is not): its pieces
// (segments and arcs), key points (centres, nodes, insertion points, ...)
// and cells.
struct IndexFigures {
    std::size_t pieces, keyPoints, cells;
};
IndexFigures indexFigures(ZcDbDatabase& db);

// The entity under the pick box at the cursor (world XY), for the
// highlight of an entity prompt: the one the prompt's pick takes for a
// click there (the visible entity nearest within `pickBox`, on a tie the
// one drawn last); null when none is near enough. Found in the index's
// cells, so that it can follow the cursor over a graph of a million points.
ZcDbObjectId entityAt(ZcDbDatabase& db, const ZcGePoint3d& cursorWorld, double pickBox);

// Entities inside a window (wholly) or touching it (crossing) with corners
// a and b (world XY, in either order), for the selection preview: the
// same entities the selection prompt's "W" and "C" take.
std::vector<ZcDbObjectId> inWindow(ZcDbDatabase& db, const ZcGePoint3d& a, const ZcGePoint3d& b, bool crossing);

// "Endpoint", "Midpoint", ... for the tip.
const char* name(Mode m);

// Ortho: the point forced onto the horizontal or the vertical through
// `base`, whichever is nearer to `point`; the axes are `xAxis` and its
// perpendicular in the XY plane (the current UCS's X axis, seen from above).
ZcGePoint3d ortho(const ZcGePoint3d& base, const ZcGePoint3d& point, const ZcGeVector3d& xAxis = ZcGeVector3d::kXAxis);

} // namespace snap
