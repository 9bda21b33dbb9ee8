// CIRCLE: a centre (in the object coordinate system of its normal) and a
// radius above 0.
#include "Fields.h"
#include "Kinds.h"

#include "dbcircle.h"

namespace dxf {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Built on the first call and then shared by read and writeAs, so both use the same codes for the
// centre, radius and normal.
const fields::Fields<ZcDbCircle>& circleFields()
{
    using C = ZcDbCircle;
    static const fields::Fields<C> list = {
        fields::subclass<C>("AcDbCircle"),
        fields::ocsPoint<C>(10, &C::center, &C::setCenter),
        fields::real<C>(40, &C::radius, &C::setRadius),
        fields::normal<C>(&C::normal, &C::setNormal),
    };
    return list;
}

class CircleKind : public fields::FieldKind<ZcDbCircle, circleFields> {
public:
    const char* dxfName() const override { return "CIRCLE"; }

protected:
    // Readers drop a circle without a radius above 0 as invalid.
    bool readable(const reading::Span& s) const override { return s.real(40) > 0.0; }
    void listAs(const ZcDbCircle& circle, Listing& out) const override
    {
        out.point("center point:", circle.center());
        out.number("radius:", circle.radius());
    }
    void drawAs(const ZcDbCircle& circle, Sketch& sketch) const override
    {
        std::vector<ZcGePoint3d> points;
        sketch.arcPoints(circle.center(), circle.normal(), circle.radius(), 0.0, 2 * kPi, points);
        sketch.polyline(points, true);
    }
};

const CircleKind circleKind;
const KindRegistration circleKindRegistered(circleKind);

} // namespace

} // namespace dxf
