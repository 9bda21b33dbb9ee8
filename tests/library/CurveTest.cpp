/*
 * Checks UI_Curve's sampling, length and picking on real database entities, and the bulge
 * functions on plain points and arcs. The curve tests append entities through the fixture and wrap
 * them with curveOf(), or feed scripted answers to pick(). The arc tests need no drawing: they
 * turn arcs into bulges and bulges back into centres and radii, so each direction checks the
 * other.
 */
#include "LibraryFixture.h"

#include "UI_ArcSegment.h"
#include "UI_Curve.h"

#include <cmath>

namespace {

class CurveTest : public LibraryTest {
protected:
    // The entity is closed before UI_Curve receives the pointer, so the tests using this helper
    // run the curve's methods without holding the entity open themselves.
    UI_Curve curveOf(ZcDbObjectId id)
    {
        ZcDbEntity* entity = nullptr;
        EXPECT_EQ(zcdbOpenObject(entity, id, ZcDb::kForRead), Zcad::eOk);
        entity->close();
        return UI_Curve(entity);
    }
    // Copies the points into a std::vector, so that whole lists can be compared with == and the
    // result outlives the local array.
    std::vector<ZcGePoint3d> samples(ZcDbObjectId id)
    {
        ZcGePoint3dArray points;
        curveOf(id).samplePoints(points);
        return std::vector<ZcGePoint3d>(points.asArrayPtr(), points.asArrayPtr() + points.length());
    }
};

TEST_F(CurveTest, SamplePointsOfPolylinesLinesAndCircles)
{
    ZcArray<ZcGePoint3d> vertices;
    for (auto p : {ZcGePoint3d(0, 0, 0), ZcGePoint3d(1, 0, 0), ZcGePoint3d(1, 1, 0), ZcGePoint3d(2, 1, 0)}) {
        vertices.append(p);
    }
    ZcDbObjectId poly = append(new ZcDb3dPolyline(ZcDb::k3dSimplePoly, vertices));
    EXPECT_EQ(samples(poly), (std::vector<ZcGePoint3d>{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {2, 1, 0}}));
    // A line's parameter is a length: 1..4 are not vertices.
    EXPECT_EQ(samples(line(0, 0, 5, 0)), (std::vector<ZcGePoint3d>{{0, 0, 0}, {5, 0, 0}}));
    ZcDbObjectId circle = append(new ZcDbCircle(ZcGePoint3d(0, 0, 0), ZcGeVector3d::kZAxis, 2));
    // A full circle yields no samples at all, whereas the half-circle arc below yields two points.
    EXPECT_TRUE(samples(circle).empty());
    ZcDbObjectId arc = append(new ZcDbArc(ZcGePoint3d(0, 0, 0), 10, 0, M_PI));
    EXPECT_EQ(samples(arc).size(), 2u);
}

TEST_F(CurveTest, Lengths)
{
    ZcDbObjectId circle = append(new ZcDbCircle(ZcGePoint3d(0, 0, 0), ZcGeVector3d::kZAxis, 2));
    EXPECT_NEAR(curveOf(circle).length(), 4 * M_PI, 1e-12);
    ZcDbObjectId ellipse =
        append(new ZcDbEllipse(ZcGePoint3d(0, 0, 0), ZcGeVector3d::kZAxis, ZcGeVector3d(2, 0, 0), 0.5));
    // Ramanujan's approximation with a = 2, b = 1.
    EXPECT_NEAR(curveOf(ellipse).length(), M_PI * (1.5 * 3 - std::sqrt(2.0)), 1e-12);
    // 4.5 - 1.4142 = 3.0858, and times pi that is 9.6943. The exact perimeter is about 9.6884, so
    // this tolerance also tells the approximation from the exact value.
    EXPECT_NEAR(curveOf(ellipse).length(), 9.6943, 1e-4);
    EXPECT_NEAR(curveOf(line(0, 0, 3, 4)).length(), 5.0, 1e-12);
    // A length of -1 marks a wrapper without a curve, which no real length can equal.
    EXPECT_EQ(UI_Curve().length(), -1.0);
    // A point entity is not a curve, so the wrapper keeps a null pointer instead of the entity.
    EXPECT_EQ(curveOf(point(1, 1)).curve, nullptr);
}

TEST_F(CurveTest, PickTellsATextFromACurveAndReportsAMiss)
{
    ZcDbObjectId label = text(50, 50, "label");
    ZcDbObjectId target = line(0, 0, 10, 0);
    UI_Curve curve;
    answers(handleText(label));
    EXPECT_TRUE(curve.pick("\nSelect line: "));
    // True from pick() means that something was hit, not that it was a curve. Callers must test
    // the curve pointer too.
    EXPECT_EQ(curve.curve, nullptr);

    answers(handleText(target));
    EXPECT_TRUE(curve.pick("\nSelect line: "));
    EXPECT_EQ(curve.id(), target);

    // These coordinates lie away from both the text and the line, so the pick hits nothing and
    // returns false with a message.
    answers("100,100");
    EXPECT_FALSE(curve.pick("\nSelect line: "));
    EXPECT_NE(transcript().find("\nError selecting the entity!"), std::string::npos);
}

TEST(ArcSegmentTest, HalfCircleFromItsBulge)
{
    ZcGePoint3d p1(-1, 0, 0), p2(1, 0, 0);
    // Radius = chord * (1 + b * b) / (4 * |b|), here 2 * 2 / 4 = 1. The centre of a half circle is
    // the middle of its chord, so the sign of the bulge makes no difference below.
    EXPECT_DOUBLE_EQ(radiusFromBulge(p1, p2, 1.0), 1.0);
    EXPECT_EQ(centreFromBulge(p1, p2, 1.0), ZcGePoint3d(0, 0, 0));
    EXPECT_EQ(centreFromBulge(p1, p2, -1.0), ZcGePoint3d(0, 0, 0));
}

TEST(ArcSegmentTest, CentreSideFollowsTheSignOfTheBulge)
{
    // A quarter circle of radius 1 about (0, 0) from (1, 0) to (0, 1):
    // bulge tan(pi / 8), counter-clockwise, centre to the left of the chord.
    ZcGePoint3d from(1, 0, 0), to(0, 1, 0);
    double bulge = std::tan(M_PI / 8);
    EXPECT_NEAR(bulgeFromArc(from, to, ZcGePoint3d(0, 0, 0)), bulge, 1e-12);
    // Swapping the ends runs the same arc clockwise, which flips only the sign.
    EXPECT_NEAR(bulgeFromArc(to, from, ZcGePoint3d(0, 0, 0)), -bulge, 1e-12);
    EXPECT_NEAR(radiusFromBulge(from, to, bulge), 1.0, 1e-12);
    EXPECT_TRUE(centreFromBulge(from, to, bulge).isEqualTo(ZcGePoint3d(0, 0, 0), ZcGeTol()));
    // The negated bulge mirrors the centre across the chord from (1, 0) to (0, 1), which takes (0,
    // 0) to (1, 1).
    ZcGePoint3d right = centreFromBulge(from, to, -bulge);
    EXPECT_NEAR(right.x, 1, 1e-12);
    EXPECT_NEAR(right.y, 1, 1e-12);
    EXPECT_EQ(bulgeFromArc(from, to, from), 0.0); // no radius
    // A zero bulge is a straight segment; its radius is reported as 0 rather than divided by zero.
    EXPECT_EQ(radiusFromBulge(from, to, 0.0), 0.0);
}

TEST(ArcSegmentTest, ArcsLargerThanAHalfCircleKeepTheirSweep)
{
    // Three quarters of a circle, counter-clockwise from 0 to 3 pi / 2.
    ZcDbArc arc(ZcGePoint3d(0, 0, 0), 1.0, 0.0, 1.5 * M_PI);
    // The bulge is the tangent of a quarter of the sweep: tan(67.5 degrees) is about 2.414. Any
    // sweep beyond a half circle gives more than 1.
    double bulge = bulgeOfArc(&arc);
    EXPECT_NEAR(bulge, std::tan(1.5 * M_PI / 4), 1e-12);
    EXPECT_GT(bulge, 1.0);
    // The minor-arc rule gives the other arc between the same ends.
    EXPECT_LT(std::fabs(bulgeFromArc(ZcGePoint3d(1, 0, 0), ZcGePoint3d(0, -1, 0), ZcGePoint3d(0, 0, 0))), 1.0);
    // The bulge brings the centre back from the ends.
    ZcGePoint3d centre = centreFromBulge(ZcGePoint3d(1, 0, 0), ZcGePoint3d(0, -1, 0), bulge);
    EXPECT_NEAR(centre.x, 0, 1e-12);
    EXPECT_NEAR(centre.y, 0, 1e-12);
    EXPECT_NEAR(radiusFromBulge(ZcGePoint3d(1, 0, 0), ZcGePoint3d(0, -1, 0), bulge), 1.0, 1e-12);
    // An arc that passes through angle 0.
    ZcDbArc across(ZcGePoint3d(0, 0, 0), 1.0, 1.5 * M_PI, 0.5 * M_PI);
    // The end angle is smaller than the start angle, so the sweep has to wrap: 0.5 pi - 1.5 pi + 2
    // pi = pi, and tan(pi / 4) = 1.
    EXPECT_NEAR(bulgeOfArc(&across), 1.0, 1e-12);
}

} // namespace
