/*
 * Sets up a drawing's tables, default records and current settings, hands out their ids, and finds
 * objects by handle. The constructor works in a fixed order: it registers the database, adds the
 * tables, then the records that go into them, and last points the current settings at those
 * records. Later calls open the tables through the ids stored then. A setter that checks its value
 * stores it only after the check, so a refused one leaves the old setting in force.
 */
#include "ZcDbInternals.h"
#include "dbsymtb.h"

#include <cmath>

namespace {

// A table or record of the default drawing, closed at once.
template <class T>
ZcDbObjectId addClosed(ZcDbDatabase* db, T* object, ZcDbObjectId owner)
{
    // The id is what callers keep; the pointer should not be used after the close.
    ZcDbObjectId id = ZcDbInternals::add(db, object, owner);
    object->close();
    return id;
}

ZcDbObjectId addRecord(ZcDbObjectId tableId, ZcDbSymbolTableRecord* record, const char* name)
{
    // The name is set first, so the table receives the record already named.
    record->setName(name);
    ZcDbSymbolTable* table = nullptr;
    zcdbOpenObject(table, tableId, ZcDb::kForWrite);
    ZcDbObjectId id;
    table->add(id, record);
    record->close();
    // The table must be closed again here, because the next record for it opens it for writing
    // once more: the linetype table goes through this three times in the constructor.
    table->close();
    return id;
}

} // namespace

ZcDbDatabase::ZcDbDatabase() : impl_(std::make_unique<Impl>())
{
    // A drawing always starts with its tables and default records: the
    // drawing reader fills the same tables, replacing what it finds.
    impl_->serial = ZcDbInternals::registerDatabase(this);
    auto& d = *impl_;
    d.blockTable = addClosed(this, new ZcDbBlockTable, ZcDbObjectId::kNull);
    d.layerTable = addClosed(this, new ZcDbLayerTable, ZcDbObjectId::kNull);
    d.linetypeTable = addClosed(this, new ZcDbLinetypeTable, ZcDbObjectId::kNull);
    d.textStyleTable = addClosed(this, new ZcDbTextStyleTable, ZcDbObjectId::kNull);
    d.regAppTable = addClosed(this, new ZcDbRegAppTable, ZcDbObjectId::kNull);

    // From here on the table ids above are needed, as addRecord opens each table by its id.
    d.modelSpace = addRecord(d.blockTable, new ZcDbBlockTableRecord, ZCDB_MODEL_SPACE);
    d.byBlock = addRecord(d.linetypeTable, new ZcDbLinetypeTableRecord, "ByBlock");
    d.byLayer = addRecord(d.linetypeTable, new ZcDbLinetypeTableRecord, "ByLayer");
    auto* continuous = new ZcDbLinetypeTableRecord;
    continuous->setComments("Solid line");
    d.continuous = addRecord(d.linetypeTable, continuous, "Continuous");
    auto* layer = new ZcDbLayerTableRecord;
    // Layer 0 refers to the Continuous linetype by id, so that record has to be added before the
    // layer is.
    layer->setLinetypeObjectId(d.continuous);
    d.layerZero = addRecord(d.layerTable, layer, "0");
    auto* style = new ZcDbTextStyleTableRecord;
    d.standardStyle = addRecord(d.textStyleTable, style, "Standard");
    addRecord(d.regAppTable, new ZcDbRegAppTableRecord, "ZWCAD");

    // The current settings name records made above, so these lines cannot move ahead of them.
    d.clayer = d.layerZero;
    d.celtype = d.byLayer;
    d.textstyle = d.standardStyle;
    // Handles of the drawing's own content stay below those of what the
    // user draws.
    d.handseed = 0x20;
}

ZcDbDatabase::~ZcDbDatabase()
{
    // The serial is read from impl_, which still exists here: members are destroyed after the
    // destructor's body has run.
    ZcDbInternals::unregisterDatabase(impl_->serial);
}

