// A copy of a host array shares its elements until one of the two changes:
// whatever is done to one is never seen in the other, whichever of them is
// changed, and an element handed out for writing before the copy stays
// the original's alone.
#include "db3dpoly.h"
#include "gemat3d.h"
#include "gept3dar.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

ZcArray<int> oneTwoThree()
{
    ZcArray<int> a;
    for (int v : {1, 2, 3}) a.append(v);
    return a;
}

std::string text(const ZcArray<int>& a)
{
    std::string s;
    for (int i = 0; i < a.length(); ++i) s += std::to_string(a[i]) + " ";
    return s;
}

} // namespace

TEST(SharedArray, AChangeToEitherCopyIsItsOwn)
{
    struct Case {
        const char* change;
        std::function<void(ZcArray<int>&)> apply;
        const char* after;
    };
    const Case cases[] = {
        {"append", [](ZcArray<int>& a) { a.append(4); }, "1 2 3 4 "},
        {"append itself", [](ZcArray<int>& a) { a.append(a); }, "1 2 3 1 2 3 "},
        {"write through []", [](ZcArray<int>& a) { a[1] = 9; }, "1 9 3 "},
        {"write through asArrayPtr", [](ZcArray<int>& a) { a.asArrayPtr()[0] = 7; }, "7 2 3 "},
        {"removeAt", [](ZcArray<int>& a) { a.removeAt(0); }, "2 3 "},
        {"removeAll", [](ZcArray<int>& a) { a.removeAll(); }, ""},
        {"reverse", [](ZcArray<int>& a) { a.reverse(); }, "3 2 1 "},
        {"setLogicalLength", [](ZcArray<int>& a) { a.setLogicalLength(1); }, "1 "},
        {"assigned another", [](ZcArray<int>& a) { a = ZcArray<int>(); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        ZcArray<int> original = oneTwoThree();
        ZcArray<int> copy = original;
        c.apply(copy);
        EXPECT_EQ(text(copy), c.after);
        EXPECT_EQ(text(original), "1 2 3 ") << "the copy changed";

        ZcArray<int> other = oneTwoThree();
        ZcArray<int> kept = other;
        c.apply(other);
        EXPECT_EQ(text(other), c.after);
        EXPECT_EQ(text(kept), "1 2 3 ") << "the original changed";
    }
}

TEST(SharedArray, AnElementLentForWritingIsNotShared)
{
    ZcArray<int> a = oneTwoThree();
    int& second = a[1];
    int* all = a.asArrayPtr();
    ZcArray<int> copy = a;
    ZcArray<int> assigned;
    assigned = a;
    second = 20;
    all[2] = 30;
    EXPECT_EQ(text(a), "1 20 30 ");
    EXPECT_EQ(text(copy), "1 2 3 ");
    EXPECT_EQ(text(assigned), "1 2 3 ");
}

TEST(SharedArray, APolylineKeepsItsVerticesWhateverBecomesOfTheArray)
{
    ZcGePoint3dArray points(3);
    for (int i = 0; i < 3; ++i) points.append(ZcGePoint3d(i, 2.0 * i, 0));
    ZcDb3dPolyline poly(ZcDb::k3dSimplePoly, points);
    points[0] = ZcGePoint3d(100, 100, 100);
    points.append(ZcGePoint3d(5, 5, 5));
    const ZcGePoint3dArray held = poly.vertexPositions();
    ASSERT_EQ(held.length(), 3);
    EXPECT_EQ(held[0], ZcGePoint3d(0, 0, 0));
    EXPECT_EQ(held[2], ZcGePoint3d(2, 4, 0));

    // The positions handed out stay as they were when the polyline moves.
    ZcGeMatrix3d move;
    move.setToTranslation(ZcGeVector3d(10, 0, 0));
    ASSERT_EQ(poly.transformBy(move), Zcad::eOk);
    EXPECT_EQ(held[0], ZcGePoint3d(0, 0, 0));
    EXPECT_EQ(poly.vertexPositions()[0], ZcGePoint3d(10, 0, 0));
}
