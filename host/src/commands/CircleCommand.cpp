#include "Commands.h"
#include "CommandHelpers.h"

#include "zcedinput.h"

namespace host::commands {

// A circle by its centre and radius, in the plane of the current UCS.
int circle()
{
    zds_point center;
    zcedInitGet(RSG_NONULL, nullptr);
    int rc = zcedGetPoint(nullptr, "Specify center point for circle: ", center);
    if (rc != RTNORM) return endedBy(rc);
    zds_real radius = 0.0;
    zcedInitGet(RSG_NONULL | RSG_NOZERO | RSG_NONEG, nullptr);
    rc = zcedGetDist(center, "Specify radius of circle: ", &radius);
    if (rc != RTNORM) return endedBy(rc);
    return appendToModelSpace(new ZcDbCircle(toWorld(center), ucsNormal(), radius)).isNull() ? RTERROR : RTNORM;
}

} // namespace host::commands
