// The division of the line between the boundary points where it crosses
// the axis.
//
// The host gives the crossings as points. Cutting the line at each point
// in turn, each time searching every part for its point nearest to it,
// would cost the number of vertices times the number of crossings (10^8
// for a graph of 100,000 points crossing its axis 1,000 times). Instead
// the line is walked once: where a segment meets the axis, the host's
// crossing there (found by its position along the axis among the sorted
// crossings) becomes a cut, and all cuts are made in one pass.
#include "Powierzchnia_calc.h"

#include "PolySplit.h"
#include "UI_ArcSegment.h"

#include <algorithm>
#include <cmath>

namespace {

// The axis in the world XY plane: a point on it and its unit direction.
struct Axis {
    ZcGePoint2d origin;
    double dx = 1.0;
    double dy = 0.0;

    // Signed distance from the axis, positive to its left.
    double side(const ZcGePoint2d& p) const { return dx * (p.y - origin.y) - dy * (p.x - origin.x); }
    // Position along the axis.
    double along(const ZcGePoint2d& p) const { return dx * (p.x - origin.x) + dy * (p.y - origin.y); }
};

struct Hit {
    double fraction = 0.0;
    ZcGePoint2d point;
};

double planarDistance(const ZcGePoint2d& a, const ZcGePoint2d& b) { return std::hypot(b.x - a.x, b.y - a.y); }

// Where the straight segment from a to b meets the axis.
void straightHits(const Axis& axis, const ZcGePoint2d& a, const ZcGePoint2d& b, double tol, std::vector<Hit>& hits)
{
    double da = axis.side(a);
    double db = axis.side(b);
    if ((da > tol && db > tol) || (da < -tol && db < -tol)) return;
    if (std::fabs(da) <= tol && std::fabs(db) <= tol) {
        // Along the axis: it meets it at both ends.
        hits.push_back({0.0, a});
        hits.push_back({1.0, b});
        return;
    }
    double u = std::clamp(da / (da - db), 0.0, 1.0);
    hits.push_back({u, ZcGePoint2d(a.x + u * (b.x - a.x), a.y + u * (b.y - a.y))});
}

// Where the arc segment from a to b with bulge meets the axis; the fraction
// is the share of its included angle.
void arcHits(const Axis& axis, const ZcGePoint2d& a, const ZcGePoint2d& b, double bulge, double tol,
             std::vector<Hit>& hits)
{
    ZcGePoint3d a3(a.x, a.y, 0.0), b3(b.x, b.y, 0.0);
    ZcGePoint3d c3 = centreFromBulge(a3, b3, bulge);
    double radius = radiusFromBulge(a3, b3, bulge);
    ZcGePoint2d centre(c3.x, c3.y);
    double dc = axis.side(centre);
    if (std::fabs(dc) > radius + tol) return;
    double half = std::sqrt(std::max(radius * radius - dc * dc, 0.0));
    ZcGePoint2d foot(centre.x + dc * axis.dy, centre.y - dc * axis.dx);
    double sweep = angleOfBulge(bulge);
    double startAngle = std::atan2(a.y - centre.y, a.x - centre.x);
    for (double sign : {-1.0, 1.0}) {
        ZcGePoint2d p(foot.x + sign * half * axis.dx, foot.y + sign * half * axis.dy);
        double turn = std::atan2(p.y - centre.y, p.x - centre.x) - startAngle;
        // The turn from the start in the arc's own sense, 0 to 2 pi.
        if (sweep < 0.0) turn = -turn;
        turn = std::fmod(turn, 2.0 * M_PI);
        if (turn < 0.0) turn += 2.0 * M_PI;
        double whole = std::fabs(sweep);
        double slack = tol / std::max(radius, tol);
        if (turn > whole + slack) {
            // Just before the start, by rounding, is at the start.
            if (2.0 * M_PI - turn > slack) continue;
            turn = 0.0;
        }
        hits.push_back({std::min(turn / whole, 1.0), p});
        if (half <= tol) break; // a touch: one point
    }
}

// The line's vertices and their lengths along it, kept from one run to the
// next: for a graph line of a million vertices they are 48 MB, which would
// otherwise be given back and faulted in again at every run.
PolyVertices& keptVertices()
{
    static PolyVertices kept;
    return kept;
}

std::vector<double>& keptLengths()
{
    static std::vector<double> kept;
    return kept;
}

} // namespace

