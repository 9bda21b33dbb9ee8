/*
 * Holds a hatch as flat loops of 2D vertices and bulges at one elevation, along with its fill
 * pattern. A loop is given as coordinates or traced from boundary entities by outlineOf, and
 * evaluateHatch traces it again later from the ids it kept. A loop may also carry an edge list,
 * but area and extents come from the vertices and bulges, so the vertices are the shape that
 * counts here. Setters ask checkWrite first and change nothing when they return an error. The
 * pattern is stored by name, scale and angle, and its lines are looked up and placed on request.
 */
#include "zrx/CurvePath.h"
#include "ui/CaselessText.h"
#include "GroupList.h"
#include "HatchPatterns.h"
#include "ZcDbInternals.h"
#include "dbents.h"

#include <cmath>

ZCRX_DEFINE_MEMBERS(ZcDbHatch, ZcDbEntity, "HATCH")

namespace {

using Piece = zrxdb::BoundaryPiece;

// The segments of a loop's outline, one at a time, in order.
template <class Visit>
void forEachLoopSegment(const std::vector<ZcGePoint2d>& vertices, const std::vector<double>& bulges, double elevation,
                        Visit&& visit)
{
    // n vertices give n segments, because the last one runs back to the first vertex: with 4
    // vertices, i = 3 joins vertex 3 to vertex 0. A vertex without a bulge starts a straight
    // segment.
    size_t n = vertices.size();
    for (size_t i = 0; i < n; ++i) {
        const size_t next = i + 1 == n ? 0 : i + 1;
        ZcGePoint3d a(vertices[i].x, vertices[i].y, elevation);
        ZcGePoint3d b(vertices[next].x, vertices[next].y, elevation);
        visit(zrxdb::bulgeSegment(a, b, i < bulges.size() ? bulges[i] : 0.0, ZcGeVector3d::kZAxis));
    }
}

// Builds the closed path that getArea measures, one segment per vertex.
zrxdb::Path loopPath(const std::vector<ZcGePoint2d>& vertices, const std::vector<double>& bulges, double elevation)
{
    zrxdb::Path path;
    path.closed = true;
    path.segments.reserve(vertices.size());
    forEachLoopSegment(vertices, bulges, elevation, [&path](const zrxdb::Segment& s) { path.segments.push_back(s); });
    return path;
}

} // namespace

Zcad::ErrorStatus ZcDbHatch::setPattern(HatchPatternType type, const ZTCHAR* name)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    if (name == nullptr) return Zcad::eInvalidInput;
    std::vector<zrxdb::PatternLine> lines;
    // Only predefined patterns that the lookup knows are accepted. The lines fetched here merely
    // prove that the name exists and are then dropped, as the getters look them up again from the
    // stored name.
    if (type != kPreDefined || !zrxdb::predefinedPattern(ui::upperCase(name), lines)) return Zcad::eInvalidInput;
    patternType_ = type;
    // The name as given (drawing files write "ansi31" as well as "ANSI31");
    // patterns are found by it whatever its case.
    patternName_ = name;
    return Zcad::eOk;
}

bool ZcDbHatch::isSolidFill() const { return ui::upperCase(patternName_) == "SOLID"; }

Zcad::ErrorStatus ZcDbHatch::setPatternScale(double scale)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    // Written as a negated comparison so that NaN is refused along with zero and negative scales.
    if (!(scale > 0.0)) return Zcad::eInvalidInput;
    patternScale_ = scale;
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbHatch::setPatternAngle(double angle)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    if (!std::isfinite(angle)) return Zcad::eInvalidInput;
    patternAngle_ = angle;
    return Zcad::eOk;
}

int ZcDbHatch::numPatternDefinitions() const
{
    std::vector<zrxdb::PatternLine> lines;
    zrxdb::predefinedPattern(ui::upperCase(patternName_), lines);
    return static_cast<int>(lines.size());
}

