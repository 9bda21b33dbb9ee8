/*
 * Describes a whole ellipse or an arc of one in space, and answers curve queries on it. The point
 * at parameter t is centre + major * cos(t) + minor * sin(t), where the minor axis is not stored
 * but worked out from the normal, the major axis and the ratio. set() brings the parameters into a
 * fixed form, the end above the start by at most one turn, and the range checks, the extents and
 * the area count on that. Arc length has no closed form, so it is integrated numerically and
 * inverted by bisection, while closest points are found by sampling and refining.
 */
#include "GroupList.h"
#include "dbelipse.h"

#include <algorithm>
#include <cmath>

ZCRX_DEFINE_MEMBERS(ZcDbEllipse, ZcDbCurve, "ELLIPSE")

namespace {

constexpr double kTwoPi = 2.0 * M_PI;

// Gauss-Legendre quadrature of 8 points on [a, b], halved until two
// levels agree.
template <class F>
double integrate(F f, double a, double b, int depth = 0)
{
    // The rule is symmetric about the middle, so four nodes and weights serve for eight points:
    // each is used once to the left and once to the right. The four weights add up to 1, so both
    // sides together make 2, the length of [-1, 1], and multiplying by half fits the sum to [lo,
    // hi].
    static const double x[4] = {0.1834346424956498, 0.5255324099163290, 0.7966664774136267, 0.9602898564975363};
    static const double w[4] = {0.3626837833783620, 0.3137066458778873, 0.2223810344533745, 0.1012285362903763};
    auto gauss = [&](double lo, double hi) {
        double mid = 0.5 * (lo + hi), half = 0.5 * (hi - lo), sum = 0.0;
        for (int i = 0; i < 4; ++i) sum += w[i] * (f(mid - half * x[i]) + f(mid + half * x[i]));
        return sum * half;
    };
    double whole = gauss(a, b), mid = 0.5 * (a + b);
    double split = gauss(a, mid) + gauss(mid, b);
    // The tolerance is relative for results above 1 and absolute below, so an integral near zero
    // can still settle. The depth limit ends the recursion where rounding keeps the two levels
    // apart.
    if (depth > 20 || std::fabs(whole - split) <= 1e-12 * std::max(1.0, std::fabs(split))) return split;
    return integrate(f, a, mid, depth + 1) + integrate(f, mid, b, depth + 1);
}

} // namespace

ZcDbEllipse::ZcDbEllipse(const ZcGePoint3d& center, const ZcGeVector3d& unitNormal, const ZcGeVector3d& majorAxis,
                         double radiusRatio, double startParam, double endParam)
{
    set(center, unitNormal, majorAxis, radiusRatio, startParam, endParam);
}

// The normal is a unit vector square to the major axis, so the cross product has the major axis's
// length and only the ratio is left to apply: normal (0,0,1), major (4,0,0) and ratio 0.5 give
// (0,2,0).
ZcGeVector3d ZcDbEllipse::minorAxis() const { return normal_.crossProduct(majorAxis_) * radiusRatio_; }

Zcad::ErrorStatus ZcDbEllipse::set(const ZcGePoint3d& center, const ZcGeVector3d& unitNormal,
                                   const ZcGeVector3d& majorAxis, double radiusRatio, double startParam,
                                   double endParam)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    ZcGeVector3d n = unitNormal.normal();
    if (n.isZeroLength() || majorAxis.isZeroLength()) return Zcad::eDegenerateGeometry;
    // The major axis is normalised for this test, so the tolerance limits the angle and does not
    // depend on the ellipse's size.
    if (std::fabs(n.dotProduct(majorAxis.normal())) > 1e-9) return Zcad::eInvalidInput;
    // Written as a negated range so that a NaN ratio, which fails every comparison, is refused
    // too.
    if (!(radiusRatio > 0.0 && radiusRatio <= 1.0)) return Zcad::eInvalidInput;
    center_ = center;
    normal_ = n;
    majorAxis_ = majorAxis;
    radiusRatio_ = radiusRatio;
    // fmod keeps the sign of its argument, so a negative start needs a turn added: -pi/2 becomes
    // 3pi/2.
    startParam_ = std::fmod(startParam, kTwoPi);
    if (startParam_ < 0.0) startParam_ += kTwoPi;
    double sweep = endParam - startParam;
    // Writers compute the end of a whole ellipse as its start plus a turn
    // and write it a rounding error beyond; that is a whole ellipse, not
    // a sliver of one.
    if (std::fabs(sweep - kTwoPi) <= 1e-9) sweep = kTwoPi;
    // Any other sweep is wrapped to above zero and at most a turn. Start 3pi/2 and end pi/2 sweep
    // -pi, which becomes pi, so the end is stored as 5pi/2. Equal start and end give a sweep of
    // zero, which becomes a whole ellipse.
    if (sweep <= 0.0 || sweep > kTwoPi) sweep = std::fmod(sweep, kTwoPi), sweep = sweep <= 0.0 ? sweep + kTwoPi : sweep;
    endParam_ = startParam_ + sweep;
    return Zcad::eOk;
}

