/*
 * Collects points in a loop and creates the polyline only after Enter or Close, so Undo merely
 * shortens the array and a cancelled prompt leaves nothing drawn. Vertices are kept in world
 * coordinates; the last one is turned back into the UCS as the base point of the next prompt.
 */
#include "Commands.h"
#include "CommandHelpers.h"

#include "zcedinput.h"

#include <string>

namespace host::commands {

// A 3D polyline through the points given, until Enter; "Close" closes it,
// "Undo" takes the last point back.
int poly3d()
{
    zds_point at;
    zcedInitGet(RSG_NONULL, nullptr);
    int rc = zcedGetPoint(nullptr, "Specify start point of polyline: ", at);
    if (rc != RTNORM) return endedBy(rc);
    ZcArray<ZcGePoint3d> vertices;
    vertices.append(toWorld(at));
    bool closed = false;
    for (;;) {
        bool canClose = vertices.length() >= 3;
        zcedInitGet(0, canClose ? "Close Undo" : "Undo");
        ZcGePoint3d lastUcs = toUcs(vertices.at(vertices.length() - 1));
        zds_point last = {lastUcs.x, lastUcs.y, lastUcs.z};
        rc = zcedGetPoint(last, canClose ? "Specify endpoint of line or [Close/Undo]: " : "Specify endpoint of line or [Undo]: ",
                          at);
        if (rc == RTNONE) break;
        if (rc == RTKWORD) {
            char keyword[16];
            zcedGetInput(keyword, sizeof keyword);
            if (std::string(keyword) == "Close") {
                closed = true;
                break;
            }
            // The start point stays, so the loop can rely on a last vertex; Undo with one vertex
            // changes nothing.
            if (vertices.length() > 1) vertices.removeLast();
            continue;
        }
        if (rc != RTNORM) return endedBy(rc);
        vertices.append(toWorld(at));
    }
    // Enter straight after the start point draws nothing and still counts as success.
    if (vertices.length() < 2) return RTNORM;
    return appendToModelSpace(new ZcDb3dPolyline(ZcDb::k3dSimplePoly, vertices, closed)).isNull() ? RTERROR : RTNORM;
}

} // namespace host::commands
