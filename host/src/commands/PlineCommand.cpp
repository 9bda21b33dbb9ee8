#include "Commands.h"
#include "CommandHelpers.h"

#include "zcedinput.h"
#include "zceducs.h"
#include "zrx/CommandLine.h"

#include <cmath>
#include <string>
#include <vector>

namespace host::commands {

namespace {

// A lightweight polyline under construction, in user coordinates: the
// vertices, the bulge of the segment each one starts, and the direction in
// which the last segment ends (an arc segment leaves in that direction).
class PolylineDraft {
public:
    explicit PolylineDraft(const ZcGePoint2d& start) { vertices_.push_back({start, 0.0}); }

    const ZcGePoint2d& last() const { return vertices_.back().point; }
    std::size_t size() const { return vertices_.size(); }

    void lineTo(const ZcGePoint2d& end) { vertices_.push_back({end, 0.0}); }

    // An arc from the last vertex to end that leaves in the direction the
    // polyline had; false when end lies on that direction's line behind or
    // at the last vertex (no arc fits).
    bool arcTo(const ZcGePoint2d& end)
    {
        ZcGeVector2d chord = end - last();
        if (chord.length() == 0.0) return false;
        ZcGeVector2d tangent = endDirection();
        // The arc turns by twice the angle between the tangent and the chord.
        double half = std::atan2(tangent.x * chord.y - tangent.y * chord.x, tangent.x * chord.x + tangent.y * chord.y);
        if (std::abs(std::abs(half) - M_PI) < 1e-12) return false;
        vertices_.back().bulge = std::tan(half / 2.0);
        vertices_.push_back({end, 0.0});
        return true;
    }

    void undo()
    {
        if (vertices_.size() > 1) vertices_.pop_back();
        vertices_.back().bulge = 0.0;
    }

    // The polyline in the world: its plane is the UCS's XY plane.
    ZcDbPolyline* build(bool closed, double elevation) const
    {
        auto* pline = new ZcDbPolyline(static_cast<unsigned int>(vertices_.size()));
        for (unsigned int i = 0; i < vertices_.size(); ++i) pline->addVertexAt(i, vertices_[i].point, vertices_[i].bulge);
        pline->setClosed(closed);
        pline->setElevation(elevation);
        ZcGeMatrix3d ucs;
        zcedGetCurrentUCS(ucs);
        pline->transformBy(ucs);
        return pline;
    }

    // Closing with an arc: the last segment runs back to the start.
    bool closeWithArc()
    {
        ZcGePoint2d start = vertices_.front().point;
        if (!arcTo(start)) return false;
        vertices_.pop_back();
        return true;
    }

private:
    struct Vertex {
        ZcGePoint2d point;
        double bulge;
    };

    // The direction in which the polyline leaves its last vertex: along
    // its last segment, turned by the arc's sweep for an arc segment; the
    // UCS x axis before the first segment.
    ZcGeVector2d endDirection() const
    {
        if (vertices_.size() < 2) return {1.0, 0.0};
        const Vertex& from = vertices_[vertices_.size() - 2];
        ZcGeVector2d chord = last() - from.point;
        double length = chord.length();
        chord = ZcGeVector2d(chord.x / length, chord.y / length);
        double turn = 2.0 * std::atan(from.bulge); // half the arc's sweep
        return {chord.x * std::cos(turn) - chord.y * std::sin(turn), chord.x * std::sin(turn) + chord.y * std::cos(turn)};
    }

    std::vector<Vertex> vertices_;
};

std::string keywordTyped()
{
    char keyword[16];
    zcedGetInput(keyword, sizeof keyword);
    return keyword;
}

} // namespace

// Straight segments, and with "Arc" arc segments by their end points that
// continue the polyline's direction, until Enter; "Line" goes back to
// straight segments, "Close" closes (with the kind of segment in use),
// "Undo" takes the last segment back.
int pline()
{
    zds_point at;
    zcedInitGet(RSG_NONULL, nullptr);
    int rc = zcedGetPoint(nullptr, "Specify start point: ", at);
    if (rc != RTNORM) return endedBy(rc);
    PolylineDraft draft({at[0], at[1]});
    double elevation = at[2];
    bool arcs = false;
    bool closed = false;
    for (;;) {
        zds_point base = {draft.last().x, draft.last().y, elevation};
        if (arcs) {
            zcedInitGet(0, "Close Line Undo");
            rc = zcedGetPoint(base, "Specify end point of arc or [Close/Line/Undo]: ", at);
        } else {
            zcedInitGet(0, "Arc Close Undo");
            rc = zcedGetPoint(base, "Specify next point or [Arc/Close/Undo]: ", at);
        }
        if (rc == RTNONE) break;
        if (rc == RTKWORD) {
            std::string keyword = keywordTyped();
            if (keyword == "Arc" || keyword == "Line") {
                arcs = keyword == "Arc";
            } else if (keyword == "Undo") {
                draft.undo();
            } else if (draft.size() < 2) {
                zrx::printLine("A polyline needs a segment before it can be closed.");
            } else if (arcs && !draft.closeWithArc()) {
                zrx::printLine("No arc continuing the polyline reaches its start point.");
            } else {
                closed = true;
                break;
            }
            continue;
        }
        if (rc != RTNORM) return endedBy(rc);
        ZcGePoint2d end(at[0], at[1]);
        if (!arcs) {
            draft.lineTo(end);
        } else if (!draft.arcTo(end)) {
            zrx::printLine("No arc continuing the polyline ends at that point.");
        }
    }
    if (draft.size() < 2) return RTNORM;
    return appendToModelSpace(draft.build(closed, elevation)).isNull() ? RTERROR : RTNORM;
}

} // namespace host::commands
