/*
 * Stores a lightweight polyline as 2D vertices with bulges and widths, lying in a plane given by
 * normal_ and elevation_. World points are made on demand from the plane's axes, which planeAxes
 * keeps until the normal changes. Changes to vertices, bulges, closure and elevation raise edits_,
 * by which getGeomExtents tells whether the kept chain of segments still matches the geometry. The
 * functions at the end turn the vertices into a path or a boundary and are registered for the
 * class.
 */
#include "zrx/CurvePath.h"
#include "ZcDbInternals.h"
#include "GroupList.h"
#include "dbpl.h"

#include <cmath>

ZCRX_DEFINE_MEMBERS(ZcDbPolyline, ZcDbCurve, "LWPOLYLINE")

ZcDbPolyline::ZcDbPolyline(unsigned int reservedVertices) { vertices_.reserve(reservedVertices); }

Zcad::ErrorStatus ZcDbPolyline::addVertexAt(unsigned int index, const ZcGePoint2d& point, double bulge,
                                            double startWidth, double endWidth)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    // A width of -1.0 means that none was given and is stored as zero; other negative widths are
    // refused.
    auto width = [](double w) { return w == -1.0 ? 0.0 : w; };
    if (width(startWidth) < 0.0 || width(endWidth) < 0.0 || !std::isfinite(bulge)) return Zcad::eInvalidInput;
    Vertex v{point, bulge, width(startWidth), width(endWidth)};
    ++edits_;
    // An index at or past the end appends, unlike in removeVertexAt, where it is an error.
    if (index >= vertices_.size()) vertices_.push_back(v);
    else vertices_.insert(vertices_.begin() + index, v);
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbPolyline::removeVertexAt(unsigned int index)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    if (index >= vertices_.size()) return Zcad::eInvalidIndex;
    ++edits_;
    vertices_.erase(vertices_.begin() + index);
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbPolyline::getPointAt(unsigned int index, ZcGePoint3d& point) const
{
    if (index >= vertices_.size()) return Zcad::eInvalidIndex;
    // The plane's own coordinates, placed in the world by the normal.
    const PlaneAxes& axes = planeAxes();
    const ZcGePoint2d& p = vertices_[index].point;
    point = ZcGePoint3d::kOrigin + axes.x * p.x + axes.y * p.y + axes.unit * elevation_;
    return Zcad::eOk;
}

const ZcDbPolyline::PlaneAxes& ZcDbPolyline::planeAxes() const
{
    // axes_ is written from this const method as a cache. The reference returned points into it,
    // so its values change once the normal does and the axes are asked for again.
    PlaneAxes& a = axes_;
    // Compared exactly, without a tolerance, so even a tiny change of the normal gives new axes.
    // The found flag covers the first call, when there is nothing to compare with.
    const bool same = a.found && a.of.x == normal_.x && a.of.y == normal_.y && a.of.z == normal_.z;
    if (same) return a;
    a.of = normal_;
    ge::planeAxes(normal_, a.x, a.y);
    a.unit = normal_.normal();
    a.found = true;
    return a;
}

