// ARC: a circle's groups, then its start and end angles (degrees in the
// file, counterclockwise about the normal).
#include "Fields.h"
#include "Kinds.h"

#include "dbarc.h"

namespace dxf {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Built on the first call, so it does not depend on the order in which other files' globals are
// constructed. The radius goes under 40, the same code that readable() tests.
const fields::Fields<ZcDbArc>& arcFields()
{
    using A = ZcDbArc;
    static const fields::Fields<A> list = {
        fields::subclass<A>("AcDbCircle"),
        fields::ocsPoint<A>(10, &A::center, &A::setCenter),
        fields::real<A>(40, &A::radius, &A::setRadius),
        fields::normal<A>(&A::normal, &A::setNormal),
        fields::subclass<A>("AcDbArc"),
        fields::degrees<A>(50, &A::startAngle, &A::setStartAngle),
        fields::degrees<A>(51, &A::endAngle, &A::setEndAngle),
    };
    return list;
}

// The entity holds its angles in radians; the listing shows degrees.
double degrees(double radians) { return radians * 180.0 / kPi; }

class ArcKind : public fields::FieldKind<ZcDbArc, arcFields> {
public:
    const char* dxfName() const override { return "ARC"; }

protected:
    // Readers drop an arc without a radius above 0 as invalid.
    bool readable(const reading::Span& s) const override { return s.real(40) > 0.0; }
    void listAs(const ZcDbArc& arc, Listing& out) const override
    {
        out.point("center point:", arc.center());
        out.number("radius:", arc.radius());
        out.number("start angle:", degrees(arc.startAngle()));
        out.number("end angle:", degrees(arc.endAngle()));
    }
    void drawAs(const ZcDbArc& arc, Sketch& sketch) const override
    {
        std::vector<ZcGePoint3d> points;
        // An arc whose end angle is not above its start passes through angle 0, so one turn is
        // added. From 270 to 90 degrees the difference is -180, which becomes a sweep of 180.
        // Equal angles give a full circle. A single turn is enough only while the start is less
        // than a turn above the end.
        double sweep = arc.endAngle() - arc.startAngle();
        if (sweep <= 0.0) sweep += 2 * kPi;
        sketch.arcPoints(arc.center(), arc.normal(), arc.radius(), arc.startAngle(), sweep, points);
        sketch.polyline(points, false);
    }
};

// Must stay above the registration: globals of one file are constructed in the order they are
// defined, so the kind exists when it is registered.
const ArcKind arcKind;
const KindRegistration arcKindRegistered(arcKind);

} // namespace

} // namespace dxf