void Powierzchnia_calc::divideAtCrossings(ZcDbObjectId line, const UI_Point& origin, const UI_Point& unit)
{
    ZcDbPolyline* pline = nullptr;
    if (zcdbOpenObject(pline, line, ZcDb::kForWrite) != Zcad::eOk) return;

    // 5. The crossings: B against the axis, the axis extended, B not.
    ZcDbPolyline axisLine(2);
    axisLine.addVertexAt(0, origin.to2d(), 0.0, -1.0, -1.0);
    axisLine.addVertexAt(1, unit.to2d(), 0.0, -1.0, -1.0);
    ZcGePoint3dArray crossings;
    pline->intersectWith(&axisLine, ZcDb::kExtendArg, crossings);

    // 6. Division: B keeps the last part, the parts before it are new
    // polylines, listed after B in their order along it.
    outlines.add(line);
    PolyVertices& vertices = keptVertices();
    readVertices(*pline, vertices);
    Axis axis;
    axis.origin = origin.to2d();
    double length = std::hypot(unit.x - origin.x, unit.y - origin.y);
    if (length > 0.0 && vertices.size() >= 2 && crossings.length() > 0) {
        axis.dx = (unit.x - origin.x) / length;
        axis.dy = (unit.y - origin.y) / length;
        double magnitude = 1.0;
        for (const PolyVertex& v : vertices) magnitude = std::max({magnitude, std::fabs(v.point.x), std::fabs(v.point.y)});
        const double tol = 1e-9 * magnitude;
        const double match = 1e-7 * magnitude;

        std::vector<std::pair<double, ZcGePoint2d>> known;
        for (int i = 0; i < crossings.length(); ++i) {
            ZcGePoint2d p(crossings[i].x, crossings[i].y);
            known.emplace_back(axis.along(p), p);
        }
        std::sort(known.begin(), known.end(), [](const auto& l, const auto& r) { return l.first < r.first; });
        auto isCrossing = [&](const ZcGePoint2d& p) {
            double t = axis.along(p);
            auto it = std::lower_bound(known.begin(), known.end(), t - match,
                                       [](const auto& k, double value) { return k.first < value; });
            for (; it != known.end() && it->first <= t + match; ++it) {
                if (planarDistance(it->second, p) <= match) return true;
            }
            return false;
        };

        // Lengths along B, for the rule that no part is shorter than the
        // least cut.
        std::vector<double>& start = keptLengths();
        start.assign(vertices.size(), 0.0);
        for (std::size_t i = 0; i + 1 < vertices.size(); ++i) {
            const PolyVertex& a = vertices[i];
            const PolyVertex& b = vertices[i + 1];
            double chord = planarDistance(a.point, b.point);
            double segment = a.bulge == 0.0 || chord == 0.0
                                 ? chord
                                 : std::fabs(angleOfBulge(a.bulge)) *
                                       radiusFromBulge(ZcGePoint3d(a.point.x, a.point.y, 0.0),
                                                       ZcGePoint3d(b.point.x, b.point.y, 0.0), a.bulge);
            start[i + 1] = start[i] + segment;
        }
        const double total = start.back();

        std::vector<PolyCut> cuts;
        double lastCut = 0.0;
        std::vector<Hit> hits;
        for (std::size_t i = 0; i + 1 < vertices.size(); ++i) {
            hits.clear();
            const PolyVertex& a = vertices[i];
            const PolyVertex& b = vertices[i + 1];
            if (a.bulge == 0.0 || planarDistance(a.point, b.point) == 0.0) straightHits(axis, a.point, b.point, tol, hits);
            else arcHits(axis, a.point, b.point, a.bulge, tol, hits);
            std::sort(hits.begin(), hits.end(), [](const Hit& l, const Hit& r) { return l.fraction < r.fraction; });
            for (const Hit& hit : hits) {
                double at = start[i] + hit.fraction * (start[i + 1] - start[i]);
                if (at <= lastCut + kCutAfterStart || at >= total - kCutBeforeEnd) continue;
                if (!isCrossing(hit.point)) continue;
                cuts.push_back(PolyCut{static_cast<unsigned>(i), hit.fraction, hit.point});
                lastCut = at;
            }
        }

        if (!cuts.empty()) {
            std::vector<PolyVertices> pieces = cutPieces(vertices, cuts);
            for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
                ZcDbObjectId piece = addPolylinePiece(pieces[i], *pline);
                if (!piece.isNull()) outlines.add(piece);
            }
            writeVertices(*pline, pieces.back());
        }
    }
    pline->close();
}