Zcad::ErrorStatus ZcDbPolyline::getPointAt(unsigned int index, ZcGePoint2d& point) const
{
    if (index >= vertices_.size()) return Zcad::eInvalidIndex;
    point = vertices_[index].point;
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbPolyline::getBulgeAt(unsigned int index, double& bulge) const
{
    if (index >= vertices_.size()) return Zcad::eInvalidIndex;
    bulge = vertices_[index].bulge;
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbPolyline::setBulgeAt(unsigned int index, double bulge)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    if (index >= vertices_.size()) return Zcad::eInvalidIndex;
    if (!std::isfinite(bulge)) return Zcad::eInvalidInput;
    // Raised with each change of shape; otherwise a chain kept from before would still pass as
    // current.
    ++edits_;
    vertices_[index].bulge = bulge;
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbPolyline::getWidthsAt(unsigned int index, double& startWidth, double& endWidth) const
{
    if (index >= vertices_.size()) return Zcad::eInvalidIndex;
    startWidth = vertices_[index].startWidth;
    endWidth = vertices_[index].endWidth;
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbPolyline::setWidthsAt(unsigned int index, double startWidth, double endWidth)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    if (index >= vertices_.size()) return Zcad::eInvalidIndex;
    if (!(startWidth >= 0.0) || !(endWidth >= 0.0)) return Zcad::eInvalidInput;
    vertices_[index].startWidth = startWidth;
    vertices_[index].endWidth = endWidth;
    return Zcad::eOk;
}

void ZcDbPolyline::setClosed(bool closed)
{
    if (!isWriteEnabled()) return;
    ++edits_;
    closed_ = closed;
}

Zcad::ErrorStatus ZcDbPolyline::setElevation(double elevation)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    ++edits_;
    elevation_ = elevation;
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbPolyline::getGeomExtents(ZcDbExtents& extents) const
{
    // Segment by segment: the extents of a long polyline need no chain of
    // all its segments.
    extents = ZcDbExtents();
    // An empty polyline has no extents; the caller gets the error together with freshly reset
    // extents.
    if (numVerts() == 0) return Zcad::eInvalidInput;
    // One vertex makes no segment, so its point has to be added by itself.
    if (numVerts() == 1) {
        ZcGePoint3d single;
        getPointAt(0u, single);
        extents.addPoint(single);
        return Zcad::eOk;
    }
    auto add = [&extents](const zrxdb::Segment& s) {
        extents.addPoint(s.start);
        extents.addPoint(s.end);
        if (!s.arc) return;
        // Sample the extreme points exactly through the arc's box.
        for (int axis = 0; axis < 3; ++axis) {
            // Along one world axis the arc's coordinate varies as a * cos(t) + b * sin(t), which
            // peaks at atan2(b, a) and is lowest half a turn on. When both are zero the arc is
            // flat in that axis and its ends are enough.
            double a = s.xAxis[axis], b = s.yAxis[axis];
            if (a == 0.0 && b == 0.0) continue;
            for (double t : {std::atan2(b, a), std::atan2(b, a) + M_PI}) {
                // Turns the angle into an offset from the arc's start between zero and a full
                // turn, since fmod keeps the sign of a negative difference.
                double rel = std::fmod(t - s.startAngle, 2.0 * M_PI);
                if (rel < 0.0) rel += 2.0 * M_PI;
                // Only extremes within the sweep count. For a half circle starting at angle 0 with
                // its y axis along world y, the top at pi/2 is added as the point at 0.5, while
                // the bottom at 3*pi/2 lies outside.
                if (rel <= s.sweep) extents.addPoint(s.pointAt(rel / s.sweep));
            }
        }
    };
    // The chain the curve queries keep, when there is one for the geometry
    // as it stands; segment by segment from the vertices otherwise.
    if (chain_.path && chain_.of == this && chain_.edits == edits_) {
        for (const zrxdb::Segment& s : chain_.path->segments) add(s);
        return Zcad::eOk;
    }
    zrxdb::forEachSegment(*this, add);
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbPolyline::transformBy(const ZcGeMatrix3d& m)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    // Only matrices that keep the plane's normal direction (up to sign)
    // keep a lightweight polyline in a plane of its own kind.
    ZcGeVector3d x, y;
    ge::planeAxes(normal_, x, y);
    ZcGeVector3d n = normal_.normal();
    ZcGeVector3d mx = x, my = y, mn = n;
    mx.transformBy(m);
    my.transformBy(m);
    mn.transformBy(m);
    // The tolerance grows with the matrix's scale, so rounding in large scalings is not taken for
    // a tilt.
    double tol = 1e-9 * std::max(1.0, m.scale());
    // Both in-plane axes must stay at right angles to the normal. With normal (0,0,1), a quarter
    // turn about the x axis sends y along the normal and is refused.
    if (std::fabs(mx.dotProduct(n)) > tol || std::fabs(my.dotProduct(n)) > tol) return Zcad::eNotApplicable;
    double sx = mx.length(), sy = my.length();
    // Uniform means that both axes keep equal lengths and a right angle. Otherwise an arc would
    // become part of an ellipse, which a bulge cannot express; polylines with straight pieces only
    // may still be stretched.
    bool uniform = std::fabs(sx - sy) <= tol && std::fabs(mx.dotProduct(my)) <= tol * sx * sy;
    bool hasArcs = false;
    for (const Vertex& v : vertices_) hasArcs = hasArcs || v.bulge != 0.0;
    if (hasArcs && !uniform) return Zcad::eCannotScaleNonUniformly;
    // Mirrored in the plane: arcs turn the other way.
    bool mirrored = mx.crossProduct(my).dotProduct(n) < 0.0;
    // Reached only after every refusal, so a rejected matrix changes neither vertices nor count.
    ++edits_;
    for (Vertex& v : vertices_) {
        // Each vertex goes out to the world, through the matrix and back onto the same two axes,
        // since normal_ stays as it is. This needs the old elevation, which is why elevation_ is
        // updated only after the loop.
        ZcGePoint3d world = ZcGePoint3d::kOrigin + x * v.point.x + y * v.point.y + n * elevation_;
        world.transformBy(m);
        v.point.set(world.asVector().dotProduct(x), world.asVector().dotProduct(y));
        if (mirrored) v.bulge = -v.bulge;
        v.startWidth *= sx;
        v.endWidth *= sx;
    }
    // The plane's own origin is moved and measured along the normal: elevation 5 shifted by 3
    // along the normal becomes 8.
    ZcGePoint3d origin = ZcGePoint3d::kOrigin + n * elevation_;
    origin.transformBy(m);
    elevation_ = origin.asVector().dotProduct(n);
    return Zcad::eOk;
}

resbuf* ZcDbPolyline::entGetGroups() const
{
    zrxdb::GroupList list;
    list.count(90, static_cast<int>(vertices_.size())).integer(70, closed_ ? 1 : 0).real(38, elevation_);
    for (const Vertex& v : vertices_) {
        // These are plane coordinates with z zero; the elevation stands once for all vertices in
        // group 38. Each vertex's point comes before its widths and bulge, so the repeated groups
        // stay together.
        list.point(10, ZcGePoint3d(v.point.x, v.point.y, 0.0));
        list.real(40, v.startWidth).real(41, v.endWidth).real(42, v.bulge);
    }
    list.vector(210, normal_);
    return list.release();
}

namespace {

// A piece from each vertex to the next, straight or an arc by its bulge
// (and from the last back to the first when closed); a polyline of one
// vertex is that point. The chain is kept while the polyline is not
// written (ZcDbInternals::keptChain).
void polylinePath(const ZcDbCurve& curve, zrxdb::Path& path)
{
    const auto& pline = static_cast<const ZcDbPolyline&>(curve);
    unsigned n = pline.numVerts();
    path.closed = pline.isClosed();
    if (n == 1) {
        path.single = true;
        pline.getPointAt(0u, path.singlePoint);
    }
    // The count is unsigned, so n - 1 for an empty polyline would wrap to a huge number; the test
    // for n < 2 prevents that.
    path.segments.reserve(n < 2 ? 0 : (path.closed ? n : n - 1));
    zrxdb::forEachSegment(pline, [&path](const zrxdb::Segment& segment) { path.segments.push_back(segment); });
}

std::shared_ptr<const zrxdb::Path> keptPolylinePath(const ZcDbCurve& curve)
{
    return ZcDbInternals::keptChain(static_cast<const ZcDbPolyline&>(curve));
}

// Its vertices with their bulges, back to the first when closed.
bool polylineBoundary(const ZcDbCurve& curve, zrxdb::BoundaryPiece& piece)
{
    const auto& pline = static_cast<const ZcDbPolyline&>(curve);
    unsigned n = pline.numVerts();
    if (n == 0) return false;
    piece.points.reserve(n + 1);
    piece.bulges.reserve(n);
    for (unsigned i = 0; i < n; ++i) {
        ZcGePoint3d p;
        double b = 0.0;
        pline.getPointAt(i, p);
        pline.getBulgeAt(i, b);
        piece.points.push_back(p.convert2d());
        // The last vertex's bulge describes the closing piece and is left out when the polyline is
        // open. Three vertices give three points and two bulges when open, four points and three
        // bulges when closed.
        if (i + 1 < n || pline.isClosed()) piece.bulges.push_back(b);
    }
    if (pline.isClosed()) piece.points.push_back(piece.points.front());
    return true;
}

const zrxdb::PathRegistration registered(ZcDbPolyline::desc(), polylinePath, keptPolylinePath, polylineBoundary);

} // namespace
