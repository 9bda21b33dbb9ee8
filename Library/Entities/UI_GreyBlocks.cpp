#include "UI_GreyBlocks.h"

#include "UI_Entity.h"

#include <afx.h>

#include "dbblkref.h"
#include "dbmain.h"

namespace {

// Blocks nest only a few levels deep; a definition that contains itself
// (a damaged drawing) must not recurse without end.
constexpr int kMaxNesting = 32;

ZcDbObjectId greyCopy(ZcDbObjectId blockId, int depth, int& status);

// Makes the copy of an entity for the grey block: grey itself, or, for a
// block reference, pointing at the grey copy of its block.
ZcDbEntity* greyClone(ZcDbObjectId entityId, int depth, int& status)
{
    ZcDbEntity* original = nullptr;
    if (zcdbOpenObject(original, entityId, ZcDb::kForRead) != Zcad::eOk) return nullptr;
    ZcDbEntity* clone = ZcDbEntity::cast(original->clone());
    original->close();
    if (clone == nullptr) return nullptr;
    if (ZcDbBlockReference* nested = ZcDbBlockReference::cast(clone)) {
        ZcDbObjectId nestedCopy = greyCopy(nested->blockTableRecord(), depth + 1, status);
        if (!nestedCopy.isNull()) nested->setBlockTableRecord(nestedCopy);
    } else {
        UI_Entity grey(clone);
        status = grey.makeGrey();
    }
    return clone;
}

ZcDbObjectId greyCopy(ZcDbObjectId blockId, int depth, int& status)
{
    if (depth > kMaxNesting) {
        status = Zcad::eInvalidInput;
        return ZcDbObjectId::kNull;
    }
    ZcDbBlockTableRecord* original = nullptr;
    if (Zcad::ErrorStatus es = zcdbOpenObject(original, blockId, ZcDb::kForRead); es != Zcad::eOk) {
        status = es;
        return ZcDbObjectId::kNull;
    }
    CString copyName(original->name());
    copyName += "_";
    ZcDbObjectIdArray entityIds;
    for (ZcDbObjectId id : original->entityIds()) {
        if (!id.isErased()) entityIds.append(id);
    }
    ZcDbDatabase* db = original->database();
    original->close();

    ZcDbBlockTable* table = nullptr;
    if (Zcad::ErrorStatus es = db->getBlockTable(table, ZcDb::kForWrite); es != Zcad::eOk) {
        status = es;
        return ZcDbObjectId::kNull;
    }
    ZcDbObjectId copyId;
    if (table->getAt(copyName, copyId) == Zcad::eOk) {
        table->close();
        return copyId;
    }
    auto* copy = new ZcDbBlockTableRecord();
    copy->setName(copyName);
    Zcad::ErrorStatus es = table->add(copyId, copy);
    table->close();
    if (es != Zcad::eOk) {
        delete copy;
        status = es;
        return ZcDbObjectId::kNull;
    }
    // The new definition is closed while its entities are made, since a
    // nested reference may need the block table for a copy of its own.
    copy->close();

    for (int i = 0; i < entityIds.length(); ++i) {
        ZcDbEntity* clone = greyClone(entityIds[i], depth, status);
        if (clone == nullptr) continue;
        ZcDbBlockTableRecord* target = nullptr;
        if (zcdbOpenObject(target, copyId, ZcDb::kForWrite) != Zcad::eOk ||
            target->appendZcDbEntity(clone) != Zcad::eOk) {
            if (target != nullptr) target->close();
            delete clone;
            continue;
        }
        clone->close();
        target->close();
    }
    return copyId;
}

} // namespace

ZcDbObjectId greyCopyOfBlock(ZcDbObjectId blockId, int& status)
{
    status = Zcad::eOk;
    return greyCopy(blockId, 0, status);
}

int greyBlockReference(ZcDbBlockReference* reference)
{
    if (reference == nullptr) return Zcad::eNullEntityPointer;
    int status = Zcad::eOk;
    ZcDbObjectId copyId = greyCopyOfBlock(reference->blockTableRecord(), status);
    if (copyId.isNull()) return status;
    return reference->setBlockTableRecord(copyId);
}
