#include "PolyPieces.h"
#include "UI_ArcSegment.h"

#include <gtest/gtest.h>

#include <cmath>

// Cutting an arc segment keeps both parts on its circle and shares its
// included angle between them, for either sense of the arc and for arcs
// larger than a half circle.
TEST(PolyPiecesTest, ArcSegmentsAreCutExactlyWhateverTheirBulge)
{
    const ZcGePoint3d a(0, 0, 0), b(4, 0, 0);
    for (double bulge : {0.3, -0.3, 1.0, -1.0, 2.5, -2.5}) {
        for (double share : {0.25, 0.5, 0.9}) {
            SCOPED_TRACE(testing::Message() << "bulge " << bulge << ", cut at " << share << " of the angle");
            ZcGePoint3d centre = centreFromBulge(a, b, bulge);
            double radius = radiusFromBulge(a, b, bulge);
            double angle = angleOfBulge(bulge);
            double at = std::atan2(a.y - centre.y, a.x - centre.x) + share * angle;
            ZcGePoint2d point(centre.x + radius * std::cos(at), centre.y + radius * std::sin(at));

            PolyVertices line{{ZcGePoint2d(a.x, a.y), bulge}, {ZcGePoint2d(b.x, b.y), 0.0}};
            std::vector<PolyVertices> pieces = cutPieces(line, {PolyCut{0, share, point}});
            ASSERT_EQ(2u, pieces.size());
            ASSERT_EQ(2u, pieces[0].size());
            ASSERT_EQ(2u, pieces[1].size());
            EXPECT_NEAR(share * angle, angleOfBulge(pieces[0][0].bulge), 1e-12);
            EXPECT_NEAR((1 - share) * angle, angleOfBulge(pieces[1][0].bulge), 1e-12);
            // Both parts about the same centre: the circle is kept.
            ZcGePoint3d p(point.x, point.y, 0);
            for (const ZcGePoint3d& c : {centreFromBulge(a, p, pieces[0][0].bulge), centreFromBulge(p, b, pieces[1][0].bulge)}) {
                EXPECT_NEAR(centre.x, c.x, 1e-9);
                EXPECT_NEAR(centre.y, c.y, 1e-9);
            }
        }
    }
}

// Several cuts along an open polyline, one of them at a vertex and two on
// the same arc segment.
TEST(PolyPiecesTest, CutsAlongAPolylineGiveOneMorePieceThanCuts)
{
    PolyVertices line{{ZcGePoint2d(0, 0), 0.0}, {ZcGePoint2d(2, 0), 1.0}, {ZcGePoint2d(6, 0), 0.0}, {ZcGePoint2d(8, 0), 0.0}};
    // The half circle from (2,0) to (6,0) about (4,0), counter-clockwise: below.
    ZcGePoint2d quarter(4, -2), late(4 + 2 * std::cos(-M_PI / 4), -2 * std::sin(M_PI / 4));
    std::vector<PolyVertices> pieces =
        cutPieces(line, {{0, 0.5, ZcGePoint2d(1, 0)}, {1, 0.0, ZcGePoint2d(2, 0)}, {1, 0.5, quarter}, {1, 0.75, late}});
    ASSERT_EQ(5u, pieces.size());
    EXPECT_EQ(2u, pieces[0].size()); // (0,0) to (1,0)
    EXPECT_EQ(2u, pieces[1].size()); // (1,0) to the vertex (2,0), no segment of no length
    EXPECT_EQ(2.0, pieces[1][1].point.x);
    EXPECT_NEAR(bulgeOfAngle(M_PI / 2), pieces[2][0].bulge, 1e-12);
    EXPECT_NEAR(bulgeOfAngle(M_PI / 4), pieces[3][0].bulge, 1e-12);
    EXPECT_NEAR(bulgeOfAngle(M_PI / 4), pieces[4][0].bulge, 1e-12);
    EXPECT_EQ(3u, pieces[4].size()); // from the cut on to (6,0) and (8,0)
    EXPECT_EQ(8.0, pieces[4].back().point.x);
}

// A closed polyline opened at a point runs from that point all the way
// round to it.
TEST(PolyPiecesTest, AClosedPolylineOpensAtTheCut)
{
    // The circle of radius 1 about the origin as two half circles.
    PolyVertices circle{{ZcGePoint2d(1, 0), 1.0}, {ZcGePoint2d(-1, 0), 1.0}};
    PolyVertices opened = openAt(circle, PolyCut{1, 0.5, ZcGePoint2d(0, -1)});
    ASSERT_EQ(4u, opened.size());
    EXPECT_NEAR(-1.0, opened[0].point.y, 1e-12);
    EXPECT_NEAR(bulgeOfAngle(M_PI / 2), opened[0].bulge, 1e-12);
    EXPECT_EQ(1.0, opened[1].point.x);
    EXPECT_EQ(1.0, opened[1].bulge);
    EXPECT_NEAR(bulgeOfAngle(M_PI / 2), opened[2].bulge, 1e-12);
    EXPECT_NEAR(-1.0, opened[3].point.y, 1e-12);

    PolyVertices atVertex = openAt(circle, PolyCut{1, 0.0, ZcGePoint2d(-1, 0)});
    ASSERT_EQ(3u, atVertex.size());
    EXPECT_EQ(-1.0, atVertex.front().point.x);
    EXPECT_EQ(-1.0, atVertex.back().point.x);
}