// The tight tolerance is enough because set() has already snapped nearly whole sweeps to exactly
// one turn.
bool ZcDbEllipse::isClosed() const { return std::fabs(endParam_ - startParam_ - kTwoPi) < 1e-12; }

Zcad::ErrorStatus ZcDbEllipse::getStartParam(double& param) const
{
    param = startParam_;
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbEllipse::getEndParam(double& param) const
{
    param = endParam_;
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbEllipse::getStartPoint(ZcGePoint3d& point) const { return getPointAtParam(startParam_, point); }

Zcad::ErrorStatus ZcDbEllipse::getEndPoint(ZcGePoint3d& point) const { return getPointAtParam(endParam_, point); }

Zcad::ErrorStatus ZcDbEllipse::getPointAtParam(double param, ZcGePoint3d& point) const
{
    // The parameter is not wrapped: on an arc from 3pi/2 to 5pi/2, pi/2 is refused although it
    // names the same point as 5pi/2.
    if (param < startParam_ - 1e-9 || param > endParam_ + 1e-9) return Zcad::eInvalidInput;
    point = center_ + majorAxis_ * std::cos(param) + minorAxis() * std::sin(param);
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbEllipse::getParamAtPoint(const ZcGePoint3d& point, double& param) const
{
    ZcGePoint3d closest;
    getClosestPointTo(point, closest, false);
    double tol = 1e-8 * std::max(1.0, majorAxis_.length());
    if (closest.distanceTo(point) > tol) return Zcad::eInvalidInput;
    ZcGeVector3d v = point - center_;
    double a = majorAxis_.length(), b = a * radiusRatio_;
    // Dividing by the semi-axes turns the offsets into sine and cosine of the parameter, which is
    // not the angle seen from the centre. With a = 4 and b = 2, the offset (2.83, 1.41) has
    // parameter 45 degrees but lies at about 26.6.
    double t = std::atan2(v.dotProduct(minorAxis().normal()) / b, v.dotProduct(majorAxis_.normal()) / a);
    while (t < startParam_ - 1e-9) t += kTwoPi;
    while (t > endParam_ + 1e-9) t -= kTwoPi;
    param = std::clamp(t, startParam_, endParam_);
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbEllipse::getDistAtParam(double param, double& dist) const
{
    if (param < startParam_ - 1e-9 || param > endParam_ + 1e-9) return Zcad::eInvalidInput;
    ZcGeVector3d major = majorAxis_, minor = minorAxis();
    // The length of the derivative by t; its integral over the parameter is the distance along the
    // curve.
    auto speed = [&](double t) { return (minor * std::cos(t) - major * std::sin(t)).length(); };
    dist = integrate(speed, startParam_, std::clamp(param, startParam_, endParam_));
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbEllipse::getParamAtDist(double dist, double& param) const
{
    double total = 0.0;
    getDistAtParam(endParam_, total);
    if (dist < -1e-9 || dist > total + 1e-9 * std::max(1.0, total)) return Zcad::eInvalidInput;
    double lo = startParam_, hi = endParam_;
    // Length only grows with the parameter, so halving the range closes in on the answer. Each
    // step integrates afresh from the start of the arc.
    for (int i = 0; i < 100 && hi - lo > 1e-14; ++i) {
        double mid = 0.5 * (lo + hi), d = 0.0;
        getDistAtParam(mid, d);
        (d < dist ? lo : hi) = mid;
    }
    param = 0.5 * (lo + hi);
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbEllipse::getClosestPointTo(const ZcGePoint3d& given, ZcGePoint3d& closest, bool extend) const
{
    // Sample the parameter range, then refine the best sample by
    // golden-section search on the distance.
    double lo = extend ? 0.0 : startParam_, hi = extend ? kTwoPi : endParam_;
    auto pointAt = [&](double t) { return center_ + majorAxis_ * std::cos(t) + minorAxis() * std::sin(t); };
    auto dist = [&](double t) { return pointAt(t).distanceTo(given); };
    // On a whole ellipse the samples lie half a degree apart. Sampling first matters because the
    // distance can have two minima, and the search below would settle in either.
    const int samples = 720;
    double best = lo, bestDistance = dist(lo);
    for (int i = 1; i <= samples; ++i) {
        double t = lo + (hi - lo) * i / samples;
        if (double d = dist(t); d < bestDistance) {
            bestDistance = d;
            best = t;
        }
    }
    // The minimum is sought within one sample either side of the best, cut off at the range, so
    // that an arc never answers with a point past its ends.
    double a = std::max(lo, best - (hi - lo) / samples), b = std::min(hi, best + (hi - lo) / samples);
    const double g = 0.5 * (std::sqrt(5.0) - 1.0);
    for (int i = 0; i < 200 && b - a > 1e-15; ++i) {
        double c = b - g * (b - a), d = a + g * (b - a);
        (dist(c) < dist(d) ? b : a) = (dist(c) < dist(d) ? d : c);
    }
    closest = pointAt(0.5 * (a + b));
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbEllipse::getArea(double& area) const
{
    // The elliptical sector from the centre less the triangle of the
    // chord: a * b / 2 * (sweep - sin(sweep)).
    double a = majorAxis_.length(), b = a * radiusRatio_, sweep = endParam_ - startParam_;
    area = 0.5 * a * b * (sweep - std::sin(sweep));
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbEllipse::getGeomExtents(ZcDbExtents& extents) const
{
    extents = ZcDbExtents();
    ZcGeVector3d major = majorAxis_, minor = minorAxis();
    auto pointAt = [&](double t) { return center_ + major * std::cos(t) + minor * std::sin(t); };
    extents.addPoint(pointAt(startParam_));
    extents.addPoint(pointAt(endParam_));
    for (int axis = 0; axis < 3; ++axis) {
        // Each coordinate has the form major * cos(t) + minor * sin(t), which peaks at this angle
        // and is lowest half a turn on.
        double t0 = std::atan2(minor[axis], major[axis]);
        for (double t : {t0, t0 + M_PI, t0 - M_PI, t0 + kTwoPi}) {
            // The added four turns keep the argument positive, so rel is the way forward from the
            // start to t, and only extremes within the sweep count.
            double rel = std::fmod(t - startParam_ + 4.0 * kTwoPi, kTwoPi);
            if (rel <= endParam_ - startParam_) extents.addPoint(pointAt(startParam_ + rel));
        }
    }
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbEllipse::transformBy(const ZcGeMatrix3d& m)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    if (!m.isUniScaledOrtho()) return Zcad::eCannotScaleNonUniformly;
    ZcGeVector3d major = majorAxis_, minor = minorAxis();
    major.transformBy(m);
    minor.transformBy(m);
    center_.transformBy(m);
    majorAxis_ = major;
    // Taken from the moved axes rather than by moving the old normal, so that minorAxis() still
    // yields the moved minor axis after a mirroring. Major (4,0,0) and minor (0,2,0) mirrored in x
    // become (-4,0,0) and (0,2,0), and the normal turns to -Z; each parameter keeps its point.
    normal_ = major.crossProduct(minor).normal();
    return Zcad::eOk;
}

resbuf* ZcDbEllipse::entGetGroups() const
{
    return zrxdb::GroupList()
        .point(10, center_)
        .vector(11, majorAxis_)
        .real(40, radiusRatio_)
        .real(41, startParam_)
        .real(42, endParam_)
        .vector(210, normal_)
        .release();
}
