/*
 * Finds a linetype record by name in the working drawing and has the host load it from a file when
 * it is absent. The record is closed before it is handed out, so it serves as a sign of presence
 * and a source of its id, and has to be opened again for other work.
 */
#include "UI_Linetype.h"

#include "dbmain.h"

namespace {

ZcDbLinetypeTableRecord* lookUp(ZcDbDatabase* db, LPCTSTR name)
{
    ZcDbLinetypeTable* table = nullptr;
    if (db->getLinetypeTable(table, ZcDb::kForRead) != Zcad::eOk) return nullptr;
    ZcDbLinetypeTableRecord* record = nullptr;
    if (table->getAt(name, record, ZcDb::kForRead) != Zcad::eOk) record = nullptr;
    table->close();
    if (record != nullptr) record->close();
    return record;
}

} // namespace

void UI_Linetype::load(LPCTSTR name, LPCTSTR fileName)
{
    // Cleared first, so that a failed load does not leave the linetype of an earlier call looking
    // available.
    record = nullptr;
    ZcDbDatabase* db = zcdbHostApplicationServices()->workingDatabase();
    if (db == nullptr || name == nullptr) return;
    ZcDbLinetypeTable* table = nullptr;
    if (db->getLinetypeTable(table, ZcDb::kForRead) != Zcad::eOk) return;
    bool missing = !table->has(name);
    // The table must be closed before the host can add the loaded record.
    table->close();
    // The load's own status is not consulted; the look-up that follows decides whether the
    // linetype is there.
    if (missing) db->loadLineTypeFile(name, fileName);
    record = lookUp(db, name);
}
