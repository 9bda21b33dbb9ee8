/*
 * Checks the geometry of lines, arcs, circles, ellipses and polylines: lengths, areas, parameters,
 * end points, closest points and intersections. Most tests are tables whose rows own their curves
 * and carry a label for the failure message; one loop puts the same questions to each row.
 * Expected values come from closed forms or, for a long polyline, from measuring its segments one
 * by one. Two tests also compare the answers a polyline gives before and after it keeps a chain of
 * its segments, so the order of their calls matters. The curves stand alone and are not added to a
 * drawing.
 */
#include "DrawingTest.h"
#include "PointNear.h"

#include <cmath>
#include <memory>

namespace {

// Builds a polyline from triples of x, y and bulge. The bulge belongs to the segment that starts
// at its vertex: 0 is straight, 1 a half circle, and a positive one turns counterclockwise, so
// {0,0,1} to {2,0,0} passes through (1,-1). The last vertex's bulge shapes the closing segment and
// has no segment to bend while the polyline is open.
std::unique_ptr<ZcDbPolyline> polyline(std::initializer_list<std::array<double, 3>> vertices, bool closed = false)
{
    auto pline = std::make_unique<ZcDbPolyline>();
    unsigned i = 0;
    for (const auto& v : vertices) pline->addVertexAt(i++, ZcGePoint2d(v[0], v[1]), v[2]);
    pline->setClosed(closed);
    return pline;
}

} // namespace

// Lengths and areas against closed forms: an arc segment of bulge b over
// chord c has the included angle 4 atan(b) and radius c / (2 sin(2 atan b));
// its circular segment has the area r^2 / 2 (theta - sin theta).
TEST(CurveGeometry, LengthsAndAreasMatchClosedForms)
{
    // The table holds different curve classes through their common base ZcDbCurve, so one loop can
    // measure them all.
    struct Case {
        const char* what;
        std::unique_ptr<ZcDbCurve> curve;
        double length;
        double area;
    };
    // Worked rows: the box's top runs from (4,2) to (0,2) as a half circle of radius 2, which adds
    // 2 pi to the length in place of 4 and 2 pi to the area of 8. The bulge tan(pi/8) gives the
    // angle 4 * pi/8 = pi/2 and the radius 2 / (2 sin(pi/4)) = sqrt 2, so the length is sqrt 2 *
    // pi/2 and the area pi/2 - 1. The quarter arc of radius 2 has the area 2 * (pi/2 - 1) = pi -
    // 2.
    Case cases[] = {
        {"half circle of radius 1 as one bulge", polyline({{0, 0, 1}, {2, 0, 0}}), M_PI, M_PI / 2},
        {"whole circle as two bulges, closed", polyline({{0, 0, 1}, {2, 0, 1}}, true), 2 * M_PI, M_PI},
        {"4 x 2 box with a half circle of radius 2 bulging out on top",
         polyline({{0, 0, 0}, {4, 0, 0}, {4, 2, 1}, {0, 2, 0}}, true), 4 + 2 + 2 * M_PI + 2, 8 + 2 * M_PI},
        {"the same box drawn clockwise", polyline({{0, 2, 0}, {4, 2, 0}, {4, 0, 0}, {0, 0, 0}}, true), 12, 8},
        {"quarter bulge tan(pi/8) on a chord of 2: radius sqrt 2",
         polyline({{0, 0, std::tan(M_PI / 8)}, {2, 0, 0}}), std::sqrt(2.0) * M_PI / 2,
         0.5 * 2 * (M_PI / 2 - 1)},
        {"arc of radius 2 over a quarter turn", std::make_unique<ZcDbArc>(ZcGePoint3d(5, 5, 0), 2.0, 0.0, M_PI / 2),
         M_PI, M_PI - 2},
        {"circle of radius 3", std::make_unique<ZcDbCircle>(ZcGePoint3d(1, 1, 0), ZcGeVector3d::kZAxis, 3.0), 6 * M_PI,
         9 * M_PI},
        {"line 3-4-5", std::make_unique<ZcDbLine>(ZcGePoint3d(0, 0, 0), ZcGePoint3d(3, 4, 0)), 5, 0},
        // The perimeter of the ellipse with semi-axes 2 and 1 is
        // 8 E(sqrt(3)/2) = 9.688448220547675 (complete elliptic integral).
        {"ellipse 2 x 1",
         std::make_unique<ZcDbEllipse>(ZcGePoint3d(0, 0, 0), ZcGeVector3d::kZAxis, ZcGeVector3d(2, 0, 0), 0.5),
         9.688448220547675, 2 * M_PI},
    };
    for (Case& c : cases) {
        double end = 0, length = 0, area = 0;
        ASSERT_EQ(c.curve->getEndParam(end), Zcad::eOk) << c.what;
        // The whole length is the distance at the end parameter, so this also ties the two calls
        // together.
        ASSERT_EQ(c.curve->getDistAtParam(end, length), Zcad::eOk) << c.what;
        EXPECT_NEAR(length, c.length, 1e-9) << c.what;
        ASSERT_EQ(c.curve->getArea(area), Zcad::eOk) << c.what;
        EXPECT_NEAR(area, c.area, 1e-9) << c.what;
    }
}

