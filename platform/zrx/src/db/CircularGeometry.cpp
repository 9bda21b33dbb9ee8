#include "CircularGeometry.h"

#include "zrx/CurvePath.h"

#include <cmath>

namespace zrxdb {

ZcDbExtents arcExtents(const ZcGePoint3d& center, const ZcGeVector3d& normal, double radius, double startAngle,
                       double sweep)
{
    Segment s = arcSegment(center, normal, radius, startAngle, sweep);
    ZcDbExtents box;
    box.addPoint(s.start);
    box.addPoint(s.end);
    // The extreme points in each world axis: where the tangent is
    // perpendicular to it.
    for (int axis = 0; axis < 3; ++axis) {
        double a = s.xAxis[axis], b = s.yAxis[axis];
        if (a == 0.0 && b == 0.0) continue;
        double theta = std::atan2(b, a);
        for (double candidate : {theta, theta + M_PI}) {
            double rel = std::fmod(candidate - startAngle, 2.0 * M_PI);
            if (rel < 0.0) rel += 2.0 * M_PI;
            if (rel <= sweep) box.addPoint(s.pointAt(rel / sweep));
        }
    }
    return box;
}

Zcad::ErrorStatus transformCircular(const ZcGeMatrix3d& m, ZcGePoint3d& center, ZcGeVector3d& normal, double& radius,
                                    double& startAngle, double& endAngle)
{
    ZcGeVector3d x, y;
    ge::planeAxes(normal, x, y);
    ZcGeVector3d mx = x, my = y;
    mx.transformBy(m);
    my.transformBy(m);
    // A circle stays a circle when its own plane is scaled alike in every
    // direction, whatever happens across it: a block reference scaled
    // (2, 2, 1) keeps its circles round.
    const double lx = mx.length(), ly = my.length();
    const double tol = ZcGeContext::gTol.equalVector();
    if (lx <= tol || std::fabs(lx - ly) > tol * lx || std::fabs(mx.dotProduct(my)) > tol * lx * ly)
        return Zcad::eCannotScaleNonUniformly;
    // The new normal keeps the turning sense: counter-clockwise about it
    // is where x went to y.
    ZcGeVector3d newNormal = mx.crossProduct(my).normal();
    ZcGePoint3d newCenter = m * center;
    ZcGeVector3d nx, ny;
    ge::planeAxes(newNormal, nx, ny);
    auto angleOf = [&](double angle) {
        ZcGeVector3d v = (x * std::cos(angle) + y * std::sin(angle));
        v.transformBy(m);
        return std::atan2(v.dotProduct(ny), v.dotProduct(nx));
    };
    double s = angleOf(startAngle), e = angleOf(endAngle);
    auto wrap = [](double a) { return a < 0.0 ? a + 2.0 * M_PI : a; };
    startAngle = wrap(s);
    endAngle = wrap(e);
    radius *= mx.length();
    center = newCenter;
    normal = newNormal;
    return Zcad::eOk;
}

} // namespace zrxdb
