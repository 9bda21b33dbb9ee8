#pragma once

// What a pick sees of a lightweight polyline: the chain of its vertices
// seen from above, each arc segment as short chords.

#include "zrx/CurvePath.h"

#include "dbpl.h"
#include "gept2d.h"

namespace zrx::editor {

// Chords per arc segment: fine enough that the chord error stays far inside
// the pick box.
constexpr int kChordsPerArc = 32;

// Calls visit with each point of the outline after the first (the first
// vertex), in order: the points at the parameters the curve would give one
// by one, taken segment by segment from the vertices. A straight segment's
// end is its next vertex; an arc's chords come from that one segment.
// Neither the curve asked point by point nor a chain of all segments made
// first: the one is quadratic in the vertices, the other makes a pick of a
// long polyline pay for a chain it walks once.
template <class Visit>
void forEachOutlinePointAfterFirst(const ZcDbPolyline& pline, Visit&& visit)
{
    zrxdb::forEachSegment(pline, [&visit](const zrxdb::Segment& segment) {
        if (!segment.arc) {
            visit(ZcGePoint2d(segment.end.x, segment.end.y));
            return;
        }
        for (int k = 1; k <= kChordsPerArc; ++k) {
            ZcGePoint3d at = segment.pointAt(static_cast<double>(k) / kChordsPerArc);
            visit(ZcGePoint2d(at.x, at.y));
        }
    });
}

} // namespace zrx::editor