TEST(CurveGeometry, ParametersPointsAndDistancesAgree)
{
    // Vertex i is parameter i; along an arc segment the parameter runs with
    // the angle.
    auto pline = polyline({{0, 0, 1}, {2, 0, 0}, {2, 3, 0}});
    ZcGePoint3d p;
    // The first segment is a half circle around (1,0), so parameter 0.5 is a quarter turn from
    // (0,0).
    ASSERT_EQ(pline->getPointAtParam(0.5, p), Zcad::eOk);
    EXPECT_THAT(p, PointNear(1, -1, 0)) << "half way round the half circle below the chord";
    double param = 0, dist = 0;
    // The point lies halfway up the second segment, of length 3: parameter 1 + 1.5/3 = 1.5. Its
    // distance is the half circle's pi plus 1.5.
    ASSERT_EQ(pline->getParamAtPoint({2, 1.5, 0}, param), Zcad::eOk);
    EXPECT_NEAR(param, 1.5, 1e-12);
    ASSERT_EQ(pline->getDistAtPoint({2, 1.5, 0}, dist), Zcad::eOk);
    EXPECT_NEAR(dist, M_PI + 1.5, 1e-12);
    // pi/2 is half the length of the first segment, hence parameter 0.5.
    ASSERT_EQ(pline->getParamAtDist(M_PI / 2, param), Zcad::eOk);
    EXPECT_NEAR(param, 0.5, 1e-12);
    // A point off the curve, a parameter beyond the last vertex (2) and a negative distance are
    // refused, not moved to the nearest valid value.
    EXPECT_EQ(pline->getParamAtPoint({5, 5, 0}, param), Zcad::eInvalidInput);
    EXPECT_EQ(pline->getPointAtParam(2.5, p), Zcad::eInvalidInput);
    EXPECT_EQ(pline->getParamAtDist(-1.0, param), Zcad::eInvalidInput);

    ZcGePoint3dArray vertices;
    for (auto v : {ZcGePoint3d(0, 0, 0), ZcGePoint3d(1, 0, 0), ZcGePoint3d(1, 1, 0), ZcGePoint3d(2, 1, 0)})
        vertices.append(v);
    // The 3D polyline counts parameters in the same way: (1,0.5) is halfway along segment 1, and
    // 2.5 is the middle of the segment from (1,1) to (2,1).
    ZcDb3dPolyline poly(ZcDb::k3dSimplePoly, vertices);
    ASSERT_EQ(poly.getParamAtPoint({1, 0.5, 0}, param), Zcad::eOk);
    EXPECT_NEAR(param, 1.5, 1e-12);
    ASSERT_EQ(poly.getPointAtParam(2.5, p), Zcad::eOk);
    EXPECT_THAT(p, PointNear(1.5, 1, 0)) << "3D polyline at 2.5";
    ZcGePoint3d start, end;
    poly.getStartPoint(start);
    poly.getEndPoint(end);
    EXPECT_THAT(start, PointNear(0, 0, 0)) << "start";
    EXPECT_THAT(end, PointNear(2, 1, 0)) << "end";

    // A line's parameter is the distance from its start; an arc's the angle.
    ZcDbLine line({0, 0, 0}, {0, 10, 0});
    // The line is 10 long, so 4 means four units along it; a polyline's straight segment would
    // span just 1.
    ASSERT_EQ(line.getPointAtParam(4, p), Zcad::eOk);
    EXPECT_THAT(p, PointNear(0, 4, 0)) << "line at 4";
    // Its parameter range starts at pi/2, not at 0, so code that walks an arc must ask for the
    // start parameter.
    ZcDbArc arc({0, 0, 0}, 2.0, M_PI / 2, M_PI);
    double startParam = 0, endParam = 0;
    arc.getStartParam(startParam);
    arc.getEndParam(endParam);
    EXPECT_NEAR(startParam, M_PI / 2, 1e-15);
    EXPECT_NEAR(endParam, M_PI, 1e-15);
    EXPECT_FALSE(arc.isPeriodic());
    ZcDbCircle circle({0, 0, 0}, ZcGeVector3d::kZAxis, 1);
    EXPECT_TRUE(circle.isPeriodic());
    EXPECT_TRUE(circle.isClosed());
}