namespace {

template <class T>
Zcad::ErrorStatus openTable(T*& table, ZcDbObjectId id, ZcDb::OpenMode mode)
{
    return zcdbOpenObject(table, id, mode);
}

} // namespace

Zcad::ErrorStatus ZcDbDatabase::getBlockTable(ZcDbBlockTable*& t, ZcDb::OpenMode m) { return openTable(t, impl_->blockTable, m); }
Zcad::ErrorStatus ZcDbDatabase::getLayerTable(ZcDbLayerTable*& t, ZcDb::OpenMode m) { return openTable(t, impl_->layerTable, m); }
Zcad::ErrorStatus ZcDbDatabase::getLinetypeTable(ZcDbLinetypeTable*& t, ZcDb::OpenMode m)
{
    return openTable(t, impl_->linetypeTable, m);
}
Zcad::ErrorStatus ZcDbDatabase::getTextStyleTable(ZcDbTextStyleTable*& t, ZcDb::OpenMode m)
{
    return openTable(t, impl_->textStyleTable, m);
}
Zcad::ErrorStatus ZcDbDatabase::getRegAppTable(ZcDbRegAppTable*& t, ZcDb::OpenMode m) { return openTable(t, impl_->regAppTable, m); }

ZcDbObjectId ZcDbDatabase::blockTableId() const { return impl_->blockTable; }
ZcDbObjectId ZcDbDatabase::layerTableId() const { return impl_->layerTable; }
ZcDbObjectId ZcDbDatabase::linetypeTableId() const { return impl_->linetypeTable; }
ZcDbObjectId ZcDbDatabase::textStyleTableId() const { return impl_->textStyleTable; }
ZcDbObjectId ZcDbDatabase::regAppTableId() const { return impl_->regAppTable; }
ZcDbObjectId ZcDbDatabase::modelSpaceId() const { return impl_->modelSpace; }
ZcDbObjectId ZcDbDatabase::byLayerLinetype() const { return impl_->byLayer; }
ZcDbObjectId ZcDbDatabase::byBlockLinetype() const { return impl_->byBlock; }
ZcDbObjectId ZcDbDatabase::continuousLinetype() const { return impl_->continuous; }

// Looks among the objects entered by handle first, then among the vertices of 3D polylines. The
// unnamed flag has no effect: an unknown handle gives eUnknownHandle and nothing is created for
// it. The id is null after every failure.
Zcad::ErrorStatus ZcDbDatabase::getZcDbObjectId(ZcDbObjectId& id, bool, const ZcDbHandle& handle) const
{
    id = ZcDbObjectId::kNull;
    if (handle.isNull()) return Zcad::eNullHandle;
    auto found = impl_->byHandle.find(handle.value());
    if (found != impl_->byHandle.end()) {
        id = impl_->objects.get(found->second)->objectId();
        return Zcad::eOk;
    }
    // A handle without an entry of its own may still belong to a polyline vertex; the search gives
    // the polyline and the vertex's index, and the id is made from the two.
    ZcDb3dPolyline* poly = nullptr;
    std::uint32_t vertex = 0;
    if (!ZcDbInternals::vertexOfHandle(*impl_, handle.value(), poly, vertex)) return Zcad::eUnknownHandle;
    id = ZcDbInternals::vertexIdOf(poly, vertex);
    return Zcad::eOk;
}

ZcDbHandle ZcDbDatabase::handseed() const { return ZcDbHandle(impl_->handseed); }

void ZcDbDatabase::setHandseed(const ZcDbHandle& next)
{
    // A null handle or one at or above the limit is ignored without notice, since there is no
    // status to return; the old seed stays and fileNext is not touched.
    if (next.isNull() || next.value() >= kHandleLimit) return;
    impl_->handseed = next.value();
    // While a file is read, the next object takes this handle (or the
    // next free one).
    if (impl_->reading) impl_->fileNext = true;
}

