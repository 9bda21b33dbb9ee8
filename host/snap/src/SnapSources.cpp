#include "SnapSources.h"

#include "dxf/EntityKind.h"

#include "dbents.h"
#include "db3dpoly.h"
#include "dbblkref.h"
#include "dbelipse.h"
#include "dbmtext.h"
#include "dbpl.h"
#include "dbpoint.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace snap {

namespace {

// Chords of a curve that is sampled rather than taken piece by piece.
constexpr int kChordsPerCurve = 512;

bool facesUp(const ZcGeVector3d& normal)
{
    return std::fabs(normal.x) < 1e-12 && std::fabs(normal.y) < 1e-12 && normal.z != 0.0;
}

class Collector {
public:
    Collector(ZcDbObjectId id, std::uint32_t order, std::vector<Source>& sources, std::vector<KeyPoint>& points)
        : id_(id), order_(order), sources_(sources), points_(points)
    {
    }

    void point(const ZcGePoint3d& at, Mode mode) { points_.push_back({at, mode, index()}); }
    // A source of its own for the entity (an entity drawn as several
    // polylines gives one source each).
    Source& source()
    {
        sources_.push_back({});
        sources_.back().id = id_;
        sources_.back().order = order_;
        return sources_.back();
    }
    // A curve drawn as chords through `along`; its ends, when it is open,
    // are its endpoints.
    void sampled(std::vector<ZcGePoint3d> along, bool closed, std::optional<EllipseShape> ellipse = std::nullopt)
    {
        if (along.empty()) return;
        if (!closed && along.size() > 1) {
            point(along.front(), Endpoint);
            point(along.back(), Endpoint);
        }
        if (closed) along.push_back(along.front());
        if (along.size() < 2) return;
        Source& s = source();
        s.vertices = std::move(along);
        s.sampled = true;
        s.ellipse = ellipse;
    }
    // The key points that follow belong to the next source; a key point
    // names its entity through the source it belongs to, so an entity with
    // key points only (a point, a text) still needs a source without
    // pieces.
    std::uint32_t index()
    {
        if (sources_.empty() || sources_.back().id != id_) source();
        return static_cast<std::uint32_t>(sources_.size() - 1);
    }

private:
    ZcDbObjectId id_;
    std::uint32_t order_;
    std::vector<Source>& sources_;
    std::vector<KeyPoint>& points_;
};

std::vector<ZcGePoint3d> samplesOf(const ZcDbCurve& curve, int chords)
{
    std::vector<ZcGePoint3d> along;
    double from = 0.0, to = 0.0;
    if (curve.getStartParam(from) != Zcad::eOk || curve.getEndParam(to) != Zcad::eOk) return along;
    for (int i = 0; i <= chords; ++i) {
        ZcGePoint3d p;
        if (curve.getPointAtParam(from + (to - from) * i / chords, p) == Zcad::eOk) along.push_back(p);
    }
    return along;
}

// A curve by the chain its own class makes of it (the class registers how,
// with zrxdb::PathRegistration): straight pieces are a chain of vertices
// that a pick sees as it is; a chain with arcs gives its pieces where it
// lies facing up (and the centres of its arcs where asked), else chords
// along it (always, where its plane is not given). False for a curve of a
// class that makes no chain.
bool addCurve(const ZcDbCurve& curve, const ZcGeVector3d* normal, bool arcCentres, Collector& out)
{
    const std::shared_ptr<const zrxdb::Path> path = zrxdb::sharedPathOf(&curve);
    if (!path) return false;
    if (path->single) {
        out.point(path->singlePoint, Endpoint);
        return true;
    }
    const std::vector<zrxdb::Segment>& segments = path->segments;
    if (segments.empty()) return true;
    if (std::none_of(segments.begin(), segments.end(), [](const zrxdb::Segment& s) { return s.arc; })) {
        Source& source = out.source();
        source.vertices.reserve(segments.size() + 1);
        for (const zrxdb::Segment& s : segments) source.vertices.push_back(s.start);
        source.vertices.push_back(segments.back().end);
        source.pickedAsIs = true;
        return true;
    }
    if (normal == nullptr || !facesUp(*normal)) {
        // Seen from above it is an ellipse or a chain of them. A curve of
        // one closed piece (a circle) has no ends.
        std::vector<ZcGePoint3d> along = samplesOf(curve, kChordsPerCurve);
        const bool ring = curve.isClosed() && segments.size() == 1;
        if (ring && !along.empty()) along.pop_back();
        out.sampled(std::move(along), ring);
        return true;
    }
    if (arcCentres)
        for (const zrxdb::Segment& s : segments)
            if (s.arc) out.point(s.center, Center);
    out.source().segments = segments;
    return true;
}

void addEllipse(const ZcDbEllipse& ellipse, Collector& out)
{
    out.point(ellipse.center(), Center);
    double from = 0.0, to = 0.0;
    ellipse.getStartParam(from);
    ellipse.getEndParam(to);
    bool closed = ellipse.isClosed();
    // The ends of the axes, where they lie on the arc (whose parameters run
    // from a start below 2 pi for less than a whole turn).
    for (int k = 0; k < (closed ? 4 : 8); ++k) {
        double t = k * std::numbers::pi / 2;
        ZcGePoint3d p;
        bool onArc = closed || (t >= from - 1e-12 && t <= to + 1e-12);
        if (onArc && ellipse.getPointAtParam(t, p) == Zcad::eOk) out.point(p, Quadrant);
    }
    std::vector<ZcGePoint3d> along = samplesOf(ellipse, kChordsPerCurve);
    if (closed && !along.empty()) along.pop_back();
    std::optional<EllipseShape> shape;
    if (facesUp(ellipse.normal()))
        shape = EllipseShape{ellipse.center(), ellipse.majorAxis(), ellipse.minorAxis(), from, to, kChordsPerCurve};
    out.sampled(std::move(along), closed, shape);
}

// An entity of a kind the database does not model (a spline, a text), seen
// through what it draws.
class SketchedKind : public dxf::Sketch {
public:
    explicit SketchedKind(Collector& out) : out_(out) {}
    void polyline(const std::vector<ZcGePoint3d>& points, bool closed) override { out_.sampled(points, closed); }
    void widePolyline(const std::vector<ZcGePoint3d>& points, double) override { out_.sampled(points, false); }
    void dot(const ZcGePoint3d& at) override { out_.point(at, Node); }
    void filledPolygon(const std::vector<ZcGePoint3d>& points) override { out_.sampled(points, true); }
    void text(const ZcDbMText& text) override { out_.point(text.location(), Insertion); }
    void singleLineText(const dxf::SingleLineText& text) override
    {
        // Left-aligned texts (and aligned and fitted ones) are placed by
        // their first point, all others by their second.
        bool byFirst = (text.horizontal == 0 && text.vertical == 0) || text.horizontal == 3 || text.horizontal == 5;
        out_.point(byFirst ? text.first : text.second, Insertion);
    }
    void hatch(const ZcDbHatch&) override {}
    void blockReference(const ZcDbBlockReference& reference) override { out_.point(reference.position(), Insertion); }
    // Curves are drawn as finely as the kinds allow.
    double deviceLength(double worldLength) const override { return worldLength * 1e6; }

private:
    Collector& out_;
};

} // namespace

