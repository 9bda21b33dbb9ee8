#include "UI_BlockDef.h"

#include "UI_Entity.h"
#include "UI_GreyBlocks.h"

#include "dbblkref.h"

#include "dbsortents.h"

int UI_BlockDef::greyBlock()
{
    if (record == nullptr) return Zcad::eNullObjectId;
    ZcDbBlockTableRecord* block = nullptr;
    if (Zcad::ErrorStatus es = zcdbOpenObject(block, record->objectId(), ZcDb::kForRead); es != Zcad::eOk) return es;
    // The ids are taken first so that the block is not held open while its
    // entities are opened for write.
    ZcDbObjectIdArray ids;
    for (ZcDbObjectId id : block->entityIds()) ids.append(id);
    block->close();
    int status = Zcad::eOk;
    for (int i = 0; i < ids.length(); ++i) {
        UI_Entity entity(ids[i]);
        if (entity.entity == nullptr) continue;
        if (ZcDbBlockReference::cast(entity.entity) == nullptr) {
            status = entity.makeGrey();
        } else if ((status = entity.open(1)) == Zcad::eOk) {
            status = greyBlockReference(ZcDbBlockReference::cast(entity.entity));
            entity.close();
        }
    }
    return status;
}

void UI_BlockDef::bringToFront(ZcDbObjectIdArray ids)
{
    // An empty list moves nothing, and must not leave the block with a
    // draw-order table it did not have.
    if (record == nullptr || ids.isEmpty()) return;
    ZcDbBlockTableRecord* block = nullptr;
    if (zcdbOpenObject(block, record->objectId(), ZcDb::kForRead) != Zcad::eOk) return;
    ZcDbSortentsTable* order = nullptr;
    Zcad::ErrorStatus es = block->getSortentsTable(order, ZcDb::kForWrite, true);
    block->close();
    if (es != Zcad::eOk) return;
    order->moveToTop(ids);
    order->close();
}

int UI_BlockDef::close()
{
    if (record == nullptr) return Zcad::eNullObjectId;
    return record->close();
}
