#pragma once

#include "dbsymbase.h"
#include "gept3d.h"

class ZcDbEntity;
class ZcDbSortentsTable;
class ZcDbBlockTableRecordIterator;

ZCDB_DECLARE_SYMBOL_TABLE(ZcDbBlockTable, ZcDbBlockTableRecord, ZcDbBlockTableIterator)

// A block: model space or a block definition, holding entities in the
// order they were appended.
class ZcDbBlockTableRecord : public ZcDbSymbolTableRecord {
public:
    ZCRX_DECLARE_MEMBERS(ZcDbBlockTableRecord)
    ZcDbBlockTableRecord() = default;
    ZcDbObject* clone() const override;

    // Appends a new entity; the record must be open for write and belong
    // to a drawing. The entity gets an id and a handle, takes the drawing's
    // current properties it has not been given, and stays open for write
    // for the caller to close. eNullEntityPointer, eAlreadyInDb,
    // eNotOpenForWrite, eNotInDatabase.
    Zcad::ErrorStatus appendZcDbEntity(ZcDbObjectId& id, ZcDbEntity* entity);
    Zcad::ErrorStatus appendZcDbEntity(ZcDbEntity* entity);
    // The caller deletes the iterator.
    Zcad::ErrorStatus newIterator(ZcDbBlockTableRecordIterator*& iterator, bool atBeginning = true,
                                  bool skipDeleted = true) const;
    // The block's draw-order table, an object of its own that is made when
    // createIfNecessary is set and the block has none (eKeyNotFound then).
    Zcad::ErrorStatus getSortentsTable(ZcDbSortentsTable*& table, ZcDb::OpenMode mode, bool createIfNecessary = false);

    // Entity ids in append order, erased ones included.
    const std::vector<ZcDbObjectId>& entityIds() const { return entities_; }

    // The block's base point: what a reference puts at its position.
    ZcGePoint3d origin() const { return origin_; }
    Zcad::ErrorStatus setOrigin(const ZcGePoint3d& origin);

private:
    friend class ZcDbInternals;
    std::vector<ZcDbObjectId> entities_;
    ZcGePoint3d origin_;
    ZcDbObjectId sortentsId_;
};

class ZcDbBlockTableRecordIterator {
public:
    ~ZcDbBlockTableRecordIterator();
    void start(bool atBeginning = true, bool skipDeleted = true);
    bool done() const;
    void step(bool forward = true, bool skipDeleted = true);
    Zcad::ErrorStatus getEntityId(ZcDbObjectId& id) const;
    Zcad::ErrorStatus getEntity(ZcDbEntity*& entity, ZcDb::OpenMode mode, bool openErased = false) const;

private:
    friend class ZcDbBlockTableRecord;
    ZcDbBlockTableRecordIterator(const ZcDbBlockTableRecord* record, bool atBeginning, bool skipDeleted);

    std::unique_ptr<zrx::IdCursor> cursor_;
};