void addEntity(ZcDbObjectId id, std::uint32_t order, const ZcDbEntity& entity, std::vector<Source>& sources,
               std::vector<KeyPoint>& points)
{
    Collector out(id, order, sources, points);
    if (auto* point = ZcDbPoint::cast(&entity)) {
        out.point(point->position(), Node);
        sources.back().pickedAsIs = true;
        return;
    }
    // Circles and arcs keep their centres, tilted or not; a lightweight
    // polyline has the centres of its arcs.
    if (auto* arc = ZcDbArc::cast(&entity)) {
        const ZcGeVector3d normal = arc->normal();
        out.point(arc->center(), Center);
        addCurve(*arc, &normal, false, out);
        return;
    }
    if (auto* circle = ZcDbCircle::cast(&entity)) {
        const ZcGeVector3d normal = circle->normal();
        out.point(circle->center(), Center);
        addCurve(*circle, &normal, false, out);
        return;
    }
    if (auto* ellipse = ZcDbEllipse::cast(&entity)) return addEllipse(*ellipse, out);
    if (auto* pline = ZcDbPolyline::cast(&entity)) {
        const ZcGeVector3d normal = pline->normal();
        addCurve(*pline, &normal, true, out);
        return;
    }
    if (auto* poly3d = ZcDb3dPolyline::cast(&entity)) {
        // Straight pieces only, so its vertices are its chain: read as they
        // are, without building the chain that the polyline would then keep
        // (about 150 bytes a piece, 150 MB on a graph line of 10^6 points).
        const ZcArray<ZcGePoint3d> positions = poly3d->vertexPositions();
        if (positions.length() > 1) {
            Source& source = out.source();
            source.vertices.reserve(static_cast<std::size_t>(positions.length()) + 1);
            for (int i = 0; i < positions.length(); ++i) source.vertices.push_back(positions.at(i));
            if (poly3d->isClosed()) source.vertices.push_back(positions.at(0));
            source.pickedAsIs = true;
            return;
        }
    }
    // The other curves of straight pieces (lines, 3D polylines, leaders).
    if (auto* curve = ZcDbCurve::cast(&entity); curve != nullptr && addCurve(*curve, nullptr, false, out))
        return;
    if (auto* text = ZcDbMText::cast(&entity)) return out.point(text->location(), Insertion);
    if (auto* reference = ZcDbBlockReference::cast(&entity)) return out.point(reference->position(), Insertion);
    if (const dxf::EntityKind* kind = dxf::kindOf(entity)) {
        SketchedKind sketch(out);
        kind->draw(entity, sketch);
    }
}

} // namespace snap
