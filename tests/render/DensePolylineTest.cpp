// A line of many more vertices than the picture has pixel columns is drawn
// a column at a time; the picture must be the one every vertex would draw.

#include "DrawingTest.h"
#include "TestOutput.h"

#include "Picture.h"
#include "db3dpoly.h"
#include "render/RenderDrawing.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class DensePolylineTest : public DrawingTest {
protected:
    std::string path(const char* name) const { return (testOutput("render") / name).string(); }
};

// A fast wave with noise over 100 units: each pixel column of a 400 pixel
// wide picture holds about a hundred vertices that go up and down.
ZcArray<ZcGePoint3d> wave(int from, int to)
{
    ZcArray<ZcGePoint3d> points;
    for (int i = from; i <= to; ++i) {
        const double x = i * 100.0 / 40000.0;
        points.append(ZcGePoint3d(x, 20.0 * std::sin(x * 0.7) + 3.0 * std::sin(i * 1.3), 0.0));
    }
    return points;
}

TEST_F(DensePolylineTest, APictureOfColumnSpansShowsWhatEveryVertexDraws)
{
    render::RenderOptions options;
    options.width = 400;
    options.height = 300;
    options.view = render::Window{0, -30, 100, 30};

    ZcDbObjectId dense = append(new ZcDb3dPolyline(ZcDb::k3dSimplePoly, wave(0, 40000)));
    render::renderDrawing(*db, path("dense-spans.png"), options);
    ZcDbEntity* entity = nullptr;
    ASSERT_EQ(zcdbOpenObject(entity, dense, ZcDb::kForWrite), Zcad::eOk);
    entity->erase();
    entity->close();
    // The same line in pieces short enough to be drawn vertex by vertex.
    for (int from = 0; from < 40000; from += 1000) append(new ZcDb3dPolyline(ZcDb::k3dSimplePoly, wave(from, from + 1000)));
    render::renderDrawing(*db, path("dense-vertices.png"), options);

    Picture spans(path("dense-spans.png")), vertices(path("dense-vertices.png"));
    int inked = 0, different = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x) {
            inked += vertices.inked(x, y) ? 1 : 0;
            different += spans.inked(x, y) != vertices.inked(x, y) ? 1 : 0;
        }
    ASSERT_GT(inked, 400 * 5);
    // Only the anti-aliased rims of the joins may differ.
    EXPECT_LT(different, inked / 50) << different << " of " << inked << " inked pixels differ";
}

} // namespace
