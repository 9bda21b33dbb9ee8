// The snaps on the chains of the curves whose pieces come from the curve's
// own class: closed chains (whose closing piece has a middle, whose first
// vertex is an end, and whose first and last pieces meet at a vertex, not
// at a crossing), arcs by either sign of bulge, a chain of one vertex and
// a leader.
//
//   square      lightweight (0,0)-(10,0)-(10,10)-(0,10), closed
//   round       lightweight (20,0)-(30,0), closed, both bulges 1: a circle
//               about (25,0) of radius 5, the first half below, the second
//               above
//   dip         lightweight (40,0)-(50,0), bulge -1: the half circle about
//               (45,0) above
//   straight    lightweight (60,0)-(70,0), the bulge 1 on its last vertex,
//               which starts no segment of an open polyline
//   lone        lightweight of the one vertex (80,0)
//   triangle    3D polyline (100,0,0)-(110,0,0)-(110,10,2), closed
//   leader      (120,0)-(130,0)-(130,10)
//   tilted      lightweight (200,0)-(204,0), closed, both bulges 1, turned
//               45 degrees about the X axis through (200,0): seen from
//               above an ellipse
//   leaning     circle about (210,0) of radius 2 in the plane of normal
//               (0,1,1), which starts at (208,0)

#include "DrawingTest.h"

#include "SnapCase.h"

#include "db3dpoly.h"
#include "dblead.h"
#include "dbents.h"
#include "dbpl.h"
#include "gemat3d.h"

#include <map>
#include <numbers>
#include <string>

namespace {

constexpr double kAperture = 0.5;

ZcDbPolyline* lightweight(std::initializer_list<ZcGePoint3d> vertices, bool closed)
{
    auto* pline = new ZcDbPolyline();
    unsigned i = 0;
    for (const ZcGePoint3d& v : vertices) pline->addVertexAt(i++, ZcGePoint2d(v.x, v.y), v.z);
    pline->setClosed(closed);
    return pline;
}

class CurveChainsTest : public SessionTest {
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        ids["square"] = append(lightweight({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, true));
        ids["round"] = append(lightweight({{20, 0, 1}, {30, 0, 1}}, true));
        ids["dip"] = append(lightweight({{40, 0, -1}, {50, 0, 0}}, false));
        ids["straight"] = append(lightweight({{60, 0, 0}, {70, 0, 1}}, false));
        ids["lone"] = append(lightweight({{80, 0, 0}}, false));
        ZcArray<ZcGePoint3d> corners;
        corners.append(ZcGePoint3d(100, 0, 0));
        corners.append(ZcGePoint3d(110, 0, 0));
        corners.append(ZcGePoint3d(110, 10, 2));
        ids["triangle"] = append(new ZcDb3dPolyline(ZcDb::k3dSimplePoly, corners, true));
        auto* leader = new ZcDbLeader();
        leader->appendVertex({120, 0, 0});
        leader->appendVertex({130, 0, 0});
        leader->appendVertex({130, 10, 0});
        ids["leader"] = append(leader);
        ZcDbPolyline* tilted = lightweight({{200, 0, 1}, {204, 0, 1}}, true);
        tilted->transformBy(ZcGeMatrix3d::rotation(std::numbers::pi / 4, ZcGeVector3d::kXAxis, {200, 0, 0}));
        ids["tilted"] = append(tilted);
        ids["leaning"] = append(new ZcDbCircle(ZcGePoint3d(210, 0, 0), ZcGeVector3d(0, 1, 1), 2));
    }

