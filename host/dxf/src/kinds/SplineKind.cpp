// SPLINE: a NURBS curve of its degree (71) drawn from its control points
// (10), knots (40) and weights (41), or, for a spline given only by the
// points it passes (11), through those. Kept as its groups.
#include "KeptDrawn.h"
#include "Kinds.h"
#include "Nurbs.h"

#include "dbextents.h"

#include <algorithm>
#include <cmath>

namespace dxf {

class KeptSpline : public KeptEntity {
public:
    ZCRX_DECLARE_MEMBERS(KeptSpline)
    using KeptEntity::KeptEntity;
    ZcDbObject* clone() const override { return new KeptSpline(*this); }

    // Points along the curve, `perSpan` of them for each knot span.
    std::vector<ZcGePoint3d> samples(int perSpan) const
    {
        std::vector<ZcGePoint3d> control = points(10);
        std::vector<double> knots = reals(40), weights = reals(41);
        // Degrees beyond any writer's would cost the square of the degree for
        // each point; such a spline is drawn along its control points.
        int degree = integer(71, 3, 0, kHighestDegree + 1);
        int n = static_cast<int>(control.size());
        bool usable = degree >= 1 && degree <= kHighestDegree && n > degree && static_cast<int>(knots.size()) == n + degree + 1 &&
                      std::is_sorted(knots.begin(), knots.end());
        if (!usable) {
            // A spline of fit points only, or one whose knots do not fit
            // its points: through its fit points, or along its control
            // points.
            std::vector<ZcGePoint3d> fit = points(11);
            return fit.size() >= 2 ? fit : control;
        }
        return nurbsSamples(control, knots, weights, degree, perSpan);
    }

    Zcad::ErrorStatus getGeomExtents(ZcDbExtents& extents) const override
    {
        extents = ZcDbExtents();
        for (const ZcGePoint3d& p : samples(16)) extents.addPoint(p);
        return extents.isEmpty() ? Zcad::eNotApplicable : Zcad::eOk;
    }

private:
    KeptSpline(const KeptSpline&) = default;
    static constexpr int kHighestDegree = 25;
};

ZCRX_DEFINE_MEMBERS(KeptSpline, KeptEntity, "")

namespace {

class SplineKind : public KeptDrawnKind<KeptSpline> {
public:
    const char* dxfName() const override { return "SPLINE"; }

protected:
    void drawAs(const KeptSpline& spline, Sketch& sketch) const override
    {
        std::vector<ZcGePoint3d> coarse = spline.samples(4);
        double length = 0.0;
        for (std::size_t i = 1; i < coarse.size(); ++i) length += coarse[i - 1].distanceTo(coarse[i]);
        // About one segment for every two device units along the curve.
        int spans = std::max<int>(1, static_cast<int>(coarse.size() / 4));
        int perSpan = std::clamp(static_cast<int>(sketch.deviceLength(length) / 2.0 / spans), 4, 200);
        sketch.polyline(spline.samples(perSpan), (spline.integer(70, 0, 0, 65535) & 1) != 0);
    }
};

const SplineKind splineKind;
const KindRegistration splineKindRegistered(splineKind);

} // namespace

} // namespace dxf