// Places one line family of the pattern in the plane, with the hatch's scale and angle applied. On
// a bad index the output arguments stay untouched.
Zcad::ErrorStatus ZcDbHatch::getPatternDefinitionAt(int index, double& angle, double& baseX, double& baseY,
                                                    double& offsetX, double& offsetY, ZcGeDoubleArray& dashes) const
{
    std::vector<zrxdb::PatternLine> lines;
    zrxdb::predefinedPattern(ui::upperCase(patternName_), lines);
    if (index < 0 || index >= static_cast<int>(lines.size())) return Zcad::eInvalidIndex;
    const zrxdb::PatternLine& line = lines[static_cast<size_t>(index)];
    // The base point turns by the pattern angle alone, while the offset below turns by the line's
    // full angle. These are two different rotations, so their sines and cosines can't be shared.
    double c = std::cos(patternAngle_), s = std::sin(patternAngle_);
    angle = line.angleDegrees * M_PI / 180.0 + patternAngle_;
    baseX = patternScale_ * (c * line.baseX - s * line.baseY);
    baseY = patternScale_ * (s * line.baseX + c * line.baseY);
    // The offset is given along and across the line; in the plane it turns
    // with the line.
    double ca = std::cos(angle), sa = std::sin(angle);
    // For a line at 45 degrees with pattern angle 0, scale 2, offset 0 along and 1 across, this
    // gives about (-1.414, 1.414), square to the line and 2 long.
    offsetX = patternScale_ * (ca * line.offsetAlong - sa * line.offsetAcross);
    offsetY = patternScale_ * (sa * line.offsetAlong + ca * line.offsetAcross);
    dashes.setLogicalLength(0);
    for (double d : line.dashes) dashes.append(d * patternScale_);
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbHatch::setHatchStyle(HatchStyle style)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    // The range test relies on the styles being numbered without gaps from kNormal to kIgnore.
    if (style < kNormal || style > kIgnore) return Zcad::eInvalidInput;
    style_ = style;
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbHatch::setAssociative(bool associative)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    associative_ = associative;
    return Zcad::eOk;
}

// Vertices hold only x and y, so changing this one number lifts the whole hatch.
Zcad::ErrorStatus ZcDbHatch::setElevation(double elevation)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    elevation_ = elevation;
    return Zcad::eOk;
}

// Traces the entities into one closed outline and writes to the loop only once everything has
// succeeded. The ids must follow each other round the boundary, since each piece is tried only
// against the end of the chain so far. The list must not be empty, which both callers check
// beforehand.
Zcad::ErrorStatus ZcDbHatch::outlineOf(const std::vector<ZcDbObjectId>& ids, Loop& loop) const
{
    std::vector<Piece> pieces;
    double magnitude = 0.0;
    for (ZcDbObjectId id : ids) {
        if (id.isNull()) return Zcad::eNullObjectId;
        auto* entity = ZcDbInternals::objectOf<ZcDbEntity>(id);
        if (entity == nullptr) return Zcad::eInvalidInput;
        if (entity->isErased()) return Zcad::eWasErased;
        Piece piece;
        if (!zrxdb::boundaryPieceOf(entity, piece)) return Zcad::eInvalidInput;
        for (const ZcGePoint2d& p : piece.points) magnitude = std::max({magnitude, std::fabs(p.x), std::fabs(p.y)});
        pieces.push_back(piece);
    }
    // The joining tolerance grows with the largest coordinate, as rounding does: 1e-6 for drawings
    // near the origin, 0.5 at coordinates of 500000.
    double tol = 1e-6 * std::max(1.0, magnitude);
    // Join the pieces end to start, turning a piece round when it was drawn
    // the other way.
    Piece chain = pieces.front();
    for (size_t i = 1; i < pieces.size(); ++i) {
        Piece next = pieces[i];
        if (next.points.front().distanceTo(chain.points.back()) > tol) next.reverse();
        // Only at the second piece may the first still be turned round; later the chain's
        // direction is fixed. Say the first runs (10,0) to (0,0) and the second (10,0) to (10,5):
        // turning the second doesn't help, so the chain turns to end at (10,0), and the second,
        // turned back, starts there.
        if (i == 1 && next.points.front().distanceTo(chain.points.back()) > tol) {
            chain.reverse();
            if (next.points.front().distanceTo(chain.points.back()) > tol) next.reverse();
        }
        if (next.points.front().distanceTo(chain.points.back()) > tol) return Zcad::eHatchNotClosed;
        // The joint is in both pieces, so one copy goes. This keeps one bulge per segment,
        // provided each piece has one bulge fewer than it has points.
        chain.points.pop_back();
        chain.points.insert(chain.points.end(), next.points.begin(), next.points.end());
        chain.bulges.insert(chain.bulges.end(), next.bulges.begin(), next.bulges.end());
    }
    // The start point is still repeated at the end here, so 3 points mean two distinct corners,
    // enough for a loop of two arcs.
    if (chain.points.size() < 3 || chain.points.front().distanceTo(chain.points.back()) > tol)
        return Zcad::eHatchNotClosed;
    // Dropping the repeated start leaves as many vertices as bulges, the layout in which
    // forEachLoopSegment closes the loop itself.
    chain.points.pop_back();
    loop.vertices = chain.points;
    loop.bulges = chain.bulges;
    loop.ids = ids;
    return Zcad::eOk;
}

