/*
 * Holds the properties that entities have in common: layer, colour, linetype and its scale,
 * lineweight and visibility. The setters ask for write access first, then check the value, and
 * store it last, so a refused call leaves the entity as it was. Layer, colour, linetype and scale
 * also raise a bit in propertiesSet_ to record that they were set, and setDatabaseDefaults()
 * clears those bits before it has the defaults applied. Names are looked up in the tables of the
 * entity's own database, or of the working database while it belongs to none.
 */
#include "ZcDbInternals.h"
#include "dbapserv.h"
#include "dbsymtb.h"
#include "zcutmem.h"

ZCRX_DEFINE_MEMBERS(ZcDbEntity, ZcDbObject, "")

namespace {

ZcDbDatabase* databaseFor(const ZcDbEntity* entity)
{
    return entity->database() != nullptr ? entity->database() : zcdbHostApplicationServices()->workingDatabase();
}

// The order matters: a null id is turned away before its database is compared, and the record is
// known to exist before it is asked whether it is erased. An id from another database is refused
// even when its record is of the right kind.
template <class Record>
Zcad::ErrorStatus checkRecord(const ZcDbEntity* entity, ZcDbObjectId id)
{
    if (id.isNull()) return Zcad::eNullObjectId;
    if (id.database() != databaseFor(entity)) return Zcad::eWrongDatabase;
    auto* record = ZcDbInternals::objectOf<Record>(id);
    if (record == nullptr) return Zcad::eNotThatKindOfClass;
    return record->isErased() ? Zcad::eWasErased : Zcad::eOk;
}

// Gives a new string from zcutNewString, not a pointer into the record. The fallback serves when
// the id leads to no symbol table record, as with an id not yet set.
ZTCHAR* recordName(ZcDbObjectId id, const char* fallback)
{
    auto* record = ZcDbInternals::objectOf<ZcDbSymbolTableRecord>(id);
    return zcutNewString(record != nullptr ? record->name() : fallback);
}

} // namespace

// The widths are a fixed set, not a range: 25 is accepted and 26 is not. The three negative values
// are valid too.
bool ZcDb::isLineWeight(int value)
{
    static const int widths[] = {0,  5,  9,  13, 15, 18,  20,  25,  30,  35,  40,  50,  53, 60,
                                 70, 80, 90, 100, 106, 120, 140, 158, 200, 211, -1, -2, -3};
    for (int w : widths)
        if (w == value) return true;
    return false;
}

Zcad::ErrorStatus ZcDbEntity::setColor(const ZcCmColor& color, bool)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    color_ = color;
    propertiesSet_ |= kColorSet;
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbEntity::setColorIndex(std::uint16_t index, bool)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    ZcCmColor color;
    // The index is tried on a local colour, so a refused one does not disturb color_.
    if (!color.setColorIndex(index)) return Zcad::eInvalidInput;
    color_ = color;
    propertiesSet_ |= kColorSet;
    return Zcad::eOk;
}

ZTCHAR* ZcDbEntity::layer() const { return recordName(layerId_, "0"); }

Zcad::ErrorStatus ZcDbEntity::setLayer(const ZTCHAR* name, bool doSubents, bool allowHiddenLayer)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    if (name == nullptr) return Zcad::eInvalidInput;
    auto* table = ZcDbInternals::objectOf<ZcDbLayerTable>(databaseFor(this)->layerTableId());
    ZcDbObjectId id;
    if (Zcad::ErrorStatus es = table->getAt(name, id); es != Zcad::eOk) return es;
    // The overload taking an id checks the record, stores it and raises the bit, so that both ways
    // in obey the same rules.
    return setLayer(id, doSubents, allowHiddenLayer);
}

Zcad::ErrorStatus ZcDbEntity::setLayer(ZcDbObjectId id, bool, bool)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    if (Zcad::ErrorStatus es = checkRecord<ZcDbLayerTableRecord>(this, id); es != Zcad::eOk) return es;
    layerId_ = id;
    propertiesSet_ |= kLayerSet;
    return Zcad::eOk;
}

ZTCHAR* ZcDbEntity::linetype() const { return recordName(linetypeId_, "ByLayer"); }

Zcad::ErrorStatus ZcDbEntity::setLinetype(const ZTCHAR* name, bool doSubents)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    if (name == nullptr) return Zcad::eInvalidInput;
    auto* table = ZcDbInternals::objectOf<ZcDbLinetypeTable>(databaseFor(this)->linetypeTableId());
    ZcDbObjectId id;
    if (Zcad::ErrorStatus es = table->getAt(name, id); es != Zcad::eOk) return es;
    return setLinetype(id, doSubents);
}

Zcad::ErrorStatus ZcDbEntity::setLinetype(ZcDbObjectId id, bool)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    if (Zcad::ErrorStatus es = checkRecord<ZcDbLinetypeTableRecord>(this, id); es != Zcad::eOk) return es;
    linetypeId_ = id;
    propertiesSet_ |= kLinetypeSet;
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbEntity::setLinetypeScale(double scale, bool)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    // The negated test refuses NaN along with zero and negative scales.
    if (!(scale > 0.0)) return Zcad::eInvalidInput;
    linetypeScale_ = scale;
    propertiesSet_ |= kScaleSet;
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbEntity::setLineWeight(ZcDb::LineWeight weight, bool)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    if (!ZcDb::isLineWeight(weight)) return Zcad::eInvalidInput;
    // Lineweight and visibility have no bit in propertiesSet_ here, unlike the four properties
    // above.
    lineWeight_ = weight;
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbEntity::setVisibility(ZcDb::Visibility visibility, bool)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    if (visibility != ZcDb::kVisible && visibility != ZcDb::kInvisible) return Zcad::eInvalidInput;
    visibility_ = visibility;
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbEntity::setPropertiesFrom(const ZcDbEntity* other, bool)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    if (other == nullptr) return Zcad::eNullEntityPointer;
    layerId_ = other->layerId_;
    linetypeId_ = other->linetypeId_;
    color_ = other->color_;
    linetypeScale_ = other->linetypeScale_;
    visibility_ = other->visibility_;
    lineWeight_ = other->lineWeight_;
    // Assigned, not merged: all four count as set on this entity, whichever of them the other had
    // set itself.
    propertiesSet_ = kLayerSet | kColorSet | kLinetypeSet | kScaleSet;
    return Zcad::eOk;
}

void ZcDbEntity::setDatabaseDefaults() { setDatabaseDefaults(databaseFor(this)); }

void ZcDbEntity::setDatabaseDefaults(ZcDbDatabase* db)
{
    // With no status to return, a missing database or an entity not open for writing simply leaves
    // everything unchanged.
    if (db == nullptr || !isWriteEnabled()) return;
    // Cleared first, so that the defaults are applied to an entity with no property marked as set.
    propertiesSet_ = 0;
    ZcDbInternals::applyEntityDefaults(this, db);
}

// The answer for entities that do not override this; ellipses and hatches, for example, give their
// own.
Zcad::ErrorStatus ZcDbEntity::getGeomExtents(ZcDbExtents&) const { return Zcad::eNotApplicable; }

Zcad::ErrorStatus ZcDbEntity::transformBy(const ZcGeMatrix3d&) { return Zcad::eNotApplicable; }