TEST(CurveGeometry, AThreeDPolylinesEndsAndParameterRangeFollowItsSegments)
{
    // The parameter runs from 0 at the first vertex to the number of
    // segments; a closed polyline ends where it starts; one vertex is a
    // point; no vertex is no curve. The last two vertices of each case are
    // the ends of an open polyline.
    const struct {
        // The number of vertices to build; closing adds a segment but no vertex. Two closed
        // vertices therefore make two segments, there and back, with end parameter 2, while a
        // single vertex has none, closed or not.
        int vertices;
        bool closed;
        Zcad::ErrorStatus status;
        double endParam;
        ZcGePoint3d end;
    } cases[] = {
        {0, false, Zcad::eDegenerateGeometry, 0, {}},
        {1, false, Zcad::eOk, 0, {0, 0, 0}},
        {1, true, Zcad::eOk, 0, {0, 0, 0}},
        {2, false, Zcad::eOk, 1, {1, 2, 3}},
        {2, true, Zcad::eOk, 2, {0, 0, 0}},
        {4, false, Zcad::eOk, 3, {3, 6, 9}},
        {4, true, Zcad::eOk, 4, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        ZcGePoint3dArray vertices;
        // Vertex i lies at (i, 2i, 3i), so the end of an open polyline tells which vertex was
        // taken: with four it is (3, 6, 9).
        for (int i = 0; i < c.vertices; ++i) vertices.append(ZcGePoint3d(i, 2 * i, 3 * i));
        ZcDb3dPolyline poly(ZcDb::k3dSimplePoly, vertices, c.closed);
        // Starting values that no case expects, so a call that reports success without filling its
        // result is noticed.
        double startParam = -1, endParam = -1;
        ZcGePoint3d start(-1, -1, -1), end(-1, -1, -1);
        EXPECT_EQ(poly.getStartParam(startParam), c.status) << c.vertices << (c.closed ? " closed" : " open");
        EXPECT_EQ(poly.getEndParam(endParam), c.status);
        EXPECT_EQ(poly.getStartPoint(start), c.status);
        EXPECT_EQ(poly.getEndPoint(end), c.status);
        // Without a vertex the four statuses are all there is to check; the results carry no
        // meaning then.
        if (c.status != Zcad::eOk) continue;
        // Exact comparison, since both ends of the range are whole numbers.
        EXPECT_EQ(startParam, 0.0);
        EXPECT_EQ(endParam, c.endParam) << c.vertices << (c.closed ? " closed" : " open");
        EXPECT_THAT(start, PointNear(0, 0, 0)) << "start";
        EXPECT_THAT(end, PointNear(c.end)) << "end";
        ZcGePoint3d atEnd;
        // A single vertex has no segment on which to evaluate a parameter, so this check needs at
        // least two.
        if (c.vertices > 1) {
            ASSERT_EQ(poly.getPointAtParam(endParam, atEnd), Zcad::eOk);
            EXPECT_THAT(atEnd, PointNear(c.end)) << "the point at the end parameter is the end";
        }
    }
}

TEST(CurveGeometry, ClosestPointsOnSegmentsAndArcs)
{
    struct Case {
        const char* what;
        std::unique_ptr<ZcDbCurve> curve;
        ZcGePoint3d given;
        // Passed on to getClosestPointTo: true lets the answer lie beyond the ends of an open
        // curve, and for an arc anywhere on its full circle.
        bool extend;
        ZcGePoint3d expected;
    };
    // These helpers make a new curve at each call, because a row owns its curve and cannot share
    // it.
    auto quarter = [] { return std::make_unique<ZcDbArc>(ZcGePoint3d(0, 0, 0), 2.0, 0.0, M_PI / 2); };
    auto segment = [] { return std::make_unique<ZcDbLine>(ZcGePoint3d(0, 0, 0), ZcGePoint3d(4, 0, 0)); };
    auto poly3d = [](std::initializer_list<ZcGePoint3d> points, bool closed) {
        ZcGePoint3dArray vertices;
        for (const ZcGePoint3d& p : points) vertices.append(p);
        return std::make_unique<ZcDb3dPolyline>(ZcDb::k3dSimplePoly, vertices, closed);
    };
    // Scales the direction (-1,-3), of length sqrt 10, to the arc's radius 2: the extended answer
    // is (-r, -3r), about (-0.632, -1.897).
    double r = 2.0 / std::sqrt(10.0);
    // Worked rows: from (-1,-3) the arc's start (2,0) is sqrt 18 away and its end (0,2) sqrt 26,
    // so the start wins. The closing segment from (2,2) back to (0,0) is nearest to (0,2) at its
    // middle (1,1), sqrt 2 away. A closed curve has no ends to go beyond, so with extend set
    // (-3,-1) still gets the vertex (0,0).
    Case cases[] = {
        {"foot inside a segment", segment(), {2, 3, 0}, false, {2, 0, 0}},
        {"beyond the end of a segment", segment(), {5, 3, 0}, false, {4, 0, 0}},
        {"beyond the end, extended", segment(), {5, 3, 0}, true, {5, 0, 0}},
        {"before the start, extended", segment(), {-2, 1, 0}, true, {-2, 0, 0}},
        {"radial projection onto an arc", quarter(), {3, 3, 0}, false, {std::sqrt(2.0), std::sqrt(2.0), 0}},
        {"off the arc, nearer its start", quarter(), {-1, -3, 0}, false, {2, 0, 0}},
        {"off the arc, extended to its circle", quarter(), {-1, -3, 0}, true, {-r, -3 * r, 0}},
        {"a polyline's straight part", polyline({{0, 0, 1}, {2, 0, 0}, {2, 3, 0}}), {3, 2, 0}, false, {2, 2, 0}},
        {"a polyline's arc part", polyline({{0, 0, 1}, {2, 0, 0}, {2, 3, 0}}), {1, -5, 0}, false, {1, -1, 0}},
        {"an open polyline extended past its last vertex", polyline({{0, 0, 0}, {2, 0, 0}, {2, 3, 0}}), {2.5, 6, 0},
         true, {2, 6, 0}},
        {"a 3D polyline's middle segment", poly3d({{0, 0, 0}, {2, 0, 0}, {2, 2, 2}, {4, 2, 2}}, false), {3, 1, 1}, false,
         {2, 1, 1}},
        {"a 3D polyline extended before its first vertex", poly3d({{0, 0, 0}, {2, 0, 0}, {2, 3, 0}}, false), {-3, 1, 0},
         true, {-3, 0, 0}},
        {"a closed 3D polyline is not extended", poly3d({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}}, true), {-3, -1, 0}, true,
         {0, 0, 0}},
        {"a closed 3D polyline's closing segment", poly3d({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}}, true), {0, 2, 0}, false,
         {1, 1, 0}},
        {"a 3D polyline of one vertex", poly3d({{1, 2, 3}}, false), {5, 5, 5}, true, {1, 2, 3}},
    };
    for (Case& c : cases) {
        ZcGePoint3d closest;
        // A polyline of one vertex also succeeds and answers with that vertex, even when extension
        // is asked for.
        ASSERT_EQ(c.curve->getClosestPointTo(c.given, closest, c.extend), Zcad::eOk) << c.what;
        EXPECT_THAT(closest, PointNear(c.expected)) << c.what;
    }
}

