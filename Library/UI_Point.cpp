#include "UI_Point.h"

#include "UI_ModelSpace.h"

#include "dbpoint.h"

#include <algorithm>
#include <cmath>

void UI_Point::set(double newX, double newY, double newZ)
{
    x = newX;
    y = newY;
    z = newZ;
}

UI_Point UI_Point::operator+(const UI_Point& other) const { return UI_Point(x + other.x, y + other.y, z + other.z); }

UI_Point UI_Point::operator-(const UI_Point& other) const { return UI_Point(x - other.x, y - other.y, z - other.z); }

UI_Point UI_Point::operator*(double k) const { return UI_Point(k * x, k * y, k * z); }

UI_Point UI_Point::plus(double a, double b, double c) const { return UI_Point(x + a, y + b, z + c); }

UI_Point UI_Point::minus(double a, double b, double c) const { return UI_Point(x - a, y - b, z - c); }

UI_Point UI_Point::complementMask() const
{
    const double kZero = 0.00001;
    return UI_Point(x < kZero ? 1.0 : 0.0, y < kZero ? 1.0 : 0.0, z < kZero ? 1.0 : 0.0);
}

bool UI_Point::anyBelow(const UI_Point& limit, const UI_Point& mask) const
{
    return (mask.x != 0.0 && x < limit.x) || (mask.y != 0.0 && y < limit.y) || (mask.z != 0.0 && z < limit.z);
}

namespace {

double snapOne(double value, double step, bool up)
{
    if (step < 0.0001) return value;
    return step * (up ? std::ceil(value / step) : std::floor(value / step));
}

} // namespace

UI_Point UI_Point::snapTo(const UI_Point& step, bool up) const
{
    UI_Point snapped(*this);
    snapped.x = snapOne(x, step.x, up);
    snapped.y = snapOne(y, step.y, up);
    snapped.z = snapOne(z, step.z, up);
    return snapped;
}

double UI_Point::distanceTo(const UI_Point& other) const { return asHostPoint().distanceTo(other.asHostPoint()); }

double UI_Point::distanceToLine(const UI_Point& a, const UI_Point& b) const
{
    double pa = distanceTo(a);
    double pb = distanceTo(b);
    double ab = a.distanceTo(b);
    // Through a single point passes no line; the answer "on the line" makes
    // perpendicularFoot give the point itself instead of dividing by zero.
    if (ab == 0.0) return 0.0;
    double c = std::fabs((ab * ab + pa * pa - pb * pb) / (2.0 * ab));
    if (std::fabs(pa - c) <= 0.00001) return 0.0;
    // Rounding can make c a hair longer than pa; the distance is then 0.
    return std::sqrt(std::max(pa * pa - c * c, 0.0));
}

UI_Point UI_Point::perpendicularFoot(const UI_Point& a, const UI_Point& b) const
{
    double h = distanceToLine(a, b);
    if (!(h > 1e-7)) return *this;
    double pa = distanceTo(a);
    double e = std::sqrt(std::max(pa * pa - h * h, 0.0));
    UI_Point foot = pointToward(a, b, e);
    // The foot found lies on b's side of a; when the point is farther from
    // it than from the line, the true foot is on the other side of a.
    if (h * 1.000001 < distanceTo(foot)) return pointToward(b, a, a.distanceTo(b) + e);
    return foot;
}

double UI_Point::directionAngle(const UI_Point& other) const
{
    ZcGeVector2d direction(other.x - x, other.y - y);
    return direction.angle();
}

CString UI_Point::toText(LPCTSTR separator) const
{
    CString result;
    result.Format("%.4f%s%.4f%s%.4f", x, separator, y, separator, z);
    return result;
}

ZcDbPoint* UI_Point::addPointEntity(ZcDbBlockTableRecord* owner) const
{
    ZcDbPoint* point = new ZcDbPoint(asHostPoint());
    if (!appendToSpace(point, owner)) {
        delete point;
        return nullptr;
    }
    point->close();
    return point;
}

UI_Point pointToward(const UI_Point& a, const UI_Point& b, double e)
{
    if (e == 0.0) return a;
    double length = a.distanceTo(b);
    // No direction leads from a point to itself; staying at a is the only
    // answer that is not a division by zero.
    if (length == 0.0) return a;
    return a + (b - a) * (e / length);
}
