// ELLIPSE: centre, major axis (from the centre), normal, ratio of the
// minor to the major axis and the start and end parameters, all in the
// world.
#include "Kinds.h"
#include "KindIo.h"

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

class EllipseKind : public KindOf<ZcDbEllipse> {
public:
    const char* dxfName() const override { return "ELLIPSE"; }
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
    void writeAs(const ZcDbEllipse& e, KindWriting& w) const override
    {
        w.out.text(100, "AcDbEllipse");
        w.out.point(10, e.center());
        ZcGeVector3d major = e.majorAxis();
        w.out.point(11, {major.x, major.y, major.z});
        w.normal(e.normal());
        w.out.real(40, e.radiusRatio());
        double start = 0.0, end = 0.0;
        e.getStartParam(start);
        e.getEndParam(end);
        w.out.real(41, start);
        w.out.real(42, end);
    }
    void drawAs(const ZcDbEllipse& e, Sketch& sketch) const override
    {
        double start = 0.0, end = 0.0;
        e.getStartParam(start);
        e.getEndParam(end);
        double size = sketch.deviceLength(e.majorAxis().length());
        // The major axis bounds the curve's radius, so a step covers about two device units at
        // most until the upper limit applies: a full turn with a major axis 100 units long gives
        // 314 segments, a tiny one 16.
        int segments = std::clamp(static_cast<int>(std::fabs(end - start) * size / 2.0), 16, 4000);
        std::vector<ZcGePoint3d> points;
        ZcGeVector3d major = e.majorAxis(), minor = e.minorAxis();
        for (int i = 0; i <= segments; ++i) {
            double t = start + (end - start) * i / segments;
            // t is the ellipse's parameter, not the angle seen from the centre. No ratio is
            // applied here, so the minor axis must carry its own length.
            points.push_back(e.center() + major * std::cos(t) + minor * std::sin(t));
        }
        sketch.polyline(points, false);
    }
};

} // namespace

const EntityKind& ellipseKind()
{
    static const EllipseKind kind;
    return kind;
}

} // namespace dxf
