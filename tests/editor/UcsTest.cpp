/*
 * Checks how the editor converts between the world and a user coordinate system. SetUp makes a
 * moved and turned UCS current before each test, so mixing up the two systems, the axes or the
 * direction changes the numbers. Most tests convert through trans, which wraps zcedTrans and its
 * result buffers; the codes used are 0 for the world, 1 for the UCS and 2 for the display.
 */
#include "EditorFixture.h"

#include <cmath>
#include <numbers>

namespace {

// A UCS moved to (100, 50, 0) and turned by 90 degrees: its x axis is the
// world's y axis and its y axis the world's negative x axis.
class UcsTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        ZcGeMatrix3d ucs;
        ucs.setCoordSystem({100, 50, 0}, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1});
        // A fatal failure here keeps the test body from running in the wrong coordinate system.
        ASSERT_EQ(zcedSetCurrentUCS(ucs), Zcad::eOk);
    }

    // Packs a coordinate system's code the way zcedTrans takes it: a short in a result buffer.
    static resbuf code(short value)
    {
        resbuf rb = {};
        rb.restype = RTSHORT;
        rb.resval.rint = value;
        return rb;
    }
    // A disp other than 0 converts p as a displacement, so only the axes' directions count and not
    // the origin.
    static ZcGePoint3d trans(ZcGePoint3d p, short from, short to, int disp = 0)
    {
        resbuf a = code(from), b = code(to);
        zds_point in = {p.x, p.y, p.z}, out = {};
        EXPECT_EQ(zcedTrans(in, &a, &b, disp, out), RTNORM);
        return {out[0], out[1], out[2]};
    }
};

TEST_F(UcsTest, ConvertsPointsBothWays)
{
    // The last row by hand: x = 100 - 20 = 80, y = 50 + 10 = 60, and z stays 3.
    struct Case {
        ZcGePoint3d ucs;
        ZcGePoint3d world; // origin + x * (0,1,0) + y * (-1,0,0)
    } cases[] = {
        {{0, 0, 0}, {100, 50, 0}},
        {{1, 0, 0}, {100, 51, 0}},
        {{0, 1, 0}, {99, 50, 0}},
        {{10, 20, 3}, {80, 60, 3}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(trans(c.ucs, 1, 0).isEqualTo(c.world)) << c.ucs.x << "," << c.ucs.y;
        EXPECT_TRUE(trans(c.world, 0, 1).isEqualTo(c.ucs)) << c.world.x << "," << c.world.y;
    }
}

TEST_F(UcsTest, DisplacementsIgnoreTheOrigin)
{
    // As a point the same input gives (100, 51, 0), as in the table above.
    EXPECT_TRUE(trans({1, 0, 0}, 1, 0, 1).isEqualTo({0, 1, 0}));
    EXPECT_TRUE(trans({5, 5, 5}, 0, 0).isEqualTo({5, 5, 5}));
    EXPECT_TRUE(trans({5, 5, 5}, 2, 0).isEqualTo({5, 5, 5})) << "the display is the world's plan view";
}

TEST_F(UcsTest, BadArgumentsGiveRtError)
{
    // 7 stands for no coordinate system, and the text buffer has the wrong type for a code.
    resbuf world = code(0), unknown = code(7), text = {};
    text.restype = RTSTR;
    // The nines are a marker: a write by any of the failing calls would show in the last check.
    zds_point in = {1, 2, 3}, out = {9, 9, 9};
    EXPECT_EQ(zcedTrans(in, &unknown, &world, 0, out), RTERROR);
    EXPECT_EQ(zcedTrans(in, &text, &world, 0, out), RTERROR);
    EXPECT_EQ(zcedTrans(in, nullptr, &world, 0, out), RTERROR);
    EXPECT_EQ(zcedTrans(nullptr, &world, &world, 0, out), RTERROR);
    EXPECT_EQ(zcedTrans(in, &world, &world, 0, nullptr), RTERROR);
    EXPECT_EQ(out[0], 9) << "a failed conversion leaves the result";
}

TEST_F(UcsTest, TypedPointsAreInTheUcsAndSoAreTheResults)
{
    answers("10,20");
    zds_point picked;
    ASSERT_EQ(zcedGetPoint(nullptr, "P: ", picked), RTNORM);
    // The typed numbers come back unconverted; only trans turns them into world coordinates.
    EXPECT_EQ(picked[0], 10);
    EXPECT_TRUE(trans({picked[0], picked[1], picked[2]}, 1, 0).isEqualTo({80, 60, 0}));
}

TEST_F(UcsTest, RefusesMatricesThatAreNoCoordinateSystem)
{
    // One matrix for each refusal: axes that are not perpendicular, axes of unequal length, and
    // axes of no length.
    ZcGeMatrix3d skewed, scaled, flat;
    skewed.setCoordSystem({0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 1});
    scaled.setCoordSystem({0, 0, 0}, {2, 0, 0}, {0, 1, 0}, {0, 0, 1});
    flat.setCoordSystem({0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 1});
    for (const ZcGeMatrix3d* m : {&skewed, &scaled, &flat}) EXPECT_EQ(zcedSetCurrentUCS(*m), Zcad::eInvalidInput);
    ZcGeMatrix3d current;
    zcedGetCurrentUCS(current);
    EXPECT_TRUE(current * ZcGePoint3d(0, 0, 0) == ZcGePoint3d(100, 50, 0)) << "the UCS stayed";

    // Equal axis lengths are normalised.
    ZcGeMatrix3d twice;
    twice.setCoordSystem({0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {0, 0, 2});
    ASSERT_EQ(zcedSetCurrentUCS(twice), Zcad::eOk);
    // Axes kept at length 2 would give (2, 2, 0).
    EXPECT_TRUE(trans({1, 1, 0}, 1, 0).isEqualTo({1, 1, 0}));
}

TEST_F(UcsTest, ResetBringsBackTheWorld)
{
    // If the UCS from SetUp survived the reset, (1, 2, 3) would become (98, 51, 3).
    zrx::resetEditor();
    EXPECT_TRUE(trans({1, 2, 3}, 1, 0).isEqualTo({1, 2, 3}));
}

} // namespace
