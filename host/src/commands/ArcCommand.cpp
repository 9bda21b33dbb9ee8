#include "Commands.h"
#include "CommandHelpers.h"

#include "zcedinput.h"
#include "zceducs.h"
#include "zrx/CommandLine.h"

#include <cmath>

namespace host::commands {

namespace {

// The angle of p seen from c in the plane of the current UCS.
double angleAbout(const ZcGePoint3d& c, const ZcGePoint3d& p) { return std::atan2(p.y - c.y, p.x - c.x); }

} // namespace

// An arc through three points: start, a point on the arc, end. The arc is
// built in user coordinates and then placed in the world.
int arc()
{
    zds_point p[3];
    const char* prompts[3] = {"Specify start point of arc: ", "Specify second point of arc: ",
                              "Specify end point of arc: "};
    for (int i = 0; i < 3; ++i) {
        zcedInitGet(RSG_NONULL, nullptr);
        int rc = zcedGetPoint(i > 0 ? p[i - 1] : nullptr, prompts[i], p[i]);
        if (rc != RTNORM) return endedBy(rc);
    }
    ZcGePoint3d a(p[0][0], p[0][1], 0), b(p[1][0], p[1][1], 0), e(p[2][0], p[2][1], 0);
    // The centre is where the perpendicular bisectors of a-b and b-e meet.
    double d = 2.0 * (a.x * (b.y - e.y) + b.x * (e.y - a.y) + e.x * (a.y - b.y));
    double size = std::max(a.distanceTo(b), b.distanceTo(e));
    if (std::abs(d) <= 1e-12 * size * size || size == 0.0) {
        zrx::printLine("The three points lie on one line: there is no arc through them.");
        return RTERROR;
    }
    double a2 = a.x * a.x + a.y * a.y, b2 = b.x * b.x + b.y * b.y, e2 = e.x * e.x + e.y * e.y;
    ZcGePoint3d c((a2 * (b.y - e.y) + b2 * (e.y - a.y) + e2 * (a.y - b.y)) / d,
                  (a2 * (e.x - b.x) + b2 * (a.x - e.x) + e2 * (b.x - a.x)) / d, p[0][2]);
    double radius = c.distanceTo(ZcGePoint3d(a.x, a.y, c.z));
    // Arcs run counter-clockwise: a clockwise pick runs from the end to the start.
    bool counterClockwise = d > 0.0;
    double start = angleAbout(c, counterClockwise ? a : e), end = angleAbout(c, counterClockwise ? e : a);
    auto* entity = new ZcDbArc(c, radius, start < 0 ? start + 2 * M_PI : start, end < 0 ? end + 2 * M_PI : end);
    ZcGeMatrix3d ucs;
    zcedGetCurrentUCS(ucs);
    entity->transformBy(ucs);
    return appendToModelSpace(entity).isNull() ? RTERROR : RTNORM;
}

} // namespace host::commands