// Adds a loop traced from entities and keeps their ids, so that evaluateHatch can trace it again.
// If tracing fails, no loop is added.
Zcad::ErrorStatus ZcDbHatch::appendLoop(int loopType, const ZcDbObjectIdArray& ids)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    if (ids.isEmpty()) return Zcad::eInvalidInput;
    Loop loop;
    loop.type = loopType;
    std::vector<ZcDbObjectId> list(ids.asArrayPtr(), ids.asArrayPtr() + ids.length());
    if (Zcad::ErrorStatus es = outlineOf(list, loop); es != Zcad::eOk) return es;
    loops_.push_back(loop);
    evaluated_ = false;
    return Zcad::eOk;
}

// Adds a loop from coordinates. It has no ids, so evaluateHatch leaves its shape alone. Two
// vertices are enough, because bulged segments between them can enclose an area. Bulges are either
// absent or one per vertex.
Zcad::ErrorStatus ZcDbHatch::appendLoop(int loopType, const ZcGePoint2dArray& vertices, const ZcGeDoubleArray& bulges)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    if (vertices.length() < 2 || (!bulges.isEmpty() && bulges.length() != vertices.length())) return Zcad::eInvalidInput;
    Loop loop;
    loop.type = loopType | kPolyline;
    loop.vertices.assign(vertices.asArrayPtr(), vertices.asArrayPtr() + vertices.length());
    // A closing vertex equal to the first is the same corner.
    if (loop.vertices.size() > 2 && loop.vertices.front().isEqualTo(loop.vertices.back())) loop.vertices.pop_back();
    // Every kept vertex gets a bulge, 0 where none was given. The copy stops at the vertex count,
    // so the bulge of a dropped closing vertex goes too: 5 vertices and 5 bulges of a closed
    // square become 4 and 4.
    loop.bulges.assign(loop.vertices.size(), 0.0);
    for (size_t i = 0; i < loop.vertices.size() && i < static_cast<size_t>(bulges.length()); ++i)
        loop.bulges[i] = bulges[static_cast<int>(i)];
    loops_.push_back(loop);
    evaluated_ = false;
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbHatch::removeLoopAt(int index)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    if (index < 0 || index >= numLoops()) return Zcad::eInvalidIndex;
    // Later loops move down by one, so indexes a caller holds beyond this one no longer fit.
    loops_.erase(loops_.begin() + index);
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbHatch::getLoopAt(int index, int& loopType, ZcGePoint2dArray& vertices, ZcGeDoubleArray& bulges) const
{
    if (index < 0 || index >= numLoops()) return Zcad::eInvalidIndex;
    const Loop& loop = loops_[static_cast<size_t>(index)];
    loopType = loop.type;
    vertices.setLogicalLength(0);
    bulges.setLogicalLength(0);
    for (const ZcGePoint2d& p : loop.vertices) vertices.append(p);
    for (double b : loop.bulges) bulges.append(b);
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbHatch::getAssocObjIdsAt(int index, ZcDbObjectIdArray& ids) const
{
    if (index < 0 || index >= numLoops()) return Zcad::eInvalidIndex;
    ids.setLogicalLength(0);
    for (ZcDbObjectId id : loops_[static_cast<size_t>(index)].ids) ids.append(id);
    return Zcad::eOk;
}

// Replaces the list of source entities without looking at them or changing the outline. The ids
// are first resolved in evaluateHatch, and with an empty list that call skips the loop.
Zcad::ErrorStatus ZcDbHatch::setAssocObjIdsAt(int index, const ZcDbObjectIdArray& ids)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    if (index < 0 || index >= numLoops()) return Zcad::eInvalidIndex;
    loops_[static_cast<size_t>(index)].ids.assign(ids.asArrayPtr(), ids.asArrayPtr() + ids.length());
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbHatch::setLoopEdgesAt(int index, const std::vector<Edge>& edges)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    if (index < 0 || index >= numLoops()) return Zcad::eInvalidIndex;
    // All edges are checked before any is stored, so a refused list leaves the loop as it was.
    for (const Edge& edge : edges)
        if (edge.kind != Edge::kLine && edge.kind != Edge::kCirArc) return Zcad::eInvalidInput;
    Loop& loop = loops_[static_cast<size_t>(index)];
    loop.edges = edges;
    // The kPolyline flag must agree with the edge list: set when there are no edges, cleared when
    // there are. The vertices aren't derived from the edges, so the caller has to supply edges
    // that match them.
    loop.type = edges.empty() ? loop.type | kPolyline : loop.type & ~kPolyline;
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbHatch::getLoopEdgesAt(int index, std::vector<Edge>& edges) const
{
    if (index < 0 || index >= numLoops()) return Zcad::eInvalidIndex;
    edges = loops_[static_cast<size_t>(index)].edges;
    return Zcad::eOk;
}

// Traces again every loop that has source entities. The argument is ignored.
Zcad::ErrorStatus ZcDbHatch::evaluateHatch(bool)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    if (loops_.empty()) return Zcad::eInvalidInput;
    // Works on a copy, so that a failure in a later loop doesn't leave earlier ones already
    // replaced.
    std::vector<Loop> fresh = loops_;
    for (Loop& loop : fresh) {
        if (loop.ids.empty()) continue;
        if (Zcad::ErrorStatus es = outlineOf(loop.ids, loop); es != Zcad::eOk) return es;
        // The outline is the entities' now, not the edges'.
        if (!loop.edges.empty()) loop.type |= kPolyline;
        loop.edges.clear();
    }
    loops_ = fresh;
    evaluated_ = true;
    return Zcad::eOk;
}

