/*
 * Checks point arithmetic, projection onto lines, snapping and bounding boxes by worked values.
 * The point tests and the first box tests need no drawing and compare plain results within a
 * tolerance. The later box tests run on a drawing fixture, since there the boxes are gathered from
 * entities that may be closed, erased or null. Box functions that take the caller's box extend it
 * and do not start afresh, so one box can be carried through several calls.
 */
#include "LibraryFixture.h"
#include "PointNear.h"

#include "UI_Box.h"
#include "UI_Point.h"

#include <cmath>

namespace {

// The text travels with the point: set replaces the three coordinates and leaves it alone, and a
// copy takes it along.
TEST(UI_PointTest, ArithmeticKeepsComponentsApart)
{
    UI_Point p(1, 2, 3);
    EXPECT_THAT(p + UI_Point(1, 1, 1), PointNear(2, 3, 4));
    EXPECT_THAT(p - UI_Point(1, 2, 3), PointNear(0, 0, 0));
    EXPECT_THAT(p * 2.0, PointNear(2, 4, 6));
    EXPECT_THAT(p.plus(1, 0, -1), PointNear(2, 2, 2));
    EXPECT_THAT(p.minus(1, 0, -1), PointNear(0, 2, 4));
    p.text = "A";
    p.set(7, 8, 9);
    EXPECT_EQ(p.text, CString("A"));
    UI_Point copy(p);
    EXPECT_EQ(copy.text, CString("A"));
}

// The mask has 1 where a coordinate is below 0.00001 and 0 elsewhere. The sign counts: -1 is below
// the threshold and gives 1, so no absolute value is taken.
TEST(UI_PointTest, ComplementMaskSetsTheCoordinatesBelowTheThreshold)
{
    EXPECT_THAT(UI_Point(0, 1, 0).complementMask(), PointNear(1, 0, 1));
    EXPECT_THAT(UI_Point(1, 0, 0).complementMask(), PointNear(0, 1, 1));
    // 0.00001 is the first value that counts as set.
    EXPECT_THAT(UI_Point(0.000009, 0.00001, -1).complementMask(), PointNear(1, 0, 1));
}

// A coordinate is compared only where the mask has 1. With x = -1 and limit 0 the answer is true
// under mask (1, 0, 0) and false under (0, 1, 1).
TEST(UI_PointTest, AnyBelowLooksOnlyAtMaskedCoordinates)
{
    UI_Point limit(0, 0, 0);
    EXPECT_TRUE(UI_Point(-1, 5, 5).anyBelow(limit, UI_Point(1, 0, 0)));
    EXPECT_FALSE(UI_Point(-1, 5, 5).anyBelow(limit, UI_Point(0, 1, 1)));
    EXPECT_FALSE(UI_Point(0, 0, 0).anyBelow(limit, UI_Point(1, 1, 1))); // strictly below
}

// Each coordinate is divided by its step, rounded down or up to a whole number and multiplied
// back. For 1.2 and step 0.5 the quotient is 2.4, giving 2 steps = 1.0 down or 3 steps = 1.5 up.
// For -0.7 it is -1.4, which goes up to -1 step = -0.5.
TEST(UI_PointTest, SnapToGoesToWholeStepsDownOrUp)
{
    struct Case {
        UI_Point in;
        bool up;
        UI_Point expected;
    } cases[] = {
        {{1.2, 3.7, -0.2}, false, {1.0, 3.7, -0.2}}, // y and z have no step
        {{-0.2, 0, 0}, false, {-0.5, 0, 0}},         // down means toward minus infinity
        {{1.2, 0, 0}, true, {1.5, 0, 0}},
        {{-0.7, 0, 0}, true, {-0.5, 0, 0}},
        {{1.5, 0, 0}, true, {1.5, 0, 0}}, // a whole step stays
    };
    UI_Point step(0.5, 0, 0);
    for (const Case& c : cases) {
        EXPECT_THAT(c.in.snapTo(step, c.up), PointNear(c.expected));
    }
    // A step just below 0.0001 counts as none.
    EXPECT_THAT(UI_Point(1.23456, 0, 0).snapTo(UI_Point(0.0000999, 0, 0), false), PointNear(1.23456, 0, 0));
}

// The foot is taken on the endless line through a and b and is not clipped to the segment: (3, 1,
// 0) projects to (3, 0, 0) although b is at x = 2.
TEST(UI_PointTest, PerpendicularFootOnAndBeyondTheSegment)
{
    UI_Point a(0, 0, 0), b(2, 0, 0);
    struct Case {
        UI_Point p;
        UI_Point foot;
        const char* what;
    } cases[] = {
        {{1, 1, 0}, {1, 0, 0}, "inside the segment"},
        {{-1, 1, 0}, {-1, 0, 0}, "beyond a"},
        {{3, 1, 0}, {3, 0, 0}, "beyond b"},
        {{3, 0, 0}, {3, 0, 0}, "on the line itself"},
        {{1, 0, 5}, {1, 0, 0}, "above the line in z"},
    };
    for (const Case& c : cases) EXPECT_THAT(c.p.perpendicularFoot(a, b), PointNear(c.foot)) << c.what;
    // Through one point passes no line: the point stays where it is.
    EXPECT_THAT(UI_Point(4, 5, 6).perpendicularFoot(a, a), PointNear(4, 5, 6));
}

TEST(UI_PointTest, DistanceToLine)
{
    EXPECT_NEAR(UI_Point(1, 3, 0).distanceToLine(UI_Point(0, 0, 0), UI_Point(2, 0, 0)), 3.0, 1e-12);
    // The distance is also to the endless line: 2 here, and not the longer way to the end point a.
    EXPECT_NEAR(UI_Point(-5, 2, 0).distanceToLine(UI_Point(0, 0, 0), UI_Point(2, 0, 0)), 2.0, 1e-12);
    EXPECT_EQ(UI_Point(7, 0, 0).distanceToLine(UI_Point(0, 0, 0), UI_Point(2, 0, 0)), 0.0);
}

// The foot and the distance hold far from the line's points and far off
// the line in z: the foot is the projection onto the line's direction, the
// distance the length of the part across it. A point within 1e-7 of the
// line counts as on it and is its own foot.
TEST(UI_PointTest, FootAndDistanceHoldAtEveryScale)
{
    // Worked for the slanted line: p = (0, 2) along (1, 1) gives (0 + 2) / 2 = 1, so the foot is
    // (1, 1) and the distance from p is sqrt(2).
    struct Case {
        const char* what;
        UI_Point p, a, b;
        UI_Point foot;
        double distance;
    } cases[] = {
        {"a millimetre off a line, ten kilometres from its points", {1e4, 0.001, 0}, {0, 0, 0}, {1, 0, 0},
         {1e4, 0, 0}, 0.001},
        {"survey coordinates", {1e7 + 500, 5e6 + 0.1, 0}, {1e7, 5e6, 0}, {1e7 + 1000, 5e6, 0}, {1e7 + 500, 5e6, 0},
         0.1},
        {"beyond a, ten thousand above the line", {-1, 0, 1e4}, {0, 0, 0}, {2, 0, 0}, {-1, 0, 0}, 1e4},
        {"beyond b, ten thousand below the line", {5, 0, -1e4}, {0, 0, 0}, {2, 0, 0}, {5, 0, 0}, 1e4},
        {"slanted line", {0, 2, 0}, {0, 0, 0}, {1, 1, 0}, {1, 1, 0}, std::sqrt(2.0)},
        {"within 1e-7 of the line: on it", {1, 5e-8, 0}, {0, 0, 0}, {2, 0, 0}, {1, 5e-8, 0}, 5e-8},
        {"just beyond 1e-7", {1, 2e-7, 0}, {0, 0, 0}, {2, 0, 0}, {1, 0, 0}, 2e-7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UI_Point foot = c.p.perpendicularFoot(c.a, c.b);
        // The tolerance grows with the coordinate and never falls below 1e-9. At x = 1e7 it is
        // about 0.01, while near zero it stays fine enough to tell a foot at 5e-8 from one at 0,
        // which the two cases around 1e-7 depend on.
        EXPECT_NEAR(foot.x, c.foot.x, 1e-9 * std::fmax(1.0, std::fabs(c.foot.x)));
        EXPECT_NEAR(foot.y, c.foot.y, 1e-9 * std::fmax(1.0, std::fabs(c.foot.y)));
        EXPECT_NEAR(foot.z, c.foot.z, 1e-9);
        EXPECT_NEAR(c.p.distanceToLine(c.a, c.b), c.distance, 1e-9 * std::fmax(1.0, c.distance));
    }
}

// The third argument is a distance and not a fraction: 3.0 on the way from (0, 0, 0) to (0, 4, 0)
// gives (0, 3, 0). Equal points give no direction, so the start comes back.
TEST(UI_PointTest, PointTowardAndDirectionAngle)
{
    EXPECT_THAT(pointToward(UI_Point(1, 1, 1), UI_Point(5, 5, 5), 0.0), PointNear(1, 1, 1));
    EXPECT_THAT(pointToward(UI_Point(0, 0, 0), UI_Point(0, 4, 0), 3.0), PointNear(0, 3, 0));
    EXPECT_THAT(pointToward(UI_Point(2, 2, 2), UI_Point(2, 2, 2), 3.0), PointNear(2, 2, 2)); // no direction
    // z is ignored: the direction (0, 1) whatever the heights.
    EXPECT_NEAR(UI_Point(0, 0, 5).directionAngle(UI_Point(0, 1, -5)), M_PI / 2, 1e-12);
    // Angles run on from 0 towards a full turn, so straight down is 3/2 pi and not -pi/2.
    EXPECT_NEAR(UI_Point(0, 0, 0).directionAngle(UI_Point(0, -1, 0)), 3 * M_PI / 2, 1e-12);
}

TEST(UI_PointTest, ToTextUsesFourDecimalsAndTheSeparator)
{
    EXPECT_EQ(UI_Point(1, 2.5, -3).toText(","), CString("1.0000,2.5000,-3.0000"));
    // Rounded to four decimals, 0.00004 vanishes, so the text cannot be used to get the exact
    // coordinates back. The separator stands between numbers only, with none at the end.
    EXPECT_EQ(UI_Point(0.00004, 0, 0).toText("; "), CString("0.0000; 0.0000; 0.0000"));
}

TEST(UI_BoxTest, SizesCornersAndEnlarging)
{
    ZcGePoint3dArray points;
    points.append(ZcGePoint3d(3, -1, 0));
    points.append(ZcGePoint3d(-2, 4, 1));
    // Each corner is put together coordinate by coordinate and need not be one of the points:
    // least x = -2 comes from the second, least y = -1 from the first. Width is 3 - (-2) = 5 and
    // height 4 - (-1) = 5.
    ZcDbExtents box = boxOfPoints(points);
    EXPECT_THAT(leastCorner(box), PointNear(-2, -1, 0));
    EXPECT_THAT(greatestCorner(box), PointNear(3, 4, 1));
    EXPECT_DOUBLE_EQ(boxWidth(box), 5.0);
    EXPECT_DOUBLE_EQ(boxHeight(box), 5.0);
    // The amount is applied on both sides, so the width grows by 2 and the height by 4; a zero in
    // z leaves z as it was.
    enlargeBox(box, UI_Point(1, 2, 0));
    EXPECT_THAT(leastCorner(box), PointNear(-3, -3, 0));
    EXPECT_THAT(greatestCorner(box), PointNear(4, 6, 1));
    // Extents without a point have their least corner above their greatest, so a plain difference
    // would be negative; callers can count on a size of at least zero.
    EXPECT_GE(boxHeight(ZcDbExtents()), 0.0);
    EXPECT_GE(boxWidth(ZcDbExtents()), 0.0);
}

TEST(UI_BoxTest, SubtractFromAllAppendsInOrder)
{
    ZcGePoint3dArray list, out;
    out.append(ZcGePoint3d(9, 9, 9));
    list.append(ZcGePoint3d(1, 1, 1));
    list.append(ZcGePoint3d(2, 3, 4));
    // Results go after whatever out already holds, which is why they are expected from index 1. A
    // caller who wants only the new points must pass an empty array.
    subtractFromAll(list, UI_Point(1, 1, 1), out);
    ASSERT_EQ(out.length(), 3);
    EXPECT_THAT(out[1], PointNear(0, 0, 0));
    EXPECT_THAT(out[2], PointNear(1, 2, 3));
}

class UI_BoxDrawingTest : public LibraryTest {};

// An empty list is refused with 374 and the caller's box stays as it was. A list holding only
// erased entities, tested next, is a success.
TEST_F(UI_BoxDrawingTest, BoxOfIdsOfAnEmptyListIsRefused)
{
    ZcDbExtents box;
    box.addPoint(ZcGePoint3d(1, 1, 1));
    EXPECT_EQ(boxOfIds(ZcDbObjectIdArray(), box), 374);
    EXPECT_THAT(leastCorner(box), PointNear(1, 1, 1));
}

TEST_F(UI_BoxDrawingTest, BoxOfIdsSkipsErasedEntitiesAndGrowsTheCallersBox)
{
    ZcDbObjectIdArray erased;
    erased.append(line(100, 100, 200, 200));
    erase(erased[0]);
    ZcDbExtents box;
    box.addPoint(ZcGePoint3d(1, 1, 0));
    EXPECT_EQ(boxOfIds(erased, box), 0);
    EXPECT_THAT(greatestCorner(box), PointNear(1, 1, 0));

    // Called once per series with the same box: the union of all of them.
    ZcDbObjectIdArray first, second;
    first.append(line(0, 0, 2, 3));
    second.append(point(-4, 1));
    second.append(line(5, -1, 6, 0));
    // The box starts at (1, 1). The first line widens it to (0, 0) and (2, 3), then the point at
    // (-4, 1) and the line from (5, -1) to (6, 0) bring it to (-4, -1) and (6, 3).
    boxOfIds(first, box);
    boxOfIds(second, box);
    EXPECT_THAT(leastCorner(box), PointNear(-4, -1, 0));
    EXPECT_THAT(greatestCorner(box), PointNear(6, 3, 0));
}

TEST_F(UI_BoxDrawingTest, BoxOfEntityOpensAClosedEntityAndCannotOpenAnErasedOne)
{
    ZcDbObjectId id = line(1, 2, 3, 4);
    ZcDbEntity* entity = nullptr;
    ASSERT_EQ(zcdbOpenObject(entity, id, ZcDb::kForRead), Zcad::eOk);
    // The pointer is kept past the close on purpose: boxOfEntity must open the entity for itself.
    entity->close();
    ZcDbExtents box = boxOfEntity(entity); // closed: opened for the call
    EXPECT_THAT(leastCorner(box), PointNear(1, 2, 0));
    EXPECT_THAT(greatestCorner(box), PointNear(3, 4, 0));

    erase(id);
    // An erased entity cannot be opened and null has nothing to open; both give an empty box, so
    // callers need to test isEmpty before using the corners.
    EXPECT_TRUE(boxOfEntity(entity).isEmpty());
    EXPECT_TRUE(boxOfEntity(nullptr).isEmpty());
}

TEST_F(UI_BoxDrawingTest, AddPointEntityAppendsAClosedPointToModelSpace)
{
    // The pointer returned is already closed. The test takes only its objectId and opens the point
    // again to read it.
    ZcDbPoint* added = UI_Point(1, 2, 3).addPointEntity();
    ASSERT_NE(added, nullptr);
    EXPECT_FALSE(added->isReadEnabled());
    ZcDbPoint* point = nullptr;
    ASSERT_EQ(zcdbOpenObject(point, added->objectId(), ZcDb::kForRead), Zcad::eOk);
    EXPECT_THAT(point->position(), PointNear(1, 2, 3));
    EXPECT_EQ(point->ownerId(), db->modelSpaceId());
    point->close();
}

} // namespace
