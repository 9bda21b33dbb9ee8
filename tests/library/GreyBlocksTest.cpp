/*
 * Checks that greying a block reference leaves the shared block definition alone. The wrappers
 * make a grey copy of the block, named with an added underscore, and point the reference at it;
 * blocks nested inside are treated the same way. A copy that exists is used again, so several
 * references share one. The helpers turn a block into a list of short texts, which lets a test
 * compare original and copy in one line.
 */
#include "LibraryFixture.h"

#include "UI_BlockDef.h"
#include "UI_Kolekcja.h"
#include "UI_ModelSpace.h"

#include "dbblkref.h"

namespace {

// A drawing with a block "Frame" holding a red line and a reference to the
// block "Mark", which holds a blue point; model space has two references
// to "Frame".
class GreyBlocksTest : public LibraryTest {
protected:
    void SetUp() override
    {
        // The base fixture comes first because it sets up db. After that the order follows the
        // ids: Frame needs markId, and the references need frameId.
        LibraryTest::SetUp();
        markId = defineBlock("Mark", {coloured(new ZcDbPoint(ZcGePoint3d(0, 0, 0)), 5)});
        frameId = defineBlock("Frame", {coloured(new ZcDbLine(ZcGePoint3d(0, 0, 0), ZcGePoint3d(2, 0, 0)), 1),
                                        new ZcDbBlockReference(ZcGePoint3d(1, 1, 0), markId)});
        first = append(new ZcDbBlockReference(ZcGePoint3d(10, 0, 0), frameId));
        second = append(new ZcDbBlockReference(ZcGePoint3d(20, 0, 0), frameId));
    }
    static ZcDbEntity* coloured(ZcDbEntity* entity, int index)
    {
        entity->setColorIndex(static_cast<std::uint16_t>(index));
        return entity;
    }
    // Adds the empty block to the table first and then appends the entities, which from then on
    // belong to the drawing. Each is closed after appending, and the block itself last, so that
    // later code can open them.
    ZcDbObjectId defineBlock(const char* name, std::vector<ZcDbEntity*> entities)
    {
        ZcDbBlockTable* table = nullptr;
        EXPECT_EQ(db->getBlockTable(table, ZcDb::kForWrite), Zcad::eOk);
        auto* block = new ZcDbBlockTableRecord();
        block->setName(name);
        ZcDbObjectId id;
        EXPECT_EQ(table->add(id, block), Zcad::eOk);
        table->close();
        for (ZcDbEntity* entity : entities) {
            EXPECT_EQ(block->appendZcDbEntity(entity), Zcad::eOk);
            entity->close();
        }
        block->close();
        return id;
    }
    ZcDbObjectId blockOf(ZcDbObjectId referenceId)
    {
        ZcDbBlockReference* reference = nullptr;
        EXPECT_EQ(zcdbOpenObject(reference, referenceId, ZcDb::kForRead), Zcad::eOk);
        ZcDbObjectId block = reference->blockTableRecord();
        reference->close();
        return block;
    }
    ZcDbObjectId blockNamed(const char* name)
    {
        ZcDbBlockTable* table = nullptr;
        EXPECT_EQ(db->getBlockTable(table, ZcDb::kForRead), Zcad::eOk);
        ZcDbObjectId id;
        table->getAt(name, id);
        table->close();
        return id;
    }
    // The colours of a block's entities: "grey 85", "index 1", or "block X"
    // for a reference.
    std::vector<std::string> contents(ZcDbObjectId blockId)
    {
        std::vector<std::string> out;
        ZcDbBlockTableRecord* block = nullptr;
        EXPECT_EQ(zcdbOpenObject(block, blockId, ZcDb::kForRead), Zcad::eOk);
        // The ids are copied out and the block closed before any entity is opened, so only the
        // entity at hand and, for a reference, its inner block are open at a time.
        std::vector<ZcDbObjectId> ids = block->entityIds();
        block->close();
        for (ZcDbObjectId id : ids) {
            ZcDbEntity* entity = nullptr;
            EXPECT_EQ(zcdbOpenObject(entity, id, ZcDb::kForRead), Zcad::eOk);
            if (auto* reference = ZcDbBlockReference::cast(entity)) {
                ZcDbBlockTableRecord* inner = nullptr;
                EXPECT_EQ(zcdbOpenObject(inner, reference->blockTableRecord(), ZcDb::kForRead), Zcad::eOk);
                out.push_back(std::string("block ") + inner->name());
                inner->close();
            } else if (entity->color().isByColor()) {
                // Reading red is enough, as a grey has three equal components.
                out.push_back("grey " + std::to_string(entity->color().red()));
            } else {
                out.push_back("index " + std::to_string(entity->colorIndex()));
            }
            entity->close();
        }
        return out;
    }

