#include "UI_ArcSegment.h"

#include "dbarc.h"

#include <algorithm>
#include <cmath>

namespace {

double planarDistance(const ZcGePoint3d& a, const ZcGePoint3d& b) { return std::hypot(b.x - a.x, b.y - a.y); }

} // namespace

double bulgeFromArc(const ZcGePoint3d& from, const ZcGePoint3d& to, const ZcGePoint3d& centre)
{
    double radius = planarDistance(centre, from);
    if (radius < 1e-9) return 0.0;
    double chord = planarDistance(from, to);
    if (chord == 0.0) return 0.0;
    double halfChord = std::min(chord / 2.0, radius);
    double g = std::sqrt(radius * radius - halfChord * halfChord);
    double sagitta = radius - g;
    double magnitude = 2.0 * sagitta / chord;
    // The turn of the minor arc is the turn from the centre's view: from
    // `from` to `to` counter-clockwise when the cross product points up.
    double cross = (from.x - centre.x) * (to.y - centre.y) - (from.y - centre.y) * (to.x - centre.x);
    return cross < 0.0 ? -magnitude : magnitude;
}

double bulgeFromIncludedAngle(double includedAngle) { return std::tan(includedAngle / 4.0); }

double bulgeOfArc(const ZcDbArc* arc)
{
    if (arc == nullptr) return 0.0;
    double included = arc->endAngle() - arc->startAngle();
    if (included <= 0.0) included += 2.0 * M_PI;
    double bulge = bulgeFromIncludedAngle(included);
    // An arc seen from below (normal along -Z) runs clockwise in plan.
    return arc->normal().z < 0.0 ? -bulge : bulge;
}

double radiusFromBulge(const ZcGePoint3d& p1, const ZcGePoint3d& p2, double bulge)
{
    double b = planarDistance(p1, p2) / 2.0;
    double s = std::fabs(bulge) * b;
    if (s == 0.0) return 0.0;
    return (b * b + s * s) / (2.0 * s);
}

ZcGePoint3d centreFromBulge(const ZcGePoint3d& p1, const ZcGePoint3d& p2, double bulge)
{
    ZcGePoint3d middle((p1.x + p2.x) / 2.0, (p1.y + p2.y) / 2.0, p1.z);
    double chord = planarDistance(p1, p2);
    if (bulge == 0.0 || chord == 0.0) return middle;
    double halfChord = chord / 2.0;
    double sagitta = std::fabs(bulge) * halfChord;
    double offset = radiusFromBulge(p1, p2, bulge) - sagitta;
    // The unit normal to the left of the chord's direction.
    double leftX = -(p2.y - p1.y) / chord;
    double leftY = (p2.x - p1.x) / chord;
    double side = bulge > 0.0 ? 1.0 : -1.0;
    return ZcGePoint3d(middle.x + side * offset * leftX, middle.y + side * offset * leftY, p1.z);
}
