#include "snap/Snap.h"

#include "SnapIndex.h"

#include "dbelipse.h"
#include "zrx/Selection.h"
#include "zrx/SystemVariables.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace snap {

namespace {

// Of the pieces of one entity near the cursor, the ones nearest to it that
// are intersected with the others: enough for any crossing a person can
// point at, and a bound on the pairs when a dense graph fills the aperture.
constexpr std::size_t kIntersectedPerEntity = 64;

zrxdb::Segment seenFromAbove(zrxdb::Segment s)
{
    s.start.z = s.end.z = s.center.z = 0.0;
    s.xAxis.z = s.yAxis.z = 0.0;
    return s;
}

ZcGePoint3d flat(const ZcGePoint3d& p) { return {p.x, p.y, 0.0}; }

// The candidates met so far: the nearest of the modes other than Nearest,
// and the nearest Nearest.
class Candidates {
public:
    Candidates(const ZcGePoint3d& cursor, double aperture, int osmode) : cursor_(cursor), aperture_(aperture), osmode_(osmode) {}

    bool wants(Mode mode) const { return (osmode_ & mode) != 0; }
    void offer(const ZcGePoint3d& point, Mode mode, ZcDbObjectId entity)
    {
        if (!wants(mode)) return;
        const double dx = point.x - cursor_.x, dy = point.y - cursor_.y, square = dx * dx + dy * dy;
        Best& best = mode == Nearest ? nearest_ : other_;
        // Distances within rounding of each other are a tie: an
        // intersection at a line's end is computed, the end is given.
        const double tie = 1e-9 * aperture_;
        // Most candidates of a crowded aperture lose at once, without a
        // square root.
        if (!(square <= aperture_ * aperture_)) return;
        if (best.hit && square > (best.distance + tie) * (best.distance + tie)) return;
        const double d = std::sqrt(square);
        if (!(d <= aperture_)) return;
        bool better = !best.hit || d < best.distance - tie || (d <= best.distance + tie && mode < best.hit->mode);
        if (better) {
            best.hit = Hit{point, mode, entity};
            best.distance = d;
        }
    }
    std::optional<Hit> result() const { return other_.hit ? other_.hit : nearest_.hit; }
    bool nearestWins() const { return !other_.hit && nearest_.hit; }

private:
    struct Best {
        std::optional<Hit> hit;
        double distance = 0.0;
    };
    ZcGePoint3d cursor_;
    double aperture_;
    int osmode_;
    Best other_, nearest_;
};

// A point found on the flat piece, at the height of the piece itself there.
ZcGePoint3d lifted(const zrxdb::Segment& piece, const zrxdb::Segment& flatPiece, const ZcGePoint3d& p)
{
    return {p.x, p.y, piece.pointAt(flatPiece.nearestU(p, false, false)).z};
}

bool isWholeCircle(const zrxdb::Segment& s) { return s.arc && s.sweep >= 2 * std::numbers::pi - 1e-12; }

void offerPieceModes(const Source& source, const zrxdb::Segment& piece, const zrxdb::Segment& flatPiece, double tol,
                     const ZcGePoint3d& nearestOnIt, const std::optional<ZcGePoint3d>& base, Candidates& out)
{
    out.offer(lifted(piece, flatPiece, nearestOnIt), Nearest, source.id);
    if (!source.sampled && !isWholeCircle(piece)) {
        out.offer(piece.start, Endpoint, source.id);
        out.offer(piece.end, Endpoint, source.id);
        ZcGePoint3d middle = piece.arc ? piece.pointAt(0.5) : piece.start + (piece.end - piece.start) * 0.5;
        out.offer(middle, Midpoint, source.id);
    }
    if (!source.sampled && piece.arc && out.wants(Quadrant)) {
        const ZcGePoint3d& c = piece.center;
        const ZcGePoint3d quadrants[] = {{c.x + piece.radius, c.y, c.z},
                                         {c.x, c.y + piece.radius, c.z},
                                         {c.x - piece.radius, c.y, c.z},
                                         {c.x, c.y - piece.radius, c.z}};
        for (const ZcGePoint3d& q : quadrants)
            if (flatPiece.contains(flat(q), tol, false, false)) out.offer(q, Quadrant, source.id);
    }
    if (base && out.wants(Perpendicular)) {
        ZcGePoint3d from = flat(*base);
        if (!flatPiece.arc) {
            ZcGeVector3d along = flatPiece.end - flatPiece.start;
            double length2 = along.dotProduct(along);
            if (length2 > 0.0) {
                double t = (from - flatPiece.start).dotProduct(along) / length2;
                if (t >= 0.0 && t <= 1.0) {
                    // The foot exactly where the piece is axis-parallel.
                    ZcGePoint3d foot = flatPiece.start + along * t;
                    if (along.x == 0.0) foot.x = flatPiece.start.x;
                    if (along.y == 0.0) foot.y = flatPiece.start.y;
                    out.offer(lifted(piece, flatPiece, foot), Perpendicular, source.id);
                }
            }
        } else {
            ZcGeVector3d out1 = from - flatPiece.center;
            double length = out1.length();
            if (length > 0.0) {
                for (double side : {1.0, -1.0}) {
                    ZcGePoint3d foot = flatPiece.center + out1 * (side * flatPiece.radius / length);
                    if (out1.x == 0.0) foot.x = flatPiece.center.x;
                    if (out1.y == 0.0) foot.y = flatPiece.center.y;
                    if (flatPiece.contains(foot, tol, false, false)) out.offer(lifted(piece, flatPiece, foot), Perpendicular, source.id);
                }
            }
        }
    }
}

// The modes on a straight piece from a to b, without the general piece:
// most pieces of a drawing are straight, and a crowded aperture holds
// thousands of them. The distance of the piece from the cursor, seen from
// above.
double offerStraight(const Source& source, const ZcGePoint3d& a, const ZcGePoint3d& b, const ZcGePoint3d& cursor,
                     double aperture, const std::optional<ZcGePoint3d>& base, Candidates& out)
{
    const double dx = b.x - a.x, dy = b.y - a.y, length2 = dx * dx + dy * dy;
    auto at = [&](double t) { return t == 0.0 ? a : t == 1.0 ? b : a + (b - a) * t; };
    double t = length2 > 0.0 ? std::clamp(((cursor.x - a.x) * dx + (cursor.y - a.y) * dy) / length2, 0.0, 1.0) : 0.0;
    ZcGePoint3d nearest = at(t);
    const double distance = std::hypot(nearest.x - cursor.x, nearest.y - cursor.y);
    if (!(distance <= aperture)) return distance;
    out.offer(nearest, Nearest, source.id);
    if (!source.sampled) {
        out.offer(a, Endpoint, source.id);
        out.offer(b, Endpoint, source.id);
        if (out.wants(Midpoint)) out.offer(a + (b - a) * 0.5, Midpoint, source.id);
    }
    if (base && out.wants(Perpendicular) && length2 > 0.0) {
        double foot = ((base->x - a.x) * dx + (base->y - a.y) * dy) / length2;
        if (foot >= 0.0 && foot <= 1.0) {
            ZcGePoint3d p = at(foot);
            // The foot exactly where the piece is axis-parallel.
            if (dx == 0.0) p.x = a.x;
            if (dy == 0.0) p.y = a.y;
            out.offer(p, Perpendicular, source.id);
        }
    }
    return distance;
}

struct NearPiece {
    double distance;
    PieceRef ref;
};

// A crossing found on a chord of an ellipse, moved onto the ellipse itself:
// Newton's steps on the parameter from where the chord met the other
// piece's line or circle. The chord's point when the steps do not settle
// near it or the point found is not on the other piece.
ZcGePoint3d ontoTheEllipse(const EllipseShape& e, const zrxdb::Segment& chord, std::size_t index, const zrxdb::Segment& other,
                           const ZcGePoint3d& found, double tol)
{
    double length = chord.start.distanceTo(chord.end);
    double u = length > 0.0 ? std::hypot(found.x - chord.start.x, found.y - chord.start.y) / length : 0.0;
    const double start = e.paramOf(index, u), step = (e.to - e.from) / e.chords;
    double t = start;
    auto cross = [](const ZcGeVector3d& a, const ZcGeVector3d& b) { return a.x * b.y - a.y * b.x; };
    for (int i = 0; i < 8; ++i) {
        ZcGePoint3d p = e.at(t);
        ZcGeVector3d d = e.tangent(t);
        double f = 0.0, slope = 0.0;
        if (!other.arc) {
            ZcGeVector3d along = other.end - other.start;
            f = cross(along, p - other.start);
            slope = cross(along, d);
        } else {
            ZcGeVector3d out = p - other.center;
            out.z = 0.0;
            f = out.dotProduct(out) - other.radius * other.radius;
            slope = 2.0 * (out.x * d.x + out.y * d.y);
        }
        if (slope == 0.0) break;
        t -= f / slope;
    }
    ZcGePoint3d p = e.at(t);
    ZcGePoint3d seen(p.x, p.y, 0.0);
    if (!(std::fabs(t - start) <= 2.0 * step) || !other.contains(seen, tol, false, false)) return found;
    return {p.x, p.y, e.center.z};
}

// The foot of the perpendicular from `base` on an ellipse near one of its
// chords: Newton's steps on the parameter, from the chord's middle, to where
// the line from the base meets the ellipse at a right angle. The chords
// themselves would miss a foot at one of their vertices.
void offerEllipseFoot(const Source& source, std::size_t chord, const ZcGePoint3d& base, Candidates& out)
{
    const EllipseShape& e = *source.ellipse;
    const double start = e.paramOf(chord, 0.5), step = (e.to - e.from) / e.chords;
    const ZcGePoint3d from(base.x, base.y, e.center.z);
    double t = start;
    for (int i = 0; i < 8; ++i) {
        ZcGeVector3d offset = e.at(t) - from, d = e.tangent(t);
        offset.z = d.z = 0.0;
        ZcGeVector3d d2 = (e.major * -std::cos(t)) - e.minor * std::sin(t);
        d2.z = 0.0;
        double slope = d.dotProduct(d) + offset.dotProduct(d2);
        if (slope == 0.0) break;
        t -= offset.dotProduct(d) / slope;
    }
    if (!(std::fabs(t - start) <= step) || t < e.from || t > e.to) return;
    out.offer(e.at(t), Perpendicular, source.id);
}

// Neighbouring pieces of one chain meet at their common vertex, which is
// an endpoint, not an intersection.
bool neighbours(const Source& source, const PieceRef& a, const PieceRef& b)
{
    if (a.source != b.source) return false;
    std::uint32_t low = std::min(a.index, b.index), high = std::max(a.index, b.index);
    if (high - low == 1) return true;
    std::size_t last = source.pieceCount() - 1;
    return low == 0 && high == last && source.piece(0).start.isEqualTo(source.piece(last).end);
}

void offerIntersections(const SnapIndex& index, std::vector<NearPiece>& near, double tol, Candidates& out)
{
    // The nearest pieces of each entity, the entities in drawing order.
    std::sort(near.begin(), near.end(), [](const NearPiece& a, const NearPiece& b) {
        return a.ref.source != b.ref.source ? a.ref.source < b.ref.source : a.distance < b.distance;
    });
    struct Kept {
        PieceRef ref;
        zrxdb::Segment piece, flatPiece;
    };
    std::vector<Kept> kept;
    for (std::size_t i = 0, taken = 0; i < near.size(); ++i) {
        taken = i > 0 && near[i].ref.source == near[i - 1].ref.source ? taken + 1 : 0;
        if (taken >= kIntersectedPerEntity) continue;
        zrxdb::Segment piece = index.sources()[near[i].ref.source].piece(near[i].ref.index);
        kept.push_back({near[i].ref, piece, seenFromAbove(piece)});
    }
    std::vector<ZcGePoint3d> met;
    for (std::size_t i = 0; i < kept.size(); ++i)
        for (std::size_t j = i + 1; j < kept.size(); ++j) {
            const Source& source = index.sources()[kept[i].ref.source];
            const Source& other = index.sources()[kept[j].ref.source];
            if (neighbours(source, kept[i].ref, kept[j].ref)) continue;
            met.clear();
            zrxdb::intersectSegments(kept[i].flatPiece, false, false, kept[j].flatPiece, false, false, tol, met);
            for (ZcGePoint3d p : met) {
                p = lifted(kept[i].piece, kept[i].flatPiece, p);
                if (source.ellipse && !other.sampled)
                    p = ontoTheEllipse(*source.ellipse, kept[i].flatPiece, kept[i].ref.index, kept[j].flatPiece, p, tol);
                else if (other.ellipse && !source.sampled)
                    p = ontoTheEllipse(*other.ellipse, kept[j].flatPiece, kept[j].ref.index, kept[i].flatPiece, p, tol);
                out.offer(p, Intersection, source.id);
            }
        }
}

// A nearest point on an ellipse, taken from the ellipse itself rather than
// its chords: the host's closest point, made exact to rounding by a few
// Newton steps on the parameter (where the distance's derivative is 0).
std::optional<Hit> onTheEllipse(const Hit& hit, const ZcGePoint3d& cursor)
{
    ZcDbEllipse* ellipse = nullptr;
    if (zcdbOpenObject(ellipse, hit.entity, ZcDb::kForRead) != Zcad::eOk) return hit;
    const ZcGePoint3d c = ellipse->center(), q(cursor.x, cursor.y, c.z);
    const ZcGeVector3d a = ellipse->majorAxis(), b = ellipse->minorAxis();
    ZcGePoint3d closest;
    double t = 0.0, from = 0.0, to = 0.0;
    bool found = ellipse->getClosestPointTo(q, closest) == Zcad::eOk && ellipse->getParamAtPoint(closest, t) == Zcad::eOk &&
                 ellipse->getStartParam(from) == Zcad::eOk && ellipse->getEndParam(to) == Zcad::eOk;
    ellipse->close();
    if (!found) return hit;
    for (int step = 0; step < 4; ++step) {
        ZcGeVector3d offset = c + a * std::cos(t) + b * std::sin(t) - q;
        ZcGeVector3d d1 = b * std::cos(t) - a * std::sin(t), d2 = a * -std::cos(t) - b * std::sin(t);
        double slope = d1.dotProduct(d1) + offset.dotProduct(d2);
        if (slope <= 0.0) break;
        t -= offset.dotProduct(d1) / slope;
    }
    if (t < from || t > to) return Hit{closest, Nearest, hit.entity};
    return Hit{c + a * std::cos(t) + b * std::sin(t), Nearest, hit.entity};
}

// The search of find, over the cells of the index near the cursor, or
// over every piece and point of the drawing.
std::optional<Hit> search(const SnapIndex& index, const ZcGePoint3d& cursorWorld, double apertureWorld, int osmode,
                          const std::optional<ZcGePoint3d>& basePoint, bool everything)
{
    if (!(apertureWorld >= 0.0) || !std::isfinite(cursorWorld.x) || !std::isfinite(cursorWorld.y)) return std::nullopt;
    const ZcGePoint3d cursor = flat(cursorWorld);
    const Area area{cursor.x - apertureWorld, cursor.y - apertureWorld, cursor.x + apertureWorld, cursor.y + apertureWorld};
    const double tol = zrxdb::tolerance(std::max({std::fabs(cursor.x), std::fabs(cursor.y), apertureWorld}));
    Candidates candidates(cursor, apertureWorld, osmode);

    std::vector<std::uint32_t> points;
    std::vector<PieceRef> pieces;
    if (everything) {
        for (std::uint32_t i = 0; i < index.keyPoints().size(); ++i) points.push_back(i);
        for (std::uint32_t s = 0; s < index.sources().size(); ++s)
            for (std::size_t i = 0; i < index.sources()[s].pieceCount(); ++i) pieces.push_back({s, static_cast<std::uint32_t>(i)});
    } else {
        index.keyPointsIn(area, points);
        index.piecesIn(area, pieces);
    }
    for (std::uint32_t i : points) {
        const KeyPoint& p = index.keyPoints()[i];
        candidates.offer(p.point, p.mode, index.sources()[p.source].id);
    }
    std::vector<NearPiece> near;
    for (const PieceRef& ref : pieces) {
        const Source& source = index.sources()[ref.source];
        double distance = 0.0;
        if (!source.vertices.empty()) {
            distance = offerStraight(source, source.vertices[ref.index], source.vertices[ref.index + 1], cursor, apertureWorld,
                                     basePoint, candidates);
            if (source.ellipse && basePoint && distance <= apertureWorld && candidates.wants(Perpendicular))
                offerEllipseFoot(source, ref.index, *basePoint, candidates);
        } else {
            const zrxdb::Segment& piece = source.segments[ref.index];
            zrxdb::Segment flatPiece = seenFromAbove(piece);
            ZcGePoint3d nearest = flatPiece.pointAt(flatPiece.nearestU(cursor, false, false));
            distance = nearest.distanceTo(cursor);
            if (distance <= apertureWorld) offerPieceModes(source, piece, flatPiece, tol, nearest, basePoint, candidates);
        }
        if (distance <= apertureWorld && candidates.wants(Intersection)) near.push_back({distance, ref});
    }
    if (!near.empty()) offerIntersections(index, near, tol, candidates);

    std::optional<Hit> hit = candidates.result();
    if (hit && candidates.nearestWins()) {
        auto at = std::find_if(index.sources().begin(), index.sources().end(),
                               [&](const Source& s) { return s.id == hit->entity && s.ellipse.has_value(); });
        if (at != index.sources().end()) return onTheEllipse(*hit, cursor);
    }
    return hit;
}

} // namespace