// The closest point of a long polyline passes over segments whose box lies
// farther than the nearest found so far: it must still be the nearest of
// all the segments, each measured alone as a line, walked from the vertices
// or on the kept chain.
TEST(CurveGeometry, TheClosestPointOfALongPolylineIsTheNearestOfItsSegments)
{
    ZcDbPolyline zigzag;
    // 1001 vertices make 1000 steep segments, alternating between y 0 and y 10 while x grows by
    // 0.5, up to (500,0).
    for (int i = 0; i <= 1000; ++i) zigzag.addVertexAt(zigzag.numVerts(), ZcGePoint2d(i * 0.5, (i % 2) * 10.0));
    const ZcGePoint3d given[] = {
        {250.1, 5.0, 0.0},    // inside the zigzag
        {-3.0, 4.0, 0.0},     // before its start
        {600.0, 20.0, 0.0},   // beyond its end, above
        {250.0, -1e6, 0.0},   // far below: every segment nearly as far
        {100.0, 10.0, 0.0},   // on a vertex
        {0.3, 3.0, 7.0},      // off its plane
    };
    for (const ZcGePoint3d& p : given) {
        // Negative means that no segment has been measured yet; a real distance cannot be.
        double best = -1.0;
        ZcGePoint3d expected;
        ZcGePoint3d a, b;
        for (unsigned i = 0; i + 1 < zigzag.numVerts(); ++i) {
            zigzag.getPointAt(i, a);
            zigzag.getPointAt(i + 1, b);
            ZcGePoint3d q;
            // Measures the segment as a line of its own, not extended, so the expected point does
            // not depend on the polyline's own search.
            ASSERT_EQ(ZcDbLine(a, b).getClosestPointTo(p, q), Zcad::eOk);
            if (best < 0.0 || q.distanceTo(p) < best) {
                best = q.distanceTo(p);
                expected = q;
            }
        }
        ZcGePoint3d walked, chained;
        // For the first point this query comes before the calls below that lead to a kept chain;
        // moved after them, the walk from the vertices would go untested here.
        ASSERT_EQ(zigzag.getClosestPointTo(p, walked), Zcad::eOk);
        double area = 0.0;
        ASSERT_EQ(zigzag.getArea(area), Zcad::eOk);
        ZcGePoint3d atEnd;
        // 1000 is the end parameter, the number of segments. The point itself is not used; the
        // call is made for its effect on the polyline.
        ASSERT_EQ(zigzag.getPointAtParam(1000.0, atEnd), Zcad::eOk); // now it keeps a chain
        ASSERT_EQ(zigzag.getClosestPointTo(p, chained), Zcad::eOk);
        // The expected point comes from separate line arithmetic, so it is allowed a rounding
        // error; the two answers of the polyline below must agree to the last bit.
        EXPECT_NEAR(walked.distanceTo(expected), 0.0, 1e-9) << p.x << "," << p.y << "," << p.z;
        EXPECT_EQ(walked.x, chained.x);
        EXPECT_EQ(walked.y, chained.y);
    }
}

