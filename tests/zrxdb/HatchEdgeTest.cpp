/*
 * Checks that a hatch transformed as a whole carries the edges of its loop along with the corners
 * and bulges of its outline. A loop is appended as corners, given matching edges, moved by a
 * matrix, and then read back both ways, so that one description can be measured against the other.
 * Edges survive turning, uniform scaling and moving, while a mirror drops them and leaves the
 * plain outline.
 */
#include "dbhatch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

// The edges a hatch's loop is drawn as in a drawing file follow the hatch
// where it goes: they keep meeting the corners of its outline.

namespace {

using Edge = ZcDbHatch::Edge;

// The angles of a clockwise edge are measured clockwise, so they are negated before the sine and
// cosine. With centre (0, 0), radius 3 and angle pi / 2 this gives (0, 3) counter-clockwise and
// (0, -3) clockwise.
ZcGePoint2d arcPoint(const Edge& edge, double angle)
{
    double a = edge.ccw ? angle : -angle;
    return {edge.center.x + edge.radius * std::cos(a), edge.center.y + edge.radius * std::sin(a)};
}

void expectNear(const ZcGePoint2d& a, const ZcGePoint2d& b, const char* what)
{
    EXPECT_NEAR(a.x, b.x, 1e-9) << what;
    EXPECT_NEAR(a.y, b.y, 1e-9) << what;
}

TEST(HatchEdgeTest, EdgesFollowTheHatchAndMeetItsCorners)
{
    // A half disc of radius 3 about the origin: an arc from (3, 0) to
    // (-3, 0) over the top (counter-clockwise) or under it (clockwise),
    // then the line back.
    struct Case {
        const char* what;
        ZcGeMatrix3d move;
        bool ccw;
    };
    // The rightmost matrix acts first: (3, 0) turns to (0, 3), doubles to (0, 6) and moves to (10,
    // 6).
    const Case cases[] = {
        {"turned a quarter, doubled and moved, over the top",
         ZcGeMatrix3d::translation({10, 0, 0}) * ZcGeMatrix3d::scaling(2.0) *
             ZcGeMatrix3d::rotation(M_PI / 2, ZcGeVector3d::kZAxis),
         true},
        {"the same, under it", ZcGeMatrix3d::translation({10, 0, 0}) * ZcGeMatrix3d::scaling(2.0) *
                                   ZcGeMatrix3d::rotation(M_PI / 2, ZcGeVector3d::kZAxis),
         false},
        {"turned a third of a turn about (1, 1)", ZcGeMatrix3d::rotation(2.0 * M_PI / 3, ZcGeVector3d::kZAxis, {1, 1, 0}),
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ZcDbHatch hatch;
        ZcGePoint2dArray corners;
        corners.append(ZcGePoint2d(3, 0));
        corners.append(ZcGePoint2d(-3, 0));
        ZcGeDoubleArray bulges;
        // A bulge of 1 is a half circle, and its sign gives the direction. The second bulge, 0,
        // makes the way back straight.
        bulges.append(c.ccw ? 1.0 : -1.0);
        bulges.append(0.0);
        ASSERT_EQ(Zcad::eOk, hatch.appendLoop(ZcDbHatch::kExternal, corners, bulges));
        Edge arc;
        arc.kind = Edge::kCirArc;
        arc.radius = 3.0;
        arc.startAngle = 0.0;
        arc.endAngle = M_PI;
        arc.ccw = c.ccw;
        Edge line;
        line.start.set(-3, 0);
        line.end.set(3, 0);
        ASSERT_EQ(Zcad::eOk, hatch.setLoopEdgesAt(0, {arc, line}));

        ASSERT_EQ(Zcad::eOk, hatch.transformBy(c.move));
        int type = 0;
        ZcGePoint2dArray outline;
        ZcGeDoubleArray outlineBulges;
        ASSERT_EQ(Zcad::eOk, hatch.getLoopAt(0, type, outline, outlineBulges));
        EXPECT_EQ(0, type & ZcDbHatch::kPolyline) << "a loop of edges";
        std::vector<Edge> edges;
        ASSERT_EQ(Zcad::eOk, hatch.getLoopEdgesAt(0, edges));
        ASSERT_EQ(2u, edges.size());
        expectNear(arcPoint(edges[0], edges[0].startAngle), outline[0], "the arc's start");
        expectNear(arcPoint(edges[0], edges[0].endAngle), outline[1], "the arc's end");
        // The expected middle is the chord's midpoint plus a perpendicular of bulge / 2 times the
        // chord. In the first case the corners are (10, 6) and (10, -6), so (10, 0) plus (-12, 0)
        // * 0.5 gives (4, 0).
        expectNear(arcPoint(edges[0], (edges[0].startAngle + edges[0].endAngle) / 2.0),
                   outline[0] + (outline[1] - outline[0]) * 0.5 +
                       ZcGeVector2d(outline[1].y - outline[0].y, outline[0].x - outline[1].x) * (outlineBulges[0] / 2.0),
                   "the arc's middle, on the bulged side");
        expectNear(edges[1].start, outline[1], "the line's start");
        expectNear(edges[1].end, outline[0], "the line's end");
    }
}

TEST(HatchEdgeTest, AMirroredLoopIsItsOutline)
{
    ZcDbHatch hatch;
    ZcGePoint2dArray corners;
    corners.append(ZcGePoint2d(0, 0));
    corners.append(ZcGePoint2d(4, 0));
    corners.append(ZcGePoint2d(0, 4));
    // Without bulges the triangle has straight sides.
    ASSERT_EQ(Zcad::eOk, hatch.appendLoop(ZcDbHatch::kExternal, corners, ZcGeDoubleArray()));
    Edge a, b, c;
    a.start.set(0, 0);
    a.end.set(4, 0);
    b.start = a.end;
    b.end.set(0, 4);
    c.start = b.end;
    c.end = a.start;
    ASSERT_EQ(Zcad::eOk, hatch.setLoopEdgesAt(0, {a, b, c}));
    ASSERT_EQ(Zcad::eOk, hatch.transformBy(ZcGeMatrix3d::scaling(ZcGeScale3d(-1, 1, 1))));
    std::vector<Edge> edges;
    ASSERT_EQ(Zcad::eOk, hatch.getLoopEdgesAt(0, edges));
    // After the mirror the loop has no edges and its type carries the polyline flag, so the
    // outline alone describes it.
    EXPECT_TRUE(edges.empty());
    int type = 0;
    ZcGePoint2dArray outline;
    ZcGeDoubleArray bulges;
    ASSERT_EQ(Zcad::eOk, hatch.getLoopAt(0, type, outline, bulges));
    EXPECT_NE(0, type & ZcDbHatch::kPolyline);
    expectNear(outline[1], {-4, 0}, "mirrored");
    double area = 0.0;
    ASSERT_EQ(Zcad::eOk, hatch.getArea(area));
    // Mirroring reverses the corner order, yet the area stays positive: 4 * 4 / 2 = 8.
    EXPECT_NEAR(8.0, area, 1e-9);
}

} // namespace
