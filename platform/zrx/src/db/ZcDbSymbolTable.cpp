/*
 * Keeps named records in tables and gives them out by name, by id or through iterators. A table
 * holds its records twice: records_ lists the ids in the order they were added, erased ones
 * included, and byName_ maps the upper-case name to the id added last under it. add and setName
 * keep both in agreement, and names that differ only in case count as equal. The macro at the end
 * repeats the lookup, iteration and type check for each kind of table with its own record type.
 */
#include "zrx/IdCursor.h"
#include "ZcDbInternals.h"
#include "ui/CaselessText.h"
#include "dbsymtb.h"
#include "zcutmem.h"

ZCRX_DEFINE_MEMBERS(ZcDbSymbolTable, ZcDbObject, "")
ZCRX_DEFINE_MEMBERS(ZcDbSymbolTableRecord, ZcDbObject, "")

Zcad::ErrorStatus ZcDbSymbolTable::getAt(const ZTCHAR* name, ZcDbObjectId& id, bool getErased) const
{
    id = ZcDbObjectId::kNull;
    if (name == nullptr) return Zcad::eInvalidInput;
    // The index may still point to a record erased since, so its state is checked before the id is
    // given out.
    auto found = byName_.find(ui::upperCase(name));
    if (found != byName_.end() && !found->second.isErased()) {
        id = found->second;
        return Zcad::eOk;
    }
    if (getErased) {
        // An erased record is found only by a walk: the name index holds
        // the live record of each name.
        std::string key = ui::upperCase(name);
        // Walked from the end, so among several erased records of one name the one added last is
        // found.
        for (auto it = records_.rbegin(); it != records_.rend(); ++it) {
            auto* record = ZcDbInternals::objectOf<ZcDbSymbolTableRecord>(*it);
            if (record != nullptr && ui::upperCase(record->name()) == key) {
                id = *it;
                return Zcad::eOk;
            }
        }
    }
    return Zcad::eKeyNotFound;
}

// openErased is used twice: to let the lookup find an erased record and to let the opening accept
// it.
Zcad::ErrorStatus ZcDbSymbolTable::getAt(const ZTCHAR* name, ZcDbSymbolTableRecord*& record, ZcDb::OpenMode mode,
                                         bool openErased) const
{
    record = nullptr;
    ZcDbObjectId id;
    if (Zcad::ErrorStatus es = getAt(name, id, openErased); es != Zcad::eOk) return es;
    return zcdbOpenObject(record, id, mode, openErased);
}

bool ZcDbSymbolTable::has(const ZTCHAR* name) const
{
    ZcDbObjectId id;
    return getAt(name, id) == Zcad::eOk;
}

// An id counts only if its record is live and owned by this very table; a record of another table
// gives false.
bool ZcDbSymbolTable::has(ZcDbObjectId id) const
{
    auto* record = ZcDbInternals::objectOf<ZcDbSymbolTableRecord>(id);
    return record != nullptr && !record->isErased() && record->ownerId() == objectId();
}