// Intersections with the extend modes: which operand is taken beyond its
// ends decides what is found.
TEST(CurveGeometry, IntersectionsHonourTheExtendModes)
{
    // self is the entity asked and other its argument, so kExtendThis lengthens self and
    // kExtendArg lengthens other.
    struct Case {
        const char* what;
        std::unique_ptr<ZcDbEntity> self;
        std::unique_ptr<ZcDbEntity> other;
        ZcDb::Intersect mode;
        std::vector<ZcGePoint3d> expected;
    };
    auto line = [](double x0, double y0, double x1, double y1) {
        return std::make_unique<ZcDbLine>(ZcGePoint3d(x0, y0, 0), ZcGePoint3d(x1, y1, 0));
    };
    auto unit = [] { return std::make_unique<ZcDbCircle>(ZcGePoint3d(0, 0, 0), ZcGeVector3d::kZAxis, 1.0); };
    // Worked rows: a line ending at x = 1 cannot reach a crossing at x = 2 unless it is extended
    // itself, whatever happens to the other. The half line stops at the circle's centre, so it
    // finds -1 alone and finds +1 when extended. Two unit circles one apart meet at x = 1/2, y =
    // +-sqrt(1 - 1/4). The last two rows bracket the tolerance: a vertex 1e-12 above the axis
    // touches it, one 1e-3 above does not.
    Case cases[] = {
        {"short line, far crossing line", line(0, 0, 1, 0), line(2, -1, 2, 1), ZcDb::kOnBothOperands, {}},
        {"short line extended", line(0, 0, 1, 0), line(2, -1, 2, 1), ZcDb::kExtendThis, {{2, 0, 0}}},
        {"only the argument extended", line(0, 0, 1, 0), line(2, -1, 2, 1), ZcDb::kExtendArg, {}},
        {"argument extended down to this", line(0, 0, 4, 0), line(2, 1, 2, 2), ZcDb::kExtendArg, {{2, 0, 0}}},
        {"both extended", line(0, 0, 1, 0), line(2, 1, 2, 2), ZcDb::kExtendBoth, {{2, 0, 0}}},
        {"parallel lines", line(0, 0, 1, 0), line(0, 1, 1, 1), ZcDb::kExtendBoth, {}},
        {"diameter through a circle", line(-2, 0, 2, 0), unit(), ZcDb::kOnBothOperands, {{-1, 0, 0}, {1, 0, 0}}},
        {"half line into a circle", line(-2, 0, 0, 0), unit(), ZcDb::kOnBothOperands, {{-1, 0, 0}}},
        {"half line extended", line(-2, 0, 0, 0), unit(), ZcDb::kExtendThis, {{-1, 0, 0}, {1, 0, 0}}},
        {"tangent line", line(-2, 1, 2, 1), unit(), ZcDb::kOnBothOperands, {{0, 1, 0}}},
        {"two circles", unit(), std::make_unique<ZcDbCircle>(ZcGePoint3d(1, 0, 0), ZcGeVector3d::kZAxis, 1.0),
         ZcDb::kOnBothOperands, {{0.5, std::sqrt(0.75), 0}, {0.5, -std::sqrt(0.75), 0}}},
        {"a bulged polyline and a line", polyline({{0, 0, 1}, {2, 0, 0}}), line(1, -5, 1, 5), ZcDb::kOnBothOperands,
         {{1, -1, 0}}},
        {"an outline dropped to an axis meets the extended axis at its ends (no repeats at vertices)",
         polyline({{0, 0, 0}, {0, 1, 0}, {4, 1, 0}, {4, 0, 0}}), polyline({{0, 0, 0}, {1, 0, 0}}), ZcDb::kExtendArg,
         {{0, 0, 0}, {4, 0, 0}}},
        {"a line crossing an outline at a vertex counts once", polyline({{0, 0, 0}, {2, 2, 0}, {4, 0, 0}}),
         line(2, 0, 2, 5), ZcDb::kOnBothOperands, {{2, 2, 0}}},
        // Both segments lie wholly above the axis, one end within the
        // tolerance of it: they touch it there.
        {"a vertex a rounding error above the axis touches it", polyline({{0, 1, 0}, {1, 1e-12, 0}, {2, 1, 0}}),
         line(0, 0, 1, 0), ZcDb::kExtendArg, {{1, 0, 0}}},
        {"a line wholly above the axis meets it nowhere", polyline({{0, 1, 0}, {1, 1e-3, 0}, {2, 1, 0}}),
         line(0, 0, 1, 0), ZcDb::kExtendArg, {}},
    };
    for (Case& c : cases) {
        // A new array for each row, so the count below belongs to this row alone.
        ZcGePoint3dArray points;
        ASSERT_EQ(c.self->intersectWith(c.other.get(), c.mode, points), Zcad::eOk) << c.what;
        // The count comes first: a point reported twice would pass the search below, which asks
        // just whether each expected point is present.
        ASSERT_EQ(points.length(), static_cast<int>(c.expected.size())) << c.what;
        for (size_t i = 0; i < c.expected.size(); ++i) {
            bool found = false;
            // The order of the points is left open here, and a match may be off by up to 1e-9,
            // which covers the vertex lying 1e-12 above the axis.
            for (int j = 0; j < points.length(); ++j) found = found || points[j].distanceTo(c.expected[i]) < 1e-9;
            EXPECT_TRUE(found) << c.what << ": point " << i;
        }
    }
    ZcGePoint3dArray points;
    ZcDbPoint dot;
    ZcDbLine l({0, 0, 0}, {1, 0, 0});
    // An entity without intersections to offer and a null pointer are told apart by their status.
    EXPECT_EQ(l.intersectWith(&dot, ZcDb::kOnBothOperands, points), Zcad::eNotApplicable);
    EXPECT_EQ(l.intersectWith(nullptr, ZcDb::kOnBothOperands, points), Zcad::eNullEntityPointer);
}

