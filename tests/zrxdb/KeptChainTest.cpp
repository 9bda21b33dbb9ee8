// A curve keeps the segment chain of its queries while its geometry stands,
// also while it is open for write: every edit of the geometry must show in
// the next answer, as a copy of the curve (which keeps nothing) gives it.
#include "DrawingTest.h"

#include <functional>
#include <memory>

namespace {

struct Answers {
    double area = 0.0;
    ZcGePoint3d closest;
};

Answers answersOf(const ZcDbCurve& curve)
{
    Answers a;
    EXPECT_EQ(curve.getArea(a.area), Zcad::eOk);
    // Beside the square's left side: the nearest point moves with closing,
    // lifting, moving and reshaping.
    EXPECT_EQ(curve.getClosestPointTo(ZcGePoint3d(-1, 1, 0), a.closest), Zcad::eOk);
    return a;
}

ZcDbEntity* square(bool threeD)
{
    if (threeD) {
        ZcGePoint3dArray points;
        for (auto [x, y] : {std::pair{0, 0}, {2, 0}, {2, 2}, {0, 2}}) points.append({double(x), double(y), 0});
        return new ZcDb3dPolyline(ZcDb::k3dSimplePoly, points);
    }
    auto* pline = new ZcDbPolyline;
    unsigned i = 0;
    for (auto [x, y] : {std::pair{0, 0}, {2, 0}, {2, 2}, {0, 2}}) pline->addVertexAt(i++, ZcGePoint2d(x, y));
    return pline;
}

// Opens the last vertex of a 3D polyline for write, does `what` to it.
void onLastVertex(ZcDb3dPolyline& poly, const std::function<void(ZcDb3dPolylineVertex&)>& what)
{
    ZcDbObjectId last;
    ZcDbObjectIterator* it = poly.vertexIterator();
    for (it->start(); !it->done(); it->step()) last = it->objectId();
    delete it;
    ZcDb3dPolylineVertex* vertex = nullptr;
    ASSERT_EQ(zcdbOpenObject(vertex, last, ZcDb::kForWrite), Zcad::eOk);
    what(*vertex);
    vertex->close();
}

} // namespace

TEST_F(DrawingTest, CurveQueriesSeeEveryEditOfACurveOpenForWrite)
{
    using Lw = ZcDbPolyline;
    using P3 = ZcDb3dPolyline;
    struct Case {
        const char* edit;
        bool threeD;
        std::function<void(ZcDbCurve&)> apply;
    };
    const Case cases[] = {
        {"a vertex added", false, [](ZcDbCurve& c) { static_cast<Lw&>(c).addVertexAt(4, ZcGePoint2d(-1, 3)); }},
        {"a vertex removed", false, [](ZcDbCurve& c) { static_cast<Lw&>(c).removeVertexAt(3); }},
        {"a bulge set", false, [](ZcDbCurve& c) { static_cast<Lw&>(c).setBulgeAt(1, 0.5); }},
        {"closed", false, [](ZcDbCurve& c) { static_cast<Lw&>(c).setClosed(true); }},
        {"lifted", false, [](ZcDbCurve& c) { static_cast<Lw&>(c).setElevation(5.0); }},
        {"moved", false, [](ZcDbCurve& c) { c.transformBy(ZcGeMatrix3d::translation(ZcGeVector3d(1, 0, 0))); }},
        {"3D: a vertex appended", true,
         [](ZcDbCurve& c) { static_cast<P3&>(c).appendVertex(new ZcDb3dPolylineVertex({-1, 3, 0})); }},
        {"3D: closed", true, [](ZcDbCurve& c) { static_cast<P3&>(c).makeClosed(); }},
        {"3D: moved", true, [](ZcDbCurve& c) { c.transformBy(ZcGeMatrix3d::translation(ZcGeVector3d(1, 0, 0))); }},
        {"3D: a vertex moved by its own object", true,
         [](ZcDbCurve& c) {
             onLastVertex(static_cast<P3&>(c), [](ZcDb3dPolylineVertex& v) { v.setPosition({-1, 3, 0}); });
         }},
        {"3D: a vertex erased", true,
         [](ZcDbCurve& c) { onLastVertex(static_cast<P3&>(c), [](ZcDb3dPolylineVertex& v) { v.erase(); }); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit);
        ZcDbObjectId id = append(square(c.threeD));
        ZcDbCurve* curve = nullptr;
        ASSERT_EQ(zcdbOpenObject(curve, id, ZcDb::kForWrite), Zcad::eOk);
        const Answers before = answersOf(*curve);
        EXPECT_EQ(answersOf(*curve).closest, before.closest) << "asked twice, unchanged";
        c.apply(*curve);
        const Answers after = answersOf(*curve);
        std::unique_ptr<ZcDbCurve> fresh(ZcDbCurve::cast(curve->clone()));
        const Answers expected = answersOf(*fresh);
        EXPECT_EQ(after.area, expected.area);
        EXPECT_EQ(after.closest, expected.closest);
        EXPECT_TRUE(after.area != before.area || after.closest != before.closest) << "the edit changes an answer";
        curve->close();
    }
}
