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

namespace {

double lengthOf(const ZcGeVector3d& v) { return std::hypot(v.x, v.y, v.z); }

// The line's direction of length 1, found without squaring coordinates, so
// that lines of any size give it; false when A and B are one point.
bool unitDirection(const UI_Point& a, const UI_Point& b, ZcGeVector3d& unit)
{
    const ZcGeVector3d direction = b.asHostPoint() - a.asHostPoint();
    const double length = lengthOf(direction);
    if (!(length > 0.0) || !std::isfinite(length)) return false;
    unit = direction / length;
    return true;
}

} // namespace

// The distance and the foot are taken from the parts of P - A along and
// across the line's direction: the length of the cross product with the
// unit direction is the distance, the dot product the place of the foot.
// Both hold at every scale, unlike the law of cosines on three long
// distances, whose difference shrinks to rounding far from A, and unlike a
// side test on distances that a large height above the line swamps.
double UI_Point::distanceToLine(const UI_Point& a, const UI_Point& b) const
{
    // Through a single point passes no line; the answer "on the line" makes
    // perpendicularFoot give the point itself instead of dividing by zero.
    ZcGeVector3d unit;
    if (!unitDirection(a, b, unit)) return 0.0;
    return lengthOf((asHostPoint() - a.asHostPoint()).crossProduct(unit));
}

UI_Point UI_Point::perpendicularFoot(const UI_Point& a, const UI_Point& b) const
{
    // A point within 1e-7 of the line lies on it and is its own foot.
    ZcGeVector3d unit;
    if (!unitDirection(a, b, unit) || !(distanceToLine(a, b) > 1e-7)) return *this;
    const double along = (asHostPoint() - a.asHostPoint()).dotProduct(unit);
    return a + UI_Point(unit.x, unit.y, unit.z) * along;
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
