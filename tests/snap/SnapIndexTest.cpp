// The index of a drawing: kept while the drawing stays as it is, built
// again after any change, and finding exactly what a scan of every piece
// finds.

#include "KnownDrawing.h"

#include "PointNear.h"

#include "dbpoint.h"
#include "dbsymtb.h"
#include "zrx/Undo.h"

#include <cmath>

namespace {

class SnapIndexTest : public KnownDrawingTest {
protected:
    std::optional<snap::Hit> node(double x, double y) { return snap::find(*db, {x, y, 0}, 0.5, snap::Node, std::nullopt); }
};

TEST_F(SnapIndexTest, AChangedDrawingIsIndexedAgain)
{
    ASSERT_TRUE(node(30, 20));
    ZcDbPoint* moved = nullptr;
    ASSERT_EQ(zcdbOpenObject(moved, ids["point"], ZcDb::kForWrite), Zcad::eOk);
    moved->setPosition({35, 25, 0});
    moved->close();
    EXPECT_FALSE(node(30, 20)) << "the point has moved away";
    ASSERT_TRUE(node(35, 25));

    ZcDbObjectId added = point(70, 70);
    std::optional<snap::Hit> hit = node(70.1, 70);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->entity, added);

    erase(added);
    EXPECT_FALSE(node(70.1, 70)) << "an erased entity gives no snap";

    ZcDbObjectId hidden = addLayer("Hidden");
    ZcDbEntity* entity = nullptr;
    ASSERT_EQ(zcdbOpenObject(entity, ids["point"], ZcDb::kForWrite), Zcad::eOk);
    entity->setLayer(hidden);
    entity->close();
    ASSERT_TRUE(node(35, 25));
    ZcDbLayerTableRecord* layer = nullptr;
    ASSERT_EQ(zcdbOpenObject(layer, hidden, ZcDb::kForWrite), Zcad::eOk);
    layer->setIsOff(true);
    layer->close();
    EXPECT_FALSE(node(35, 25)) << "entities on a layer that is off give no snap";
}

// Undo and redo put objects back without opening them: the index follows
// them all the same.
TEST_F(SnapIndexTest, UndoAndRedoAreChangesOfTheDrawingToo)
{
    zrx::beginUndoStep("POINT");
    ZcDbObjectId added = point(70, 70);
    zrx::endUndoStep();
    ASSERT_TRUE(node(70, 70));
    ASSERT_EQ(zrx::undoSteps(1).names, std::vector<std::string>{"POINT"});
    EXPECT_FALSE(node(70, 70)) << "the undone point gives no snap";
    ASSERT_EQ(zrx::redoSteps().names, std::vector<std::string>{"POINT"});
    std::optional<snap::Hit> hit = node(70, 70);
    ASSERT_TRUE(hit) << "the redone point snaps again";
    EXPECT_EQ(hit->entity, added);
}

// A graph line of many short segments beside the known drawing, and
// crossing lines over it: every cursor of a grid over the whole drawing
// snaps to the same point, mode and entity through the index's cells as
// by a scan of every piece, with every mode on.
TEST_F(SnapIndexTest, TheCellsFindWhatAScanOfEveryPieceFinds)
{
    ZcArray<ZcGePoint3d> graph;
    for (int i = 0; i <= 1000; ++i) graph.append(ZcGePoint3d(i * 0.2, 60 + 8 * std::sin(i * 0.04), 0));
    append(new ZcDb3dPolyline(ZcDb::k3dSimplePoly, graph));
    line(0, 50, 200, 75);
    line(50, 45, 50, 75);
    append(new ZcDbCircle(ZcGePoint3d(120, 66, 0), ZcGeVector3d::kZAxis, 5));
    int compared = 0, found = 0;
    for (double x = -2; x <= 202; x += 1.97)
        for (double y = -12; y <= 78; y += 0.97) {
            for (double aperture : {0.3, 2.0}) {
                std::optional<snap::Hit> cells = snap::find(*db, {x, y, 0}, aperture, 16383, ZcGePoint3d(0, 0, 0));
                std::optional<snap::Hit> scan = snap::findByScan(*db, {x, y, 0}, aperture, 16383, ZcGePoint3d(0, 0, 0));
                ++compared;
                ASSERT_EQ(cells.has_value(), scan.has_value()) << x << "," << y << " aperture " << aperture;
                if (!cells) continue;
                ++found;
                ASSERT_EQ(cells->mode, scan->mode) << x << "," << y << " aperture " << aperture;
                ASSERT_EQ(cells->entity, scan->entity) << x << "," << y << " aperture " << aperture;
                ASSERT_THAT(cells->point, PointNear(scan->point.x, scan->point.y, scan->point.z, 0))
                    << x << "," << y << " aperture " << aperture;
            }
        }
    EXPECT_GT(found, compared / 20) << "the cursors meet the drawing often enough to prove something";
}

} // namespace
