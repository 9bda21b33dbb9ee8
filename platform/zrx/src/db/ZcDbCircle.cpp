/*
 * Keeps a circle as a center, a unit normal and a radius above zero, and describes it to the
 * shared curve code as a path of one full-turn arc. The setters ask checkWrite before they look at
 * the new value, and a refused value leaves the circle as it was. The registration at the end ties
 * the path and boundary builders to the class descriptor.
 */
#include "CircularGeometry.h"
#include "zrx/CurvePath.h"
#include "GroupList.h"
#include "dbcircle.h"

#include <cmath>

ZCRX_DEFINE_MEMBERS(ZcDbCircle, ZcDbCurve, "CIRCLE")

ZcDbCircle::ZcDbCircle(const ZcGePoint3d& center, const ZcGeVector3d& normal, double radius)
    : center_(center), normal_(normal.isZeroLength() ? ZcGeVector3d::kZAxis : normal.normal()),
      radius_(radius > 0.0 ? radius : 1.0)
{
}

Zcad::ErrorStatus ZcDbCircle::setCenter(const ZcGePoint3d& center)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    center_ = center;
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbCircle::setRadius(double radius)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    // The negated test also refuses a NaN, which a plain radius <= 0.0 would let through.
    if (!(radius > 0.0)) return Zcad::eInvalidInput;
    radius_ = radius;
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbCircle::setNormal(const ZcGeVector3d& normal)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    if (normal.isZeroLength()) return Zcad::eDegenerateGeometry;
    normal_ = normal.normal();
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbCircle::getArea(double& area) const
{
    area = M_PI * radius_ * radius_;
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbCircle::getGeomExtents(ZcDbExtents& extents) const
{
    extents = zrxdb::arcExtents(center_, normal_, radius_, 0.0, 2.0 * M_PI);
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbCircle::transformBy(const ZcGeMatrix3d& m)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    // A whole circle has no ends to keep: the angles are here because transformCircular takes
    // them, and what it leaves in them is dropped.
    double start = 0.0, end = 0.0;
    return zrxdb::transformCircular(m, center_, normal_, radius_, start, end);
}

resbuf* ZcDbCircle::entGetGroups() const
{
    return zrxdb::GroupList().point(10, center_).real(40, radius_).vector(210, normal_).release();
}

namespace {

// One circular piece, a whole turn from angle 0; measured by its angle.
void circlePath(const ZcDbCurve& curve, zrxdb::Path& path)
{
    const auto& circle = static_cast<const ZcDbCircle&>(curve);
    path.kind = zrxdb::ParamKind::Angle;
    path.closed = true;
    path.segments.push_back(zrxdb::arcSegment(circle.center(), circle.normal(), circle.radius(), 0.0, 2.0 * M_PI));
}

// Two half circles from the point at angle 0 round and back.
bool circleBoundary(const ZcDbCurve& curve, zrxdb::BoundaryPiece& piece)
{
    const auto& circle = static_cast<const ZcDbCircle&>(curve);
    ZcGePoint3d c = circle.center();
    double r = circle.radius();
    // A bulge of 1 is a counterclockwise half turn. With center (5, 0) and radius 2 the points are
    // (7, 0), (3, 0) and (7, 0) again.
    piece.points = {{c.x + r, c.y}, {c.x - r, c.y}, {c.x + r, c.y}};
    piece.bulges = {1.0, 1.0};
    return true;
}

const zrxdb::PathRegistration registered(ZcDbCircle::desc(), circlePath, nullptr, circleBoundary);

} // namespace