namespace {

// A current setting must name a live record of the drawing's own table.
template <class Record>
Zcad::ErrorStatus checkRecord(ZcDbDatabase* db, ZcDbObjectId id)
{
    // The order decides which error is reported: a null id is named as such before its database is
    // compared, and the record is looked at only once it is known to be from this drawing. A
    // layer's id given to setCeltype ends in eNotThatKindOfClass.
    if (id.isNull()) return Zcad::eNullObjectId;
    if (id.database() != db) return Zcad::eWrongDatabase;
    auto* record = ZcDbInternals::objectOf<Record>(id);
    if (record == nullptr) return Zcad::eNotThatKindOfClass;
    return record->isErased() ? Zcad::eWasErased : Zcad::eOk;
}

} // namespace

ZcDbObjectId ZcDbDatabase::clayer() const { return impl_->clayer; }
Zcad::ErrorStatus ZcDbDatabase::setClayer(ZcDbObjectId id)
{
    Zcad::ErrorStatus es = checkRecord<ZcDbLayerTableRecord>(this, id);
    if (es == Zcad::eOk) impl_->clayer = id;
    return es;
}
ZcCmColor ZcDbDatabase::cecolor() const { return impl_->cecolor; }
Zcad::ErrorStatus ZcDbDatabase::setCecolor(const ZcCmColor& color)
{
    // Any color is taken, so this cannot fail; the status keeps it in line with the other setters.
    impl_->cecolor = color;
    return Zcad::eOk;
}
ZcDbObjectId ZcDbDatabase::celtype() const { return impl_->celtype; }
Zcad::ErrorStatus ZcDbDatabase::setCeltype(ZcDbObjectId id)
{
    Zcad::ErrorStatus es = checkRecord<ZcDbLinetypeTableRecord>(this, id);
    if (es == Zcad::eOk) impl_->celtype = id;
    return es;
}
double ZcDbDatabase::celtscale() const { return impl_->celtscale; }
Zcad::ErrorStatus ZcDbDatabase::setCeltscale(double scale)
{
    // Written as a negation so that a NaN is refused together with zero and negative values.
    if (!(scale > 0.0)) return Zcad::eInvalidInput;
    impl_->celtscale = scale;
    return Zcad::eOk;
}
double ZcDbDatabase::ltscale() const { return impl_->ltscale; }
Zcad::ErrorStatus ZcDbDatabase::setLtscale(double scale)
{
    // Infinity passes the first test, so it needs one of its own.
    if (!(scale > 0.0) || !std::isfinite(scale)) return Zcad::eInvalidInput;
    impl_->ltscale = scale;
    return Zcad::eOk;
}
ZcDbObjectId ZcDbDatabase::textstyle() const { return impl_->textstyle; }
Zcad::ErrorStatus ZcDbDatabase::setTextstyle(ZcDbObjectId id)
{
    Zcad::ErrorStatus es = checkRecord<ZcDbTextStyleTableRecord>(this, id);
    if (es == Zcad::eOk) impl_->textstyle = id;
    return es;
}
double ZcDbDatabase::textsize() const { return impl_->textsize; }
Zcad::ErrorStatus ZcDbDatabase::setTextsize(double size)
{
    if (!(size > 0.0)) return Zcad::eInvalidInput;
    impl_->textsize = size;
    return Zcad::eOk;
}
double ZcDbDatabase::dimasz() const { return impl_->dimasz; }
Zcad::ErrorStatus ZcDbDatabase::setDimasz(double size)
{
    // Zero is allowed here and for dimscale, unlike for textsize; negative values and NaN are
    // refused.
    if (!(size >= 0.0)) return Zcad::eInvalidInput;
    impl_->dimasz = size;
    return Zcad::eOk;
}
double ZcDbDatabase::dimscale() const { return impl_->dimscale; }
Zcad::ErrorStatus ZcDbDatabase::setDimscale(double scale)
{
    if (!(scale >= 0.0)) return Zcad::eInvalidInput;
    impl_->dimscale = scale;
    return Zcad::eOk;
}