    ZcDbObjectId markId, frameId, first, second;
};

// Red and blue each have one full component, so both turn into 255 / 3 = 85. The copy must refer
// to Mark_ and not to Mark, or the nested point would keep its blue, and the original Frame must
// still show index 1 and Mark.
TEST_F(GreyBlocksTest, GreyAllGivesTheReferenceAPrivateGreyCopy)
{
    UI_Kolekcja collection;
    collection.add(first);
    EXPECT_EQ(collection.greyAll(), 0);

    ZcDbObjectId copy = blockNamed("Frame_");
    ASSERT_FALSE(copy.isNull());
    EXPECT_EQ(blockOf(first), copy);
    EXPECT_EQ(blockOf(second), frameId); // the other reference keeps its block
    EXPECT_EQ(contents(copy), (std::vector<std::string>{"grey 85", "block Mark_"}));
    EXPECT_EQ(contents(blockNamed("Mark_")), (std::vector<std::string>{"grey 85"}));
    EXPECT_EQ(contents(frameId), (std::vector<std::string>{"index 1", "block Mark"}));

    // The second reference shares the copy made for the first.
    UI_Kolekcja other;
    other.add(second);
    other.greyAll();
    EXPECT_EQ(blockOf(second), copy);
}

TEST_F(GreyBlocksTest, GreyBlockOfModelSpaceCopiesReferencedBlocksOnce)
{
    auto* red = coloured(new ZcDbLine(ZcGePoint3d(0, 0, 0), ZcGePoint3d(1, 0, 0)), 1);
    // Appended after the two references from SetUp, so the line comes last in the contents
    // expected below.
    ZcDbObjectId lineId = append(red);
    UI_BlockDef space(openModelSpace(ZcDb::kForRead));
    // The wrapper still knows its block after the close, and greyBlock opens it as needed; a block
    // left open for read could not be opened for write.
    space.close();
    EXPECT_EQ(space.greyBlock(), 0);
    EXPECT_EQ(blockOf(first), blockNamed("Frame_"));
    EXPECT_EQ(blockOf(second), blockNamed("Frame_"));
    // Model space itself is changed in place: its own line turns grey, while the blocks it refers
    // to are replaced by copies.
    EXPECT_EQ(contents(db->modelSpaceId()),
              (std::vector<std::string>{"block Frame_", "block Frame_", "grey 85"}));
    EXPECT_FALSE(lineId.isNull());
}

// Frame spans (0, 0) to (2, 0) by its line, and the point of Mark, inserted at (1, 1), raises the
// top to 1. Shifted by the insertion point (10, 0), that gives (10, 0) to (12, 1); moving by 5 in
// y lifts the least corner to (10, 5).
TEST_F(GreyBlocksTest, ReferenceExtentsFollowItsBlock)
{
    ZcDbExtents box;
    UI_Kolekcja collection;
    collection.add(first);
    collection.extents(box);
    EXPECT_EQ(box.minPoint(), ZcGePoint3d(10, 0, 0));
    EXPECT_EQ(box.maxPoint(), ZcGePoint3d(12, 1, 0));
    collection.moveBy(UI_Point(0, 5, 0));
    ZcDbExtents moved;
    collection.extents(moved);
    EXPECT_EQ(moved.minPoint(), ZcGePoint3d(10, 5, 0));
}

} // namespace
