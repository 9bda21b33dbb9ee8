// The entity under the pick box, found in the snaps' index, is the one the
// prompt's pick takes for a click there: on every kind of the known drawing
// (texts and block references by their boxes, curves by their outlines),
// overlapping entities included, for cursors all over the drawing.

#include "KnownDrawing.h"

#include "zrx/Selection.h"

namespace {

class EntityAtTest : public KnownDrawingTest {};

TEST_F(EntityAtTest, TheHighlightedEntityIsTheOneAPickTakes)
{
    // A second line over the first: on the tie the one drawn last.
    ZcDbObjectId over = line(0, 0, 10, 0);
    int compared = 0, found = 0;
    for (double pickBox : {0.3, 1.5}) {
        for (double x = -3; x <= 180; x += 2.3)
            for (double y = -12; y <= 52; y += 1.7) {
                ZcDbObjectId expected = zrx::pickAt(*db, {x, y}, pickBox);
                ASSERT_EQ(snap::entityAt(*db, {x, y, 0}, pickBox), expected) << x << "," << y << " pick box " << pickBox;
                ++compared;
                found += !expected.isNull();
            }
    }
    EXPECT_GT(found, compared / 40) << "the cursors meet the drawing often enough to prove something";
    EXPECT_EQ(snap::entityAt(*db, {5, 0.1, 0}, 0.3), over);
    EXPECT_TRUE(snap::entityAt(*db, {80, 80, 0}, 0.3).isNull());
}

} // namespace
