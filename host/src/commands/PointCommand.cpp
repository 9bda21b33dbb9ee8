/*
 * Asks for one point and appends a point entity there, converting the UCS input to world
 * coordinates first.
 */
#include "Commands.h"
#include "CommandHelpers.h"

#include "zcedinput.h"

namespace host::commands {

int point()
{
    zds_point at;
    zcedInitGet(RSG_NONULL, nullptr);
    int rc = zcedGetPoint(nullptr, "Specify a point: ", at);
    if (rc != RTNORM) return endedBy(rc);
    return appendToModelSpace(new ZcDbPoint(toWorld(at))).isNull() ? RTERROR : RTNORM;
}

} // namespace host::commands