// A line crossing its axis at thousands of vertices: each crossing is found
// on both segments that meet there and counted once, and a polyline walked
// segment by segment (no chain kept) gives the very points, in the same
// order, that its kept chain gives.
TEST(CurveGeometry, CrossingsAtManyVerticesCountOnceWithOrWithoutAKeptChain)
{
    struct Case {
        const char* what;
        double offset; // added to every x: large coordinates, a larger tolerance
        double bulge;  // of the segments that leave the axis
    };
    const Case cases[] = {{"straight zigzag", 0.0, 0.0}, {"far from the origin", 1e6, 0.0}, {"arcs", 0.0, 0.3}};
    for (const Case& c : cases) {
        ZcDbPolyline pline;
        // The loop adds 4001 vertices. The odd ones alternate between +1 and -1, so the polyline
        // really passes through the axis at the inner even ones instead of just touching it.
        const int crossings = 2001; // every even vertex lies on the axis
        for (int i = 0; i < 2 * crossings - 1; ++i) {
            double y = i % 2 == 0 ? 0.0 : (i % 4 == 1 ? 1.0 : -1.0);
            // The bulge goes to the segments starting on the axis; those returning to it stay
            // straight. A bulge of 0.3 turns the arc's start 2 atan(0.3), about 33 degrees, away
            // from a chord that leaves the axis at 45 degrees, so the arc stays on its side and
            // adds no crossing.
            pline.addVertexAt(pline.numVerts(), ZcGePoint2d(c.offset + i, y), i % 2 == 0 ? c.bulge : 0.0);
        }
        // Just one unit long: the crossings up to x = offset + 4000 are found because kExtendArg
        // extends it.
        ZcDbLine axis({c.offset, 0, 0}, {c.offset + 1, 0, 0});
        ZcGePoint3dArray walked, chained;
        // Must come before the closest-point query, or there would be no answer without a chain to
        // compare with.
        ASSERT_EQ(pline.intersectWith(&axis, ZcDb::kExtendArg, walked), Zcad::eOk) << c.what;
        ZcGePoint3d near;
        // Asked for its effect on the polyline; the point found is not checked.
        ASSERT_EQ(pline.getClosestPointTo({c.offset, 5, 0}, near), Zcad::eOk); // now it keeps a chain
        ASSERT_EQ(pline.intersectWith(&axis, ZcDb::kExtendArg, chained), Zcad::eOk) << c.what;
        // Each of the 4000 segments has one end on the axis, so without merging there would be
        // 4000 hits: two at each of the 1999 inner crossings and one at either end.
        EXPECT_EQ(walked.length(), crossings) << c.what;
        // Stops here on a mismatch, because the loop below uses one index for both arrays.
        ASSERT_EQ(chained.length(), walked.length()) << c.what;
        for (int i = 0; i < walked.length(); ++i) {
            EXPECT_EQ(walked[i].x, chained[i].x) << c.what << ": crossing " << i;
            EXPECT_EQ(walked[i].y, chained[i].y) << c.what << ": crossing " << i;
            // Crossing i belongs to vertex 2i, so this also checks that the points come in the
            // polyline's order.
            EXPECT_NEAR(walked[i].x, c.offset + 2 * i, 1e-6) << c.what << ": crossing " << i;
        }
    }
}

