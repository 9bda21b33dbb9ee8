#pragma once

// Symbol tables: named records of a drawing (blocks, layers, linetypes,
// text styles, registered applications). Names compare without regard to
// case. Erased records are not found by name and are skipped by iterators
// unless asked for.

#include "dbobject.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class ZcDbSymbolTableRecord;
class ZcDbSymbolTableIterator;
namespace zrx {
class IdCursor;
}

class ZcDbSymbolTable : public ZcDbObject {
public:
    ZCRX_DECLARE_MEMBERS(ZcDbSymbolTable)

    // eKeyNotFound when the table holds no (unerased) record of that name.
    Zcad::ErrorStatus getAt(const ZTCHAR* name, ZcDbObjectId& id, bool getErased = false) const;
    Zcad::ErrorStatus getAt(const ZTCHAR* name, ZcDbSymbolTableRecord*& record, ZcDb::OpenMode mode,
                            bool openErased = false) const;
    bool has(const ZTCHAR* name) const;
    bool has(ZcDbObjectId id) const;
    // Adds a new record (open for write afterwards, the caller closes it).
    // The table must be open for write; eInvalidSymbolTableName,
    // eDuplicateRecordName, eAlreadyInDb, eWrongObjectType (a record of
    // another table) otherwise.
    Zcad::ErrorStatus add(ZcDbObjectId& id, ZcDbSymbolTableRecord* record);
    Zcad::ErrorStatus add(ZcDbSymbolTableRecord* record);
    // The caller deletes the iterator.
    Zcad::ErrorStatus newIterator(ZcDbSymbolTableIterator*& iterator, bool atBeginning = true,
                                  bool skipDeleted = true) const;

    // Record ids in the order they were added, erased ones included.
    const std::vector<ZcDbObjectId>& recordIds() const { return records_; }

protected:
    ZcDbSymbolTable() = default;
    // Whether a record may live in this table.
    virtual bool accepts(const ZcDbSymbolTableRecord* record) const = 0;

private:
    friend class ZcDbInternals;
    std::vector<ZcDbObjectId> records_;
    std::map<std::string, ZcDbObjectId> byName_; // upper-case names
};

class ZcDbSymbolTableRecord : public ZcDbObject {
public:
    ZCRX_DECLARE_MEMBERS(ZcDbSymbolTableRecord)

    // The record's own text, valid while the record exists.
    Zcad::ErrorStatus getName(const ZTCHAR*& name) const;
    // A new copy that the caller frees with zcutDelString.
    Zcad::ErrorStatus getName(ZTCHAR*& name) const;
    const ZTCHAR* name() const { return name_.c_str(); }
    // eInvalidSymbolTableName, or eDuplicateRecordName when the owning
    // table has another record of that name.
    Zcad::ErrorStatus setName(const ZTCHAR* name);

protected:
    ZcDbSymbolTableRecord() = default;
    ZcDbSymbolTableRecord(const ZcDbSymbolTableRecord&) = default;

private:
    std::string name_;
};

// Walks the records of a table in the order they were added.
class ZcDbSymbolTableIterator {
public:
    virtual ~ZcDbSymbolTableIterator();
    void start(bool atBeginning = true, bool skipDeleted = true);
    bool done() const;
    void step(bool forward = true, bool skipDeleted = true);
    Zcad::ErrorStatus getRecordId(ZcDbObjectId& id) const;
    Zcad::ErrorStatus getRecord(ZcDbSymbolTableRecord*& record, ZcDb::OpenMode mode, bool openErased = false) const;

protected:
    friend class ZcDbSymbolTable;
    ZcDbSymbolTableIterator(const ZcDbSymbolTable* table, bool atBeginning, bool skipDeleted);

    std::unique_ptr<zrx::IdCursor> cursor_;
};

// The typed face of each table: look-ups and iterators that hand out the
// table's own record class.
#define ZCDB_DECLARE_SYMBOL_TABLE(TABLE, RECORD, ITERATOR) \
    class RECORD; \
    class ITERATOR; \
    class TABLE : public ZcDbSymbolTable { \
    public: \
        ZCRX_DECLARE_MEMBERS(TABLE) \
        using ZcDbSymbolTable::getAt; \
        using ZcDbSymbolTable::newIterator; \
        Zcad::ErrorStatus getAt(const ZTCHAR* name, RECORD*& record, ZcDb::OpenMode mode, bool openErased = false) const; \
        Zcad::ErrorStatus newIterator(ITERATOR*& iterator, bool atBeginning = true, bool skipDeleted = true) const; \
    protected: \
        bool accepts(const ZcDbSymbolTableRecord* record) const override; \
    }; \
    class ITERATOR : public ZcDbSymbolTableIterator { \
    public: \
        using ZcDbSymbolTableIterator::getRecord; \
        Zcad::ErrorStatus getRecord(RECORD*& record, ZcDb::OpenMode mode, bool openErased = false) const; \
    private: \
        friend class TABLE; \
        using ZcDbSymbolTableIterator::ZcDbSymbolTableIterator; \
    };