// All refusals come before the record is handed to the database, so a refused record gets no id
// and stays with the caller.
Zcad::ErrorStatus ZcDbSymbolTable::add(ZcDbObjectId& id, ZcDbSymbolTableRecord* record)
{
    id = ZcDbObjectId::kNull;
    if (record == nullptr) return Zcad::eNullObjectPointer;
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    if (database() == nullptr) return Zcad::eNotInDatabase;
    if (!record->objectId().isNull()) return Zcad::eAlreadyInDb;
    if (!accepts(record)) return Zcad::eNotThatKindOfClass;
    if (!zrxdb::isValidSymbolName(record->name())) return Zcad::eInvalidSymbolTableName;
    // has looks at live records only, so the name of an erased record can be used again; the index
    // entry below then moves to the new record, while the erased one stays in records_.
    if (has(record->name())) return Zcad::eDuplicateRecordName;
    id = ZcDbInternals::add(database(), record, objectId());
    records_.push_back(id);
    byName_[ui::upperCase(record->name())] = id;
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbSymbolTable::add(ZcDbSymbolTableRecord* record)
{
    ZcDbObjectId ignored;
    return add(ignored, record);
}

Zcad::ErrorStatus ZcDbSymbolTable::newIterator(ZcDbSymbolTableIterator*& iterator, bool atBeginning,
                                               bool skipDeleted) const
{
    // The iterator is allocated here and belongs to the caller, who has to delete it.
    iterator = new ZcDbSymbolTableIterator(this, atBeginning, skipDeleted);
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbSymbolTableRecord::getName(const ZTCHAR*& name) const
{
    // Points into the record's own string, so it holds only as long as the record lives and its
    // name is not changed.
    name = name_.c_str();
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbSymbolTableRecord::getName(ZTCHAR*& name) const
{
    // A separate copy that outlasts the record; the caller releases it.
    name = zcutNewString(name_.c_str());
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbSymbolTableRecord::setName(const ZTCHAR* name)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    if (!zrxdb::isValidSymbolName(name)) return Zcad::eInvalidSymbolTableName;
    // A record not yet in a table has no owner to ask, so only the form of the name is checked
    // here; add looks for duplicates later.
    auto* table = ZcDbInternals::objectOf<ZcDbSymbolTable>(ownerId());
    if (table != nullptr) {
        ZcDbObjectId other;
        // Finding the record itself is no duplicate, which allows a change of case alone, such as
        // walls to Walls.
        if (table->getAt(name, other) == Zcad::eOk && other != objectId()) return Zcad::eDuplicateRecordName;
        // Done before name_ is assigned, because the index needs the old name to find the entry it
        // has to move.
        ZcDbInternals::renameRecord(table, name_, name, objectId());
    }
    name_ = name;
    return Zcad::eOk;
}

ZcDbSymbolTableIterator::ZcDbSymbolTableIterator(const ZcDbSymbolTable* table, bool atBeginning, bool skipDeleted)
    : cursor_(std::make_unique<zrx::IdCursor>(table->recordIds(), atBeginning, skipDeleted))
{
}

ZcDbSymbolTableIterator::~ZcDbSymbolTableIterator() = default;

void ZcDbSymbolTableIterator::start(bool atBeginning, bool skipDeleted) { cursor_->start(atBeginning, skipDeleted); }

bool ZcDbSymbolTableIterator::done() const { return cursor_->done(); }

void ZcDbSymbolTableIterator::step(bool forward, bool skipDeleted) { cursor_->step(forward, skipDeleted); }

Zcad::ErrorStatus ZcDbSymbolTableIterator::getRecordId(ZcDbObjectId& id) const { return cursor_->getId(id); }

Zcad::ErrorStatus ZcDbSymbolTableIterator::getRecord(ZcDbSymbolTableRecord*& record, ZcDb::OpenMode mode,
                                                     bool openErased) const
{
    // Cleared first, so the caller holds null when the iterator has no id to give.
    record = nullptr;
    ZcDbObjectId id;
    if (Zcad::ErrorStatus es = getRecordId(id); es != Zcad::eOk) return es;
    return zcdbOpenObject(record, id, mode, openErased);
}

// The typed faces of the five tables.
#define ZCDB_DEFINE_SYMBOL_TABLE(TABLE, RECORD, ITERATOR) \
    ZCRX_DEFINE_MEMBERS(TABLE, ZcDbSymbolTable, "") \
    ZCRX_DEFINE_MEMBERS(RECORD, ZcDbSymbolTableRecord, "") \
    Zcad::ErrorStatus TABLE::getAt(const ZTCHAR* name, RECORD*& record, ZcDb::OpenMode mode, bool openErased) const \
    { \
        record = nullptr; \
        ZcDbObjectId id; \
        if (Zcad::ErrorStatus es = ZcDbSymbolTable::getAt(name, id, openErased); es != Zcad::eOk) return es; \
        return zcdbOpenObject(record, id, mode, openErased); \
    } \
    Zcad::ErrorStatus TABLE::newIterator(ITERATOR*& iterator, bool atBeginning, bool skipDeleted) const \
    { \
        iterator = new ITERATOR(this, atBeginning, skipDeleted); \
        return Zcad::eOk; \
    } \
    bool TABLE::accepts(const ZcDbSymbolTableRecord* record) const { return RECORD::cast(record) != nullptr; } \
    Zcad::ErrorStatus ITERATOR::getRecord(RECORD*& record, ZcDb::OpenMode mode, bool openErased) const \
    { \
        record = nullptr; \
        ZcDbObjectId id; \
        if (Zcad::ErrorStatus es = getRecordId(id); es != Zcad::eOk) return es; \
        return zcdbOpenObject(record, id, mode, openErased); \
    }

// Each line below defines the members of one table, its record and its iterator. accepts casts to
// the record type named here, so add refuses a layer record offered to the block table with
// eNotThatKindOfClass. A new kind of table needs its own line with matching types.
ZCDB_DEFINE_SYMBOL_TABLE(ZcDbBlockTable, ZcDbBlockTableRecord, ZcDbBlockTableIterator)
ZCDB_DEFINE_SYMBOL_TABLE(ZcDbLayerTable, ZcDbLayerTableRecord, ZcDbLayerTableIterator)
ZCDB_DEFINE_SYMBOL_TABLE(ZcDbLinetypeTable, ZcDbLinetypeTableRecord, ZcDbLinetypeTableIterator)
ZCDB_DEFINE_SYMBOL_TABLE(ZcDbTextStyleTable, ZcDbTextStyleTableRecord, ZcDbTextStyleTableIterator)
ZCDB_DEFINE_SYMBOL_TABLE(ZcDbRegAppTable, ZcDbRegAppTableRecord, ZcDbRegAppTableIterator)