int runningModes()
{
    std::optional<zrx::SystemVariables::Value> value = zrx::SystemVariables::instance().get("OSMODE");
    const short* bits = value ? std::get_if<short>(&*value) : nullptr;
    return bits != nullptr ? *bits : 0;
}

std::optional<Hit> find(ZcDbDatabase& db, const ZcGePoint3d& cursorWorld, double apertureWorld, int osmode,
                        const std::optional<ZcGePoint3d>& basePoint)
{
    return search(SnapIndex::of(db), cursorWorld, apertureWorld, osmode, basePoint, false);
}

std::optional<Hit> findByScan(ZcDbDatabase& db, const ZcGePoint3d& cursorWorld, double apertureWorld, int osmode,
                              const std::optional<ZcGePoint3d>& basePoint)
{
    return search(SnapIndex::of(db), cursorWorld, apertureWorld, osmode, basePoint, true);
}

IndexFigures indexFigures(ZcDbDatabase& db)
{
    const SnapIndex& index = SnapIndex::of(db);
    return {index.pieceCount(), index.keyPoints().size(), index.cellCount()};
}

std::vector<ZcDbObjectId> inWindow(ZcDbDatabase& db, const ZcGePoint3d& a, const ZcGePoint3d& b, bool crossing)
{
    return zrx::windowSelection(db, {a.x, a.y}, {b.x, b.y}, crossing);
}

