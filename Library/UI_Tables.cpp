/*
 * Looks up linetypes and text styles in the working drawing's symbol tables. Each table is open
 * for read only during the call, whereas a text style record is handed over open.
 */
#include "UI_Tables.h"

bool listLinetypeNames(CStringArray& names)
{
    ZcDbDatabase* db = zcdbHostApplicationServices()->workingDatabase();
    ZcDbLinetypeTable* table = nullptr;
    // The null test comes first, so the database is never used when there is none; no table is
    // open on this return.
    if (db == nullptr || db->getLinetypeTable(table, ZcDb::kForRead) != Zcad::eOk) return false;
    ZcDbLinetypeTableIterator* it = nullptr;
    if (table->newIterator(it) == Zcad::eOk) {
        for (it->start(true, true); !it->done(); it->step(true, true)) {
            ZcDbLinetypeTableRecord* record = nullptr;
            // A record that cannot be opened is skipped; continue still runs the step.
            if (it->getRecord(record, ZcDb::kForRead) != Zcad::eOk) continue;
            const ZTCHAR* name = nullptr;
            // Add copies the text, so the name outlives the record closed next.
            if (record->getName(name) == Zcad::eOk) names.Add(name);
            record->close();
        }
        delete it;
    }
    table->close();
    return true;
}

ZcDbTextStyleTableRecord* openTextStyle(LPCTSTR name, ZcDb::OpenMode mode)
{
    ZcDbDatabase* db = zcdbHostApplicationServices()->workingDatabase();
    ZcDbTextStyleTable* table = nullptr;
    if (db == nullptr || name == nullptr || db->getTextStyleTable(table, ZcDb::kForRead) != Zcad::eOk) return nullptr;
    ZcDbTextStyleTableRecord* style = nullptr;
    if (table->getAt(name, style, mode) != Zcad::eOk) style = nullptr;
    table->close();
    return style;
}