TEST(CurveGeometry, PolylineVertexAccessChecksIndicesAndWidths)
{
    ZcDbPolyline pline;
    EXPECT_EQ(pline.addVertexAt(0, {0, 0}), Zcad::eOk);
    // Lands at index 1, as there is one vertex so far. The insertion at 1 that follows pushes it
    // to index 2, where its bulge and widths are read back, so they must move along with the
    // vertex.
    EXPECT_EQ(pline.addVertexAt(99, {5, 0}, 0.5, 1.0, 2.0), Zcad::eOk); // past the end appends
    EXPECT_EQ(pline.addVertexAt(1, {2, 0}), Zcad::eOk);
    EXPECT_EQ(pline.numVerts(), 3u);
    double bulge = 0, start = 0, end = 0;
    EXPECT_EQ(pline.getBulgeAt(2, bulge), Zcad::eOk);
    EXPECT_DOUBLE_EQ(bulge, 0.5);
    EXPECT_EQ(pline.getWidthsAt(2, start, end), Zcad::eOk);
    EXPECT_DOUBLE_EQ(start, 1.0);
    EXPECT_DOUBLE_EQ(end, 2.0);
    // Vertex 0 was added without widths; reading them gives 0, not the -1 that stands for the
    // default.
    EXPECT_EQ(pline.getWidthsAt(0, start, end), Zcad::eOk);
    EXPECT_DOUBLE_EQ(start, 0.0) << "-1 is the default width";
    // With three vertices 3 is the first index past the end. Here it is an error, while
    // addVertexAt takes such an index as a request to append.
    EXPECT_EQ(pline.setWidthsAt(3, 0, 0), Zcad::eInvalidIndex);
    EXPECT_EQ(pline.setWidthsAt(static_cast<unsigned>(-1), 0, 0), Zcad::eInvalidIndex);
    // The index is valid this time, so the negative width is what gets refused, with a status of
    // its own.
    EXPECT_EQ(pline.setWidthsAt(0, -0.5, 0), Zcad::eInvalidInput);
    EXPECT_EQ(pline.getBulgeAt(7, bulge), Zcad::eInvalidIndex);
    ZcDbPolyline empty;
    double param = 0;
    // No vertex means no parameter range, the same status that an empty 3D polyline gives.
    EXPECT_EQ(empty.getEndParam(param), Zcad::eDegenerateGeometry);
}