const char* name(Mode m)
{
    switch (m) {
    case Endpoint: return "Endpoint";
    case Midpoint: return "Midpoint";
    case Center: return "Center";
    case Node: return "Node";
    case Quadrant: return "Quadrant";
    case Intersection: return "Intersection";
    case Insertion: return "Insertion";
    case Perpendicular: return "Perpendicular";
    case Nearest: return "Nearest";
    }
    return "Snap";
}

ZcGePoint3d ortho(const ZcGePoint3d& base, const ZcGePoint3d& point, const ZcGeVector3d& xAxis)
{
    ZcGeVector3d x(xAxis.x, xAxis.y, 0.0);
    if (x.length() == 0.0) x = ZcGeVector3d::kXAxis;
    x = x.normal();
    const ZcGeVector3d y(-x.y, x.x, 0.0);
    const ZcGeVector3d d(point.x - base.x, point.y - base.y, 0.0);
    double along = d.dotProduct(x), across = d.dotProduct(y);
    bool horizontal = std::fabs(along) >= std::fabs(across);
    ZcGePoint3d forced = horizontal ? base + x * along : base + y * across;
    // Exactly on the line where the axes are the world's.
    if (x.y == 0.0) (horizontal ? forced.y : forced.x) = horizontal ? base.y : base.x;
    forced.z = base.z;
    return forced;
}

} // namespace snap
