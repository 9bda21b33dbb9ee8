#include "zrx/IdCursor.h"
#include "ZcDbInternals.h"
#include "dbblocktable.h"
#include "dbblkref.h"
#include "dbents.h"
#include "dbsortents.h"

#include <cmath>

ZcDbObject* ZcDbBlockTableRecord::clone() const
{
    // A copy of a block record is an empty block of the same name: its
    // entities belong to the original.
    auto* copy = new ZcDbBlockTableRecord;
    copy->setName(name());
    copy->origin_ = origin_;
    return copy;
}

namespace {

bool finite(const ZcGePoint3d& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// A coordinate that is not a finite number (an overflow, a NaN) has no
// place in a drawing: nothing can draw, measure or save it. A block
// reference is judged by its own numbers: its block's entities were judged
// when they went in, and walking nested blocks on every append would cost
// what the extents of deep nesting cost.
bool finiteGeometry(const ZcDbEntity& entity)
{
    if (const auto* reference = ZcDbBlockReference::cast(&entity)) {
        ZcGeScale3d scale = reference->scaleFactors();
        return finite(reference->position()) && std::isfinite(reference->rotation()) && std::isfinite(scale.sx) &&
               std::isfinite(scale.sy) && std::isfinite(scale.sz);
    }
    ZcDbExtents box;
    return entity.getGeomExtents(box) != Zcad::eOk || box.isEmpty() || (finite(box.minPoint()) && finite(box.maxPoint()));
}

} // namespace

Zcad::ErrorStatus ZcDbBlockTableRecord::appendZcDbEntity(ZcDbObjectId& id, ZcDbEntity* entity)
{
    id = ZcDbObjectId::kNull;
    if (entity == nullptr) return Zcad::eNullEntityPointer;
    if (database() == nullptr) return Zcad::eNotInDatabase;
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    if (!entity->objectId().isNull()) return Zcad::eAlreadyInDb;
    // A vertex lives in its polyline, not in a block.
    if (ZcDb3dPolylineVertex::cast(entity) != nullptr) return Zcad::eIllegalEntityType;
    if (!finiteGeometry(*entity)) return Zcad::eInvalidInput;
    ZcDbInternals::applyEntityDefaults(entity, database());
    id = ZcDbInternals::add(database(), entity, objectId());
    entities_.push_back(id);
    ZcDbInternals::adoptSubObjects(entity);
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbBlockTableRecord::appendZcDbEntity(ZcDbEntity* entity)
{
    ZcDbObjectId ignored;
    return appendZcDbEntity(ignored, entity);
}

Zcad::ErrorStatus ZcDbBlockTableRecord::newIterator(ZcDbBlockTableRecordIterator*& iterator, bool atBeginning,
                                                    bool skipDeleted) const
{
    iterator = new ZcDbBlockTableRecordIterator(this, atBeginning, skipDeleted);
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbBlockTableRecord::getSortentsTable(ZcDbSortentsTable*& table, ZcDb::OpenMode mode,
                                                         bool createIfNecessary)
{
    table = nullptr;
    if (database() == nullptr) return Zcad::eNotInDatabase;
    if (sortentsId_.isNull()) {
        if (!createIfNecessary) return Zcad::eKeyNotFound;
        auto* created = new ZcDbSortentsTable;
        sortentsId_ = ZcDbInternals::add(database(), created, objectId());
        created->close();
    }
    return zcdbOpenObject(table, sortentsId_, mode);
}

ZcDbBlockTableRecordIterator::ZcDbBlockTableRecordIterator(const ZcDbBlockTableRecord* record, bool atBeginning,
                                                           bool skipDeleted)
    : cursor_(std::make_unique<zrx::IdCursor>(record->entityIds(), atBeginning, skipDeleted))
{
}

ZcDbBlockTableRecordIterator::~ZcDbBlockTableRecordIterator() = default;

void ZcDbBlockTableRecordIterator::start(bool atBeginning, bool skipDeleted) { cursor_->start(atBeginning, skipDeleted); }

bool ZcDbBlockTableRecordIterator::done() const { return cursor_->done(); }

void ZcDbBlockTableRecordIterator::step(bool forward, bool skipDeleted) { cursor_->step(forward, skipDeleted); }

Zcad::ErrorStatus ZcDbBlockTableRecordIterator::getEntityId(ZcDbObjectId& id) const { return cursor_->getId(id); }

Zcad::ErrorStatus ZcDbBlockTableRecordIterator::getEntity(ZcDbEntity*& entity, ZcDb::OpenMode mode,
                                                          bool openErased) const
{
    entity = nullptr;
    ZcDbObjectId id;
    if (Zcad::ErrorStatus es = getEntityId(id); es != Zcad::eOk) return es;
    return zcdbOpenObject(entity, id, mode, openErased);
}

Zcad::ErrorStatus ZcDbBlockTableRecord::setOrigin(const ZcGePoint3d& origin)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    origin_ = origin;
    return Zcad::eOk;
}
