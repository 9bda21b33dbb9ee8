/*
 * Opens model space and adds entities to it or to another block table record. addLine goes through
 * appendToSpace, which falls back on openModelSpace when it gets no record.
 */
#include "UI_ModelSpace.h"

#include "dbline.h"

ZcDbBlockTableRecord* openModelSpace(ZcDb::OpenMode mode)
{
    ZcDbDatabase* db = zcdbHostApplicationServices()->workingDatabase();
    if (db == nullptr) return nullptr;
    ZcDbBlockTable* table = nullptr;
    if (db->getBlockTable(table, ZcDb::kForRead) != Zcad::eOk) return nullptr;
    ZcDbBlockTableRecord* space = nullptr;
    Zcad::ErrorStatus es = table->getAt(ZCDB_MODEL_SPACE, space, mode);
    // The table is needed only for the lookup; the record stays open without it.
    table->close();
    return es == Zcad::eOk ? space : nullptr;
}

bool appendToSpace(ZcDbEntity* entity, ZcDbBlockTableRecord* record)
{
    if (entity == nullptr) return false;
    ZcDbBlockTableRecord* space = record;
    if (space == nullptr) {
        space = openModelSpace(ZcDb::kForWrite);
        if (space == nullptr) return false;
    } else if (!space->isWriteEnabled()) {
        // The caller's record may be closed or open for read only: it is
        // opened again for write through its id, which hands back the same
        // object.
        ZcDbBlockTableRecord* reopened = nullptr;
        if (zcdbOpenObject(reopened, record->objectId(), ZcDb::kForWrite) != Zcad::eOk) return false;
        space = reopened;
    }
    Zcad::ErrorStatus es = space->appendZcDbEntity(entity);
    // Closed whether or not the append worked, even when the caller passed the record in open for
    // write, so the caller must reopen it before further use.
    space->close();
    return es == Zcad::eOk;
}

bool addLine(const ZcGePoint3d& start, const ZcGePoint3d& end, ZcDbLine*& line, ZcDbBlockTableRecord* record)
{
    // A line made here reaches the caller through the reference, already closed.
    if (line == nullptr) line = new ZcDbLine();
    line->setStartPoint(start);
    line->setEndPoint(end);
    appendToSpace(line, record);
    line->close();
    return true;
}