// Loops flagged external or outermost add their area and the others subtract it: an outer path of
// 100 and an unflagged one of 20 give 80. The absolute value keeps the result positive when no
// loop has either flag.
Zcad::ErrorStatus ZcDbHatch::getArea(double& area) const
{
    area = 0.0;
    for (const Loop& loop : loops_) {
        double a = loopPath(loop.vertices, loop.bulges, elevation_).area();
        area += (loop.type & (kExternal | kOutermost)) != 0 ? a : -a;
    }
    area = std::fabs(area);
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbHatch::getGeomExtents(ZcDbExtents& extents) const
{
    extents = ZcDbExtents();
    if (loops_.empty()) return Zcad::eInvalidInput;
    for (const Loop& loop : loops_) {
        forEachLoopSegment(loop.vertices, loop.bulges, elevation_, [&extents](const zrxdb::Segment& s) {
            // Start points suffice, since each segment ends where the next one of the closed loop
            // starts.
            extents.addPoint(s.start);
            if (!s.arc) return;
            // An arc can reach beyond its ends where its x or y is extreme. Along one axis that
            // happens at atan2(b, a) and at the opposite angle.
            for (int axis = 0; axis < 2; ++axis) {
                double a = s.xAxis[axis], b = s.yAxis[axis];
                for (double t : {std::atan2(b, a), std::atan2(b, a) + M_PI}) {
                    // The angle from the arc's start, wrapped into one turn; the added 4 pi keeps
                    // fmod's argument from going negative. On a half circle from angle 0 with the
                    // plain x and y axes, the top has rel = pi/2 and is added at fraction 0.5,
                    // while the bottom at 3 pi/2 lies beyond the sweep.
                    double rel = std::fmod(t - s.startAngle + 4.0 * M_PI, 2.0 * M_PI);
                    if (rel <= s.sweep) extents.addPoint(s.pointAt(rel / s.sweep));
                }
            }
        });
    }
    return Zcad::eOk;
}

// Carries a loop's edges along with its vertices. It reads elevation_, so transformBy must call it
// before storing the new elevation.
void ZcDbHatch::transformEdges(Loop& loop, const ZcGeMatrix3d& m, bool mirrored) const
{
    if (loop.edges.empty()) return;
    // A mirrored arc turns the other way: the loop is its outline then.
    if (mirrored) {
        loop.edges.clear();
        loop.type |= kPolyline;
        return;
    }
    auto moved = [&](ZcGePoint2d& p) {
        ZcGePoint3d q = m * ZcGePoint3d(p.x, p.y, elevation_);
        p.set(q.x, q.y);
    };
    ZcGeVector3d x(1, 0, 0);
    x.transformBy(m);
    double turn = std::atan2(x.y, x.x);
    for (Edge& edge : loop.edges) {
        moved(edge.start);
        moved(edge.end);
        moved(edge.center);
        edge.radius *= x.length();
        // Clockwise angles are measured clockwise.
        edge.startAngle += edge.ccw ? turn : -turn;
        edge.endAngle += edge.ccw ? turn : -turn;
    }
}

Zcad::ErrorStatus ZcDbHatch::transformBy(const ZcGeMatrix3d& m)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    ZcGeVector3d x(1, 0, 0), y(0, 1, 0);
    x.transformBy(m);
    y.transformBy(m);
    double tol = 1e-9 * std::max(1.0, m.scale());
    // The loops stay flat and keep circular arcs only if the matrix scales evenly and leaves the x
    // and y directions level. Anything else is refused before the first vertex moves.
    if (!m.isUniScaledOrtho() || std::fabs(x.z) > tol || std::fabs(y.z) > tol) return Zcad::eNotApplicable;
    // The turned axes span a plane facing down after a mirroring such as x to -x, but also after
    // half a turn about the x axis. In both cases the bulges must change sign.
    bool mirrored = x.crossProduct(y).z < 0.0;
    for (Loop& loop : loops_) {
        for (ZcGePoint2d& p : loop.vertices) {
            ZcGePoint3d q = m * ZcGePoint3d(p.x, p.y, elevation_);
            p.set(q.x, q.y);
        }
        if (mirrored)
            for (double& b : loop.bulges) b = -b;
        transformEdges(loop, m, mirrored);
    }
    // Has to come after the loops, which were moved using the old elevation.
    elevation_ = (m * ZcGePoint3d(0, 0, elevation_)).z;
    patternScale_ *= x.length();
    patternAngle_ += std::atan2(x.y, x.x);
    return Zcad::eOk;
}

// Lists the hatch's general data. Loops appear only as their number, and the angle goes out in
// radians, as it is held.
resbuf* ZcDbHatch::entGetGroups() const
{
    zrxdb::GroupList list;
    list.point(10, ZcGePoint3d(0, 0, elevation_)).text(2, patternName_.c_str());
    list.integer(70, isSolidFill() ? 1 : 0).integer(71, associative_ ? 1 : 0).count(91, numLoops());
    list.integer(75, style_).integer(76, patternType_).real(52, patternAngle_).real(41, patternScale_);
    return list.release();
}
