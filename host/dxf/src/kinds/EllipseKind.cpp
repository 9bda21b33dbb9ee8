// ELLIPSE: centre, major axis (from the centre), normal, ratio of the
// minor to the major axis and the start and end parameters, all in the
// world.
#include "Fields.h"
#include "Kinds.h"

#include "dbelipse.h"

#include <algorithm>
#include <cmath>

namespace dxf {

namespace {

// Reads, writes and draws ellipses. Reading passes the centre, normal, major axis, ratio and
// parameters to the entity in a single call, and writing puts the same values back without
// converting units, so the parameters stay in radians both ways. Drawing samples the curve between
// its two parameters into an open polyline.
constexpr double kPi = 3.14159265358979323846;

using E = ZcDbEllipse;

double startParam(const E& e)
{
    double start = 0.0;
    e.getStartParam(start);
    return start;
}

// The drawing holds an arc across the zero angle with its end past a
// turn; files write it from 0 to a turn, the end below the start (5.6 to
// 0.69, not to 6.97). A whole ellipse keeps its end a turn past its start.
double endParam(const E& e)
{
    double start = 0.0, end = 0.0;
    e.getStartParam(start);
    e.getEndParam(end);
    return end > 2.0 * kPi && end - 2.0 * kPi < start ? end - 2.0 * kPi : end;
}

// Written field by field; read at once (ZcDbEllipse::set), since each of
// them is valid only with the others.
const fields::Fields<E>& ellipseFields()
{
    auto none = [](E&, const reading::Span&, KindReading&) {};
    static const fields::Fields<E> list = {
        fields::subclass<E>("AcDbEllipse"),
        {{10, 20, 30}, none, [](const E& e, KindWriting& w) { w.out.point(10, e.center()); }},
        {{11, 21, 31}, none,
         [](const E& e, KindWriting& w) {
             ZcGeVector3d major = e.majorAxis();
             w.out.point(11, {major.x, major.y, major.z});
         }},
        {{210, 220, 230}, none, [](const E& e, KindWriting& w) { w.normal(e.normal()); }},
        {{40}, none, [](const E& e, KindWriting& w) { w.out.real(40, e.radiusRatio()); }},
        {{41}, none, [](const E& e, KindWriting& w) { w.out.real(41, startParam(e)); }},
        {{42}, none, [](const E& e, KindWriting& w) { w.out.real(42, endParam(e)); }},
    };
    return list;
}

class EllipseKind : public fields::FieldKind<E, ellipseFields> {
public:
    const char* dxfName() const override { return "ELLIPSE"; }
    // A whole ellipse of ratio 1 unless the file says otherwise.
    ZcDbEntity* read(KindReading& r) const override
    {
        reading::Span s = r.span();
        auto* e = new ZcDbEllipse;
        // Absent groups fall back to a ratio of 1 and a full turn from 0 to 2 pi. When set refuses
        // the values, nothing else owns the new entity yet, so it is deleted here before null is
        // returned.
        if (e->set(s.point(10), s.vector(210, ZcGeVector3d::kZAxis).normal(), s.point(11).asVector(), s.real(40, 1.0),
                   s.real(41, 0.0), s.real(42, 2.0 * kPi)) != Zcad::eOk) {
            delete e;
            return nullptr;
        }
        return e;
    }

protected:
    void drawAs(const ZcDbEllipse& e, Sketch& sketch) const override
    {
        double start = 0.0, end = 0.0;
        e.getStartParam(start);
        e.getEndParam(end);
        double size = sketch.deviceLength(e.majorAxis().length());
        int segments = std::clamp(static_cast<int>(std::fabs(end - start) * size / 2.0), 16, 4000);
        std::vector<ZcGePoint3d> points;
        ZcGeVector3d major = e.majorAxis(), minor = e.minorAxis();
        for (int i = 0; i <= segments; ++i) {
            double t = start + (end - start) * i / segments;
            points.push_back(e.center() + major * std::cos(t) + minor * std::sin(t));
        }
        sketch.polyline(points, false);
    }
};

const EllipseKind ellipseKind;
const KindRegistration ellipseKindRegistered(ellipseKind);

} // namespace

} // namespace dxf
