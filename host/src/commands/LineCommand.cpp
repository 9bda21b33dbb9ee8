#include "Commands.h"
#include "CommandHelpers.h"

#include "zcedinput.h"
#include "zrx/CommandLine.h"

#include <string>
#include <vector>

namespace host::commands {

// Segments from point to point until Enter; "Close" joins the last point to
// the first and ends, "Undo" takes the last segment back. Escape ends the
// command too, keeping the segments drawn so far, as the host does.
int line()
{
    zds_point first;
    zcedInitGet(RSG_NONULL, nullptr);
    int rc = zcedGetPoint(nullptr, "Specify first point: ", first);
    if (rc != RTNORM) return endedBy(rc);

    std::vector<ZcGePoint3d> points{toWorld(first)};
    std::vector<ZcDbObjectId> segments;
    for (;;) {
        bool canClose = segments.size() >= 2;
        zcedInitGet(0, canClose ? "Close Undo" : "Undo");
        zds_point last = {0, 0, 0}, next;
        ZcGePoint3d lastUcs = toUcs(points.back());
        last[0] = lastUcs.x;
        last[1] = lastUcs.y;
        last[2] = lastUcs.z;
        rc = zcedGetPoint(last, canClose ? "Specify next point or [Close/Undo]: " : "Specify next point or [Undo]: ",
                          next);
        if (rc == RTNONE) return RTNORM;
        if (rc == RTKWORD) {
            char keyword[16];
            zcedGetInput(keyword, sizeof keyword);
            if (std::string(keyword) == "Close") {
                appendToModelSpace(new ZcDbLine(points.back(), points.front()));
                return RTNORM;
            }
            if (segments.empty()) {
                zrx::printLine("All segments already undone.");
                continue;
            }
            eraseEntity(segments.back());
            segments.pop_back();
            points.pop_back();
            continue;
        }
        if (rc != RTNORM) return endedBy(rc);
        ZcGePoint3d end = toWorld(next);
        ZcDbObjectId id = appendToModelSpace(new ZcDbLine(points.back(), end));
        if (id.isNull()) return RTERROR;
        segments.push_back(id);
        points.push_back(end);
    }
}

} // namespace host::commands
