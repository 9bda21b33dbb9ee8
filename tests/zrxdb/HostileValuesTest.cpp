#include "DrawingTest.h"

#include "dbents.h"
#include "dbmain.h"

#include <limits>

// Values no drawing can hold are refused where they would come in, so that
// nothing later (a listing, a saved file, a picture) meets them.

namespace {

TEST_F(DrawingTest, AnEntityWithACoordinateThatIsNoFiniteNumberIsNotAppended)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    ZcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(Zcad::eOk, zcdbOpenObject(space, db->modelSpaceId(), ZcDb::kForWrite));
    ZcDbEntity* refused[] = {
        new ZcDbLine({0, 0, 0}, {inf, 0, 0}),
        new ZcDbLine({nan, 0, 0}, {1, 1, 0}),
        new ZcDbPoint({0, nan, 0}),
        new ZcDbCircle({0, 0, 0}, ZcGeVector3d::kZAxis, inf),
    };
    for (ZcDbEntity* entity : refused) {
        EXPECT_EQ(Zcad::eInvalidInput, space->appendZcDbEntity(entity)) << entity->isA()->name();
        EXPECT_TRUE(entity->objectId().isNull());
        delete entity;
    }
    // The largest finite coordinates still go in.
    auto* far = new ZcDbLine({-1e308, 0, 0}, {1e308, 0, 0});
    EXPECT_EQ(Zcad::eOk, space->appendZcDbEntity(far));
    far->close();
    space->close();
}

TEST_F(DrawingTest, TheHandleSeedNeverWrapsRoundToTheHandleOfNothing)
{
    // A seed at the end of the range (a file's handle FFFFFFFFFFFFFFFF)
    // once gave the next object handle 0.
    const ZcDbHandle before = db->handseed();
    db->setHandseed(ZcDbHandle(0xFFFFFFFFFFFFFFFFull));
    EXPECT_EQ(before.value(), db->handseed().value()) << "a seed beyond the range is ignored";
    db->setHandseed(ZcDbHandle(ZcDbDatabase::kHandleLimit - 1));
    EXPECT_EQ(ZcDbDatabase::kHandleLimit - 1, db->handseed().value()) << "the last seed of the range is taken";
    ZcDbObjectId first = line(0, 0, 1, 1);
    ZcDbObjectId second = line(0, 0, 2, 2);
    EXPECT_EQ(ZcDbDatabase::kHandleLimit - 1, first.handle().value());
    EXPECT_NE(0u, second.handle().value());
    EXPECT_NE(first.handle().value(), second.handle().value());
    // Past the last handle of the range a new object takes a free one
    // below, never one of 49 bits that the next opening would renumber.
    EXPECT_LT(second.handle().value(), ZcDbDatabase::kHandleLimit);
    ZcDbObjectId third = line(0, 0, 3, 3);
    EXPECT_LT(third.handle().value(), ZcDbDatabase::kHandleLimit);
    EXPECT_NE(second.handle().value(), third.handle().value());
}

} // namespace
