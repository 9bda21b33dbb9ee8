/*
 * Fills the database's linetype table from a linetype file, adding either the one definition asked
 * for or, for the name "*", the whole file. The file is found and read in full before the table is
 * opened, so a bad path or an unreadable file leaves the table untouched. A definition whose name
 * the table already has is passed over, not replaced.
 */
#include "LinetypeFile.h"
#include "ui/CaselessText.h"
#include "ZcDbInternals.h"
#include "dblinetypetable.h"

#include <cmath>

namespace {

Zcad::ErrorStatus addLinetype(ZcDbLinetypeTable* table, const zrxdb::LinetypeDefinition& def)
{
    auto* record = new ZcDbLinetypeTableRecord;
    record->setName(def.name.c_str());
    record->setComments(def.description.c_str());
    record->setNumDashes(static_cast<int>(def.dashes.size()));
    // The pattern length counts gaps too, hence the absolute values: dashes 0.5 and -0.25 give
    // 0.75.
    double length = 0.0;
    for (size_t i = 0; i < def.dashes.size(); ++i) {
        record->setDashLengthAt(static_cast<int>(i), def.dashes[i]);
        length += std::fabs(def.dashes[i]);
    }
    record->setPatternLength(length);
    Zcad::ErrorStatus es = table->add(record);
    // Once added, the record belongs to the table and is only closed; a refused one is still ours
    // to delete.
    if (es == Zcad::eOk) {
        record->close();
    } else {
        delete record;
    }
    return es;
}

} // namespace

Zcad::ErrorStatus ZcDbDatabase::loadLineTypeFile(const ZTCHAR* name, const ZTCHAR* fileName)
{
    if (name == nullptr || *name == '\0' || fileName == nullptr) return Zcad::eInvalidInput;
    std::string path = zrxdb::findLinetypeFile(fileName);
    if (path.empty()) return Zcad::eFileNotFound;
    std::vector<zrxdb::LinetypeDefinition> definitions;
    std::string error;
    if (!zrxdb::readLinetypeFile(path, definitions, error)) return Zcad::eBadLinetypeFile;

    ZcDbLinetypeTable* table = nullptr;
    if (Zcad::ErrorStatus es = getLinetypeTable(table, ZcDb::kForWrite); es != Zcad::eOk) return es;
    // Stands until a definition matches, so a name the file lacks reports itself.
    Zcad::ErrorStatus result = Zcad::eUndefinedLineType;
    bool all = std::string(name) == "*";
    for (const auto& def : definitions) {
        if (!all && ui::upperCase(def.name) != ui::upperCase(name)) continue;
        if (table->has(def.name.c_str())) {
            if (!all) result = Zcad::eDuplicateRecordName;
        } else {
            result = addLinetype(table, def);
        }
        if (!all) break;
    }
    // With "*", a file whose linetypes are all in the table already is a success.
    if (all && result == Zcad::eUndefinedLineType) result = Zcad::eOk;
    table->close();
    return result;
}
