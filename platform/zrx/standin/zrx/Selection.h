#pragma once

// Stand-in only: what the editor's selection sees of a drawing, for the
// host's window (the selection preview, the object snaps), so that the
// window and the script's selections agree on every entity.

#include "dbid.h"
#include "gept2d.h"

#include <functional>
#include <vector>

class ZcDbDatabase;
class ZcDbEntity;

namespace zrx {

// The entities of model space of `db` that the selection prompt's "W"
// (wholly inside) or "C" (inside or crossing the border) takes for the
// window with corners a and b (world XY, in either order), in drawing order.
std::vector<ZcDbObjectId> windowSelection(ZcDbDatabase& db, const ZcGePoint2d& a, const ZcGePoint2d& b, bool crossing);

// The entity a pick at p (world XY) takes in `db`: the visible one nearest
// to p within pickBox, on a tie the one drawn last; null when none is near
// enough.
ZcDbObjectId pickAt(ZcDbDatabase& db, const ZcGePoint2d& p, double pickBox);

// The distance seen from above from p to what a pick sees of the entity:
// its outline (arcs and curves as short chords), or for an entity without
// one (a text, a hatch, a block reference) its box; infinite for an entity
// without extents. A pick takes the nearest entity by this distance.
double pickDistance(const ZcDbEntity& entity, const ZcGePoint2d& p);

// The distance seen from above from p to the segment a-b, as a pick
// measures it: halves of the sides, divided by the larger, so that a
// segment of 1e300, or from -1e308 to 1e308, neither overflows nor
// squares to infinity.
double pickSegmentDistance(const ZcGePoint2d& p, const ZcGePoint2d& a, const ZcGePoint2d& b);

// Calls visit for each entity of model space of `db` that the editor sees
// (visible, on a layer that is on and thawed), open for read, in drawing
// order.
void forEachVisibleEntity(ZcDbDatabase& db, const std::function<void(ZcDbObjectId, const ZcDbEntity&)>& visit);

} // namespace zrx
