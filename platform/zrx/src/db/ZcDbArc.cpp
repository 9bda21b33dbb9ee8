/*
 * Keeps an arc as a centre, a unit normal, a positive radius and two angles in radians, and turns
 * them into extents, a path and a boundary piece. The constructor and the angle setters bring
 * angles into one turn, so an arc may run through zero with its end angle below its start. The
 * sweep is therefore worked out from the difference each time; the extents and the path take equal
 * angles as a full circle.
 */
#include "CircularGeometry.h"
#include "zrx/CurvePath.h"
#include "GroupList.h"
#include "dbarc.h"

#include <cmath>

ZCRX_DEFINE_MEMBERS(ZcDbArc, ZcDbCurve, "ARC")

namespace {
// fmod keeps the sign of its argument, so a negative remainder gets one turn added: 5π becomes π,
// and -π/2 becomes 3π/2.
double wrap(double a)
{
    a = std::fmod(a, 2.0 * M_PI);
    return a < 0.0 ? a + 2.0 * M_PI : a;
}
} // namespace

ZcDbArc::ZcDbArc(const ZcGePoint3d& center, double radius, double startAngle, double endAngle)
    : ZcDbArc(center, ZcGeVector3d::kZAxis, radius, startAngle, endAngle)
{
}

// A constructor has no status to return, so unusable input is replaced: a zero-length normal by
// the Z axis, a radius not above zero by 1. The setters refuse such values instead.
ZcDbArc::ZcDbArc(const ZcGePoint3d& center, const ZcGeVector3d& normal, double radius, double startAngle,
                 double endAngle)
    : center_(center), normal_(normal.isZeroLength() ? ZcGeVector3d::kZAxis : normal.normal()),
      radius_(radius > 0.0 ? radius : 1.0), startAngle_(wrap(startAngle)), endAngle_(wrap(endAngle))
{
}

Zcad::ErrorStatus ZcDbArc::setCenter(const ZcGePoint3d& center)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    center_ = center;
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbArc::setRadius(double radius)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(radius > 0.0)) return Zcad::eInvalidInput;
    radius_ = radius;
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbArc::setNormal(const ZcGeVector3d& normal)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    if (normal.isZeroLength()) return Zcad::eDegenerateGeometry;
    normal_ = normal.normal();
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbArc::setStartAngle(double angle)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    startAngle_ = wrap(angle);
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbArc::setEndAngle(double angle)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    endAngle_ = wrap(angle);
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbArc::getGeomExtents(ZcDbExtents& extents) const
{
    // From 3π/2 to π/2 the difference is -π, which wraps to a sweep of π through zero.
    double sweep = wrap(endAngle_ - startAngle_);
    if (sweep == 0.0) sweep = 2.0 * M_PI;
    extents = zrxdb::arcExtents(center_, normal_, radius_, startAngle_, sweep);
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbArc::transformBy(const ZcGeMatrix3d& m)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    return zrxdb::transformCircular(m, center_, normal_, radius_, startAngle_, endAngle_);
}

resbuf* ZcDbArc::entGetGroups() const
{
    return zrxdb::GroupList()
        .point(10, center_)
        .real(40, radius_)
        .real(50, startAngle_)
        .real(51, endAngle_)
        .vector(210, normal_)
        .release();
}

namespace {

// One circular piece from the start angle counterclockwise to the end, a
// whole turn when they meet; measured by its angle.
void arcPath(const ZcDbCurve& curve, zrxdb::Path& path)
{
    const auto& arc = static_cast<const ZcDbArc&>(curve);
    path.kind = zrxdb::ParamKind::Angle;
    double sweep = wrap(arc.endAngle() - arc.startAngle());
    // Equal angles give a difference of 0, which would otherwise be a piece without length.
    if (sweep == 0.0) sweep = 2.0 * M_PI;
    path.segments.push_back(zrxdb::arcSegment(arc.center(), arc.normal(), arc.radius(), arc.startAngle(), sweep));
}

// From its start point to its end, bulged by its sweep (turning the other
// way seen from above when its normal points down).
bool arcBoundary(const ZcDbCurve& curve, zrxdb::BoundaryPiece& piece)
{
    const auto& arc = static_cast<const ZcDbArc&>(curve);
    ZcGePoint3d s, e;
    arc.getStartPoint(s);
    arc.getEndPoint(e);
    // Adding two turns keeps the value positive for fmod: -π becomes 3π and then π.
    double sweep = std::fmod(arc.endAngle() - arc.startAngle() + 4.0 * M_PI, 2.0 * M_PI);
    // A bulge is the tangent of a quarter of the sweep, so a half circle gives tan(π/4) = 1, or -1
    // when the normal points down.
    double bulge = std::tan(sweep / 4.0) * (arc.normal().z >= 0.0 ? 1.0 : -1.0);
    piece.points = {s.convert2d(), e.convert2d()};
    piece.bulges = {bulge};
    return true;
}

// The null stands where the 3D polyline passes its kept path; an arc registers none.
const zrxdb::PathRegistration registered(ZcDbArc::desc(), arcPath, nullptr, arcBoundary);

} // namespace
