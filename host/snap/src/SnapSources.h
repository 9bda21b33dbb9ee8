#pragma once

// What the object snaps see of each entity, seen from above: its pieces
// (straight segments and circular arcs) and the points of its own that lie
// off them or that its pieces do not give (a centre, a node, an insertion
// point, the ends of a curve drawn as chords).

#include "snap/Snap.h"
#include "zrx/CurvePath.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

class ZcDbEntity;

namespace snap {

// An ellipse seen from above (in a plane facing up), sampled in chords of
// equal steps of its parameter: point(t) = center + cos(t) major + sin(t)
// minor, t from `from` to `to`.
struct EllipseShape {
    ZcGePoint3d center;
    ZcGeVector3d major, minor;
    double from = 0.0, to = 0.0;
    int chords = 1;

    ZcGePoint3d at(double t) const { return center + major * std::cos(t) + minor * std::sin(t); }
    ZcGeVector3d tangent(double t) const { return minor * std::cos(t) - major * std::sin(t); }
    // The parameter at a fraction u along chord i.
    double paramOf(std::size_t chord, double u) const { return from + (to - from) * (static_cast<double>(chord) + u) / chords; }
};

struct Source {
    ZcDbObjectId id;
    // A straight chain: piece i runs from vertices[i] to vertices[i + 1]
    // (a closed chain repeats its first vertex at the end). Otherwise the
    // pieces are `segments`.
    std::vector<ZcGePoint3d> vertices;
    std::vector<zrxdb::Segment> segments;
    // Chords along a curve of another kind (an ellipse, a spline, a tilted
    // circle): they give nearest points, intersections and perpendiculars,
    // but their vertices are no endpoints and their middles no midpoints.
    bool sampled = false;
    // The chords' ellipse, where nearest points and crossings are taken
    // from the ellipse itself.
    std::optional<EllipseShape> ellipse;
    // What a pick sees of the entity is this chain itself (a line, a
    // polyline of straight segments) or this node (a point); else a pick
    // measures the entity by its own outline or box.
    bool pickedAsIs = false;
    // The entity's place in the drawing order (a pick takes the last drawn
    // on a tie).
    std::uint32_t order = 0;

    std::size_t pieceCount() const { return vertices.empty() ? segments.size() : vertices.size() - 1; }
    zrxdb::Segment piece(std::size_t i) const
    {
        return vertices.empty() ? segments[i] : zrxdb::lineSegment(vertices[i], vertices[i + 1]);
    }
};

struct KeyPoint {
    ZcGePoint3d point;
    Mode mode;
    std::uint32_t source;
};

// Adds what the snaps see of one entity of the drawing: a source (unless
// it has no pieces) and its key points.
void addEntity(ZcDbObjectId id, std::uint32_t order, const ZcDbEntity& entity, std::vector<Source>& sources,
               std::vector<KeyPoint>& points);

} // namespace snap
