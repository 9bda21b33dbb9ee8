// Each mode on each kind of the known drawing: the point, the mode and the
// entity the snap gives for a cursor near it, with the other modes off.

#include "KnownDrawing.h"
#include "SnapCase.h"

#include "PointNear.h"

#include "zrx/SystemVariables.h"

namespace {

using snap::Mode;

// The cursors in the tables below lie less than this from the point they expect, and the 0.49 and
// 0.51 rows of the priority test sit just either side of it. A change here means changing those
// rows too.
constexpr double kAperture = 0.5;

const SnapCase kCases[] = {
    {"line end", 0.2, 0.1, snap::Endpoint, 0, 0, 0, "line"},
    {"line middle", 5.1, 0.2, snap::Midpoint, 5, 0, 0, "line"},
    {"line nearest", 3.2, 0.3, snap::Nearest, 3.2, 0, 0, "line"},
    {"arc end", 24.2, 0.1, snap::Endpoint, 24, 0, 0, "arc"},
    {"arc middle", 20.2, 3.9, snap::Midpoint, 20, 4, 0, "arc"},
    {"arc centre", 20.1, 0.2, snap::Center, 20, 0, 0, "arc"},
    {"arc quadrant", 19.8, 3.9, snap::Quadrant, 20, 4, 0, "arc"},
    {"arc nearest", 20, 3.7, snap::Nearest, 20, 4, 0, "arc"},
    {"circle centre", 40.2, -0.1, snap::Center, 40, 0, 0, "circle"},
    {"circle quadrant right", 42.8, 0.2, snap::Quadrant, 43, 0, 0, "circle"},
    {"circle quadrant below", 39.9, -2.8, snap::Quadrant, 40, -3, 0, "circle"},
    {"circle nearest", 37.3, 0, snap::Nearest, 37, 0, 0, "circle"},
    {"polyline vertex", 9.8, 19.9, snap::Endpoint, 10, 20, 0, "polyline"},
    {"polyline start", 0.1, 20.2, snap::Endpoint, 0, 20, 0, "polyline"},
    {"polyline straight middle", 5.2, 20.1, snap::Midpoint, 5, 20, 0, "polyline"},
    {"polyline arc middle", 14.8, 25.1, snap::Midpoint, 15, 25, 0, "polyline"},
    {"polyline arc centre", 10.2, 25.1, snap::Center, 10, 25, 0, "polyline"},
    {"polyline arc quadrant", 14.9, 24.8, snap::Quadrant, 15, 25, 0, "polyline"},
    {"polyline nearest", 2.5, 20.3, snap::Nearest, 2.5, 20, 0, "polyline"},
    {"3D polyline vertex", 10.1, 40.2, snap::Endpoint, 10, 40, 5, "3D polyline"},
    {"3D polyline middle", 5.1, 39.9, snap::Midpoint, 5, 40, 2.5, "3D polyline"},
    {"3D polyline nearest", 2, 40.3, snap::Nearest, 2, 40, 1, "3D polyline"},
    {"point node", 30.2, 20.1, snap::Node, 30, 20, 0, "point"},
    {"ellipse centre", 50.1, 20.2, snap::Center, 50, 20, 0, "ellipse"},
    {"ellipse quadrant major", 55.8, 20.1, snap::Quadrant, 56, 20, 0, "ellipse"},
    {"ellipse quadrant minor", 50.2, 22.8, snap::Quadrant, 50, 23, 0, "ellipse"},
    {"ellipse nearest", 50, 23.3, snap::Nearest, 50, 23, 0, "ellipse"},
    {"spline start", 60.1, 40.2, snap::Endpoint, 60, 40, 0, "spline"},
    {"spline end", 61.9, 39.9, snap::Endpoint, 62, 40, 0, "spline"},
    {"spline nearest", 61, 41.3, snap::Nearest, 61, 41, 0, "spline"},
    {"text insertion", 30.1, 40.2, snap::Insertion, 30, 40, 0, "text"},
    {"multi-line text insertion", 40.2, 40.1, snap::Insertion, 40, 40, 0, "mtext"},
    {"block reference insertion", 50.1, 39.8, snap::Insertion, 50, 40, 0, "block"},
    {"line and line", 105.2, 5.1, snap::Intersection, 105, 5, 0, "cross A"},
    {"line and arc", 121.1, 3.2, snap::Intersection, 121, 3, 0, "arc 2"},
    {"line and circle", 148.2, 3.9, snap::Intersection, 148, 4, 0, "circle 2"},
    {"polyline and line", 164.1, 0.2, snap::Intersection, 164, 0, 0, "polyline 2"},
    {"polyline's second segment and line", 169.9, 6.1, snap::Intersection, 170, 6, 0, "polyline 2"},
    {"ellipse and line", 53.1, 22.5, snap::Intersection, 53, 20 + 1.5 * std::numbers::sqrt3, 0, "ellipse"},
};

class SnapModesTest : public KnownDrawingTest {};

TEST_F(SnapModesTest, EachModeGivesItsPointOnEachKind)
{
    // A row without a hit ends the helper's loop, so the rows after it go unchecked until that one
    // is mended.
    expectEachSnap(*db, kCases, kAperture, ids);
}

TEST_F(SnapModesTest, PerpendicularIsTheFootFromTheBasePoint)
{
    // bx, by is the base point, x, y the cursor and ex, ey the foot. A circle has two feet, on the
    // line from the base through the centre: from (50,0) to the circle about (40,0) of radius 3
    // they are (43,0) and (37,0), and the cursor picks between them.
    struct Perpendicular {
        const char* what;
        double bx, by, x, y, ex, ey;
        const char* entity;
    } cases[] = {
        {"to a line", 3, 5, 3.2, 0.1, 3, 0, "line"},
        {"to a circle, near side", 50, 0, 43.1, 0.2, 43, 0, "circle"},
        {"to a circle, far side", 50, 0, 37.1, 0.2, 37, 0, "circle"},
        {"to a polyline's half circle", 30, 25, 15.2, 25.1, 15, 25, "polyline"},
        // Where a chord's vertex is the foot, no chord has a foot of its own.
        {"to an ellipse, at the end of its minor axis", 50, 30, 50.2, 22.9, 50, 23, "ellipse"},
        {"to an ellipse, at the end of its major axis", 65, 20, 55.9, 20.2, 56, 20, "ellipse"},
    };
    for (const Perpendicular& c : cases) {
        std::optional<snap::Hit> hit = snap::find(*db, {c.x, c.y, 0}, kAperture, snap::Perpendicular, ZcGePoint3d(c.bx, c.by, 0));
        ASSERT_TRUE(hit.has_value()) << c.what;
        EXPECT_THAT(hit->point, PointNear(c.ex, c.ey, 0, 1e-9)) << c.what;
        EXPECT_EQ(hit->mode, snap::Perpendicular) << c.what;
        // at() throws for a name the drawing does not have, where [] would add a null id and
        // compare with that.
        EXPECT_EQ(hit->entity, ids.at(c.entity)) << c.what;
    }
    // The cursor is that of the first row, which does find a foot, so only the lack of a base
    // point can make the difference.
    EXPECT_FALSE(snap::find(*db, {3.2, 0.1, 0}, kAperture, snap::Perpendicular, std::nullopt))
        << "without a base point there is no perpendicular";
    // The foot of (12,5) would be (12,0), 2 past the line's end. The cursor is within the aperture
    // of that end at (10,0), so a foot pulled back onto the end would be found here and fail the
    // test.
    EXPECT_FALSE(snap::find(*db, {9.8, 0.1, 0}, kAperture, snap::Perpendicular, ZcGePoint3d(12, 5, 0)))
        << "the foot beyond the line's end is no point of the line";
}

// The nearest candidate of the modes that are on wins; Nearest only when
// no other mode finds a point; nothing outside the aperture.
TEST_F(SnapModesTest, TheNearestCandidateWinsAndNearestComesLast)
{
    // Where found is false, the mode and point are only fillers and are not compared. In the first
    // row the nearest point (0.3,0) is 0.1 away and the end about 0.32, yet the end wins. 4133 is
    // 4096 + 32 + 4 + 1, without the 2 of Midpoint, so the crossing at (105,5) is given as an
    // intersection although both lines also have their middle there.
    struct Priority {
        const char* what;
        double x, y;
        int osmode;
        bool found;
        Mode mode;
        double ex, ey;
    } cases[] = {
        {"an end before the nearer nearest point", 0.3, 0.1, snap::Endpoint | snap::Nearest, true, snap::Endpoint, 0, 0},
        {"nearest where no other mode finds a point", 3, 0.2, snap::Endpoint | snap::Nearest, true, snap::Nearest, 3, 0},
        {"the centre nearer than the arc's end", 20.3, 0, snap::Endpoint | snap::Center, true, snap::Center, 20, 0},
        {"the end nearer than the centre", 23.6, 0, snap::Endpoint | snap::Center, true, snap::Endpoint, 24, 0},
        {"an end and a crossing in one place: the end", 100.1, 0.1, snap::Endpoint | snap::Intersection, true,
         snap::Endpoint, 100, 0},
        {"the default modes find the crossing", 105.1, 4.9, 4133, true, snap::Intersection, 105, 5},
        {"a mode that is off finds nothing", 5.1, 0.2, snap::Endpoint, false, snap::Endpoint, 0, 0},
        {"just outside the aperture", 0.51, 0, snap::Endpoint, false, snap::Endpoint, 0, 0},
        {"just inside the aperture", 0.49, 0, snap::Endpoint, true, snap::Endpoint, 0, 0},
        {"nothing near", 80, 80, 16383, false, snap::Endpoint, 0, 0},
        {"no mode on", 0, 0, 0, false, snap::Endpoint, 0, 0},
    };
    for (const Priority& c : cases) {
        std::optional<snap::Hit> hit = snap::find(*db, {c.x, c.y, 0}, kAperture, c.osmode, std::nullopt);
        ASSERT_EQ(hit.has_value(), c.found) << c.what;
        // A row that rightly finds nothing ends here, since an empty optional must not be
        // dereferenced below.
        if (!hit) continue;
        EXPECT_EQ(hit->mode, c.mode) << c.what << ": " << snap::name(hit->mode);
        EXPECT_THAT(hit->point, PointNear(c.ex, c.ey, 0, 1e-9)) << c.what;
    }
}

TEST_F(SnapModesTest, TheRunningModesAreOsmode)
{
    // The default has to be read before OSMODE is set below.
    EXPECT_EQ(snap::runningModes(), 4133) << "the host's default: endpoint, centre, intersection, extension";
    ASSERT_TRUE(zrx::SystemVariables::instance().set("OSMODE", short(snap::Midpoint | snap::Nearest)));
    EXPECT_EQ(snap::runningModes(), snap::Midpoint | snap::Nearest);
    std::optional<snap::Hit> hit = snap::find(*db, {4.9, 0.1, 0}, kAperture, snap::runningModes(), std::nullopt);
    ASSERT_TRUE(hit);
    // The nearest point (4.9,0) is 0.1 from the cursor and the middle (5,0) about 0.14, so this
    // also shows Nearest giving way under modes taken from the variable.
    EXPECT_EQ(hit->mode, snap::Midpoint);
}

TEST_F(SnapModesTest, EachModeHasTheNameOfItsTip)
{
    const std::pair<Mode, const char*> names[] = {
        {snap::Endpoint, "Endpoint"}, {snap::Midpoint, "Midpoint"},         {snap::Center, "Center"},
        {snap::Node, "Node"},         {snap::Quadrant, "Quadrant"},         {snap::Intersection, "Intersection"},
        {snap::Insertion, "Insertion"}, {snap::Perpendicular, "Perpendicular"}, {snap::Nearest, "Nearest"},
    };
    // EXPECT_STREQ compares the characters; EXPECT_EQ on two C strings would compare their
    // addresses.
    for (const auto& [mode, text] : names) EXPECT_STREQ(snap::name(mode), text);
}

TEST(SnapOrtho, ForcesThePointOntoTheNearerAxisThroughTheBase)
{
    // The offset from the base is (6, 1.5), so x is kept and y falls back to the base's 2. The
    // height is the base's 3, not the cursor's 0.
    EXPECT_THAT(snap::ortho({1, 2, 3}, {7, 3.5, 0}), PointNear(7, 2, 3, 0));
    // The offsets are compared by size without sign: -8 along y outweighs -0.5 along x.
    EXPECT_THAT(snap::ortho({1, 2, 3}, {0.5, -6, 0}), PointNear(1, -6, 3, 0));
    // The vector gives the direction of the turned x axis and need not be of unit length. (3,1)
    // reaches 4/sqrt 2 along it and only 2/sqrt 2 across, so it lands on (2,2). The tolerance
    // leaves room for rounding, which the two cases above do not need.
    EXPECT_THAT(snap::ortho({0, 0, 0}, {3, 1, 0}, ZcGeVector3d(1, 1, 0)), PointNear(2, 2, 0, 1e-12))
        << "along the axes of a turned coordinate system";
}

} // namespace
