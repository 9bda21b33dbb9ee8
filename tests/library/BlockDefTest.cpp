/*
 * Checks how UI_BlockDef changes draw order and colours in a model space that each test fills
 * itself. The ordering tests close the model space record before the block uses its pointer, while
 * the colour test hands the record over open and lets the block close it. Results are then read
 * back from freshly opened database objects.
 */
#include "LibraryFixture.h"

#include "UI_BlockDef.h"
#include "UI_ModelSpace.h"

namespace {

class BlockDefTest : public LibraryTest {
protected:
    // The false argument asks for the sort table without creating one, so reading the order leaves
    // the drawing as it was. With no table, the order is that of the record's own entities.
    ZcDbObjectIdArray drawOrder()
    {
        ZcDbObjectIdArray order;
        ZcDbBlockTableRecord* space = openModelSpace(ZcDb::kForRead);
        ZcDbSortentsTable* table = nullptr;
        if (space->getSortentsTable(table, ZcDb::kForRead, false) == Zcad::eOk) {
            table->getFullDrawOrder(order);
            table->close();
        } else {
            for (ZcDbObjectId id : space->entityIds()) order.append(id);
        }
        space->close();
        return order;
    }
};

TEST_F(BlockDefTest, BringToFrontPutsTheListOnTopInItsOrder)
{
    ZcDbObjectId a = line(0, 0, 1, 0), b = line(0, 1, 1, 1), c = line(0, 2, 1, 2), d = line(0, 3, 1, 3);
    ZcDbBlockTableRecord* space = openModelSpace(ZcDb::kForRead);
    space->close();
    UI_BlockDef block(space);
    ZcDbObjectIdArray ids;
    ids.append(b);
    ids.append(a);
    block.bringToFront(ids);
    ZcDbObjectIdArray expected;
    // Entities outside the list keep their relative order underneath, and the list goes on top as
    // given: a, b, c, d with the list b, a becomes c, d, b, a.
    for (ZcDbObjectId id : {c, d, b, a}) expected.append(id);
    EXPECT_EQ(drawOrder(), expected);
    EXPECT_TRUE(block.name.IsEmpty());
}

TEST_F(BlockDefTest, BringToFrontWithAnEmptyListChangesNothing)
{
    ZcDbObjectId a = line(0, 0, 1, 0), b = line(0, 1, 1, 1);
    ZcDbBlockTableRecord* space = openModelSpace(ZcDb::kForRead);
    space->close();
    UI_BlockDef(space).bringToFront(ZcDbObjectIdArray());
    ZcDbSortentsTable* table = nullptr;
    space = openModelSpace(ZcDb::kForRead);
    // eKeyNotFound proves that the empty list did not even create a sort table, so drawOrder()
    // below takes its fallback.
    EXPECT_EQ(space->getSortentsTable(table, ZcDb::kForRead, false), Zcad::eKeyNotFound);
    space->close();
    ZcDbObjectIdArray expected;
    expected.append(a);
    expected.append(b);
    EXPECT_EQ(drawOrder(), expected);
}

TEST_F(BlockDefTest, GreyBlockAndClose)
{
    auto* red = new ZcDbLine(ZcGePoint3d(0, 0, 0), ZcGePoint3d(1, 0, 0));
    red->setColorIndex(1);
    ZcDbObjectId id = append(red);
    UI_BlockDef block(openModelSpace(ZcDb::kForRead));
    EXPECT_EQ(block.close(), 0);
    EXPECT_EQ(block.greyBlock(), 0);
    ZcDbEntity* entity = nullptr;
    ASSERT_EQ(zcdbOpenObject(entity, id, ZcDb::kForRead), Zcad::eOk);
    // Index 1 is pure red, (255, 0, 0). The expected grey is the plain mean of the channels, 255 /
    // 3 = 85; a luminance weighting would give another value.
    EXPECT_EQ(entity->color().green(), 85);
    entity->close();
}

} // namespace