    std::map<std::string, ZcDbObjectId> ids;
};

TEST_F(CurveChainsTest, EachModeGivesItsPointOnEachChain)
{
    const SnapCase cases[] = {
        {"closed polyline's first vertex", 0.2, 0.1, snap::Endpoint, 0, 0, 0, "square"},
        {"closed polyline's closing middle", 0.1, 5.2, snap::Midpoint, 0, 5, 0, "square"},
        {"closed polyline's closing nearest", 0.2, 7, snap::Nearest, 0, 7, 0, "square"},
        {"closed polyline's last vertex", 0.1, 9.8, snap::Endpoint, 0, 10, 0, "square"},
        {"closed round polyline's first vertex", 20.1, 0.2, snap::Endpoint, 20, 0, 0, "round"},
        {"closed round polyline's centre", 25.1, 0.2, snap::Center, 25, 0, 0, "round"},
        {"closed round polyline's first arc middle", 25.1, -4.8, snap::Midpoint, 25, -5, 0, "round"},
        {"closed round polyline's closing arc middle", 24.9, 4.8, snap::Midpoint, 25, 5, 0, "round"},
        {"closed round polyline's quadrant", 29.8, 0.1, snap::Quadrant, 30, 0, 0, "round"},
        {"negative bulge's middle", 45.1, 4.8, snap::Midpoint, 45, 5, 0, "dip"},
        {"negative bulge's centre", 45.1, 0.2, snap::Center, 45, 0, 0, "dip"},
        {"negative bulge's nearest", 48.24, 4.32, snap::Nearest, 48, 4, 0, "dip"},
        {"last vertex's bulge draws nothing", 65.1, 0.2, snap::Midpoint, 65, 0, 0, "straight"},
        {"polyline of one vertex", 80.2, 0.1, snap::Endpoint, 80, 0, 0, "lone"},
        {"closed 3D polyline's closing middle", 105.1, 4.8, snap::Midpoint, 105, 5, 1, "triangle"},
        {"closed 3D polyline's first vertex", 100.2, 0.1, snap::Endpoint, 100, 0, 0, "triangle"},
        {"leader's vertex", 129.8, 0.2, snap::Endpoint, 130, 0, 0, "leader"},
        {"leader's middle", 130.1, 5.2, snap::Midpoint, 130, 5, 0, "leader"},
        {"tilted closed polyline's first vertex", 200.1, 0.1, snap::Endpoint, 200, 0, 0, "tilted"},
        {"leaning circle's centre", 210.1, 0.1, snap::Center, 210, 0, 0, "leaning"},
    };
    expectEachSnap(*db, cases, kAperture, ids);
}

TEST_F(CurveChainsTest, AClosedChainsFirstAndLastPiecesMeetAtAVertexNotACrossing)
{
    struct Case {
        const char* what;
        double x, y;
    } cases[] = {
        {"closed polyline", 0.1, 0.1},
        {"closed round polyline", 20.1, 0.1},
        {"closed 3D polyline", 100.1, 0.1},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(snap::find(*db, {c.x, c.y, 0}, kAperture, snap::Intersection, std::nullopt)) << c.what;
}

TEST_F(CurveChainsTest, NoEndLiesAwayFromTheVertices)
{
    EXPECT_FALSE(snap::find(*db, {208.1, 0.1, 0}, kAperture, snap::Endpoint, std::nullopt)) << "a circle, tilted, has none";
    EXPECT_FALSE(snap::find(*db, {24.9, 4.9, 0}, kAperture, snap::Endpoint, std::nullopt))
        << "a closed polyline's only ends are its vertices";
}

TEST_F(CurveChainsTest, ThePickSeesEachChain)
{
    struct Case {
        const char* what;
        double x, y;
        const char* entity;
    } cases[] = {
        {"closed polyline's closing piece", 0.1, 4, "square"},
        {"closed round polyline's closing arc", 25, 4.9, "round"},
        {"negative bulge's arc", 45, 4.9, "dip"},
        {"closed 3D polyline's closing piece", 104, 4.1, "triangle"},
        {"leader", 125, 0.1, "leader"},
    };
    for (const Case& c : cases) EXPECT_EQ(snap::entityAt(*db, {c.x, c.y, 0}, 0.3), ids.at(c.entity)) << c.what;
}

} // namespace
