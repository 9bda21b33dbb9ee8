/*
 * Implements what database objects share: identity, open state, erasure and extended data. An
 * object with a null id belongs to no database and counts as open for both reading and writing;
 * once it has an id, it is open either for one writer or for a number of readers. zcdbOpenObject
 * resolves an id and opens the object, upgradeOpen can turn a sole reader into the writer, and
 * close gives back one opening.
 */
#include "ZcDbInternals.h"
#include "ZcDbXData.h"
#include "dbapserv.h"

#include <stdexcept>
#include <string>

ZCRX_DEFINE_MEMBERS(ZcDbObject, ZcRxObject, "")

ZcDbObject::ZcDbObject() = default;

ZcDbObject::~ZcDbObject() = default;

// The extended data is copied in depth, so the two objects can change theirs separately. Id,
// handle, database and open state are not taken over from the source.
ZcDbObject::ZcDbObject(const ZcDbObject& other)
    : ZcRxObject(other), xdata_(other.xdata_ ? std::make_unique<ZcDbXData>(*other.xdata_) : nullptr)
{
}

ZcDbHandle ZcDbObject::handle() const { return ZcDbHandle(handle_); }

ZcDbDatabase* ZcDbObject::database() const { return database_; }

Zcad::ErrorStatus ZcDbObject::close()
{
    if (id_.isNull()) return Zcad::eNotInDatabase;
    if (writer_) {
        writer_ = false;
        return Zcad::eOk;
    }
    if (readers_ == 0) return Zcad::eInvalidOpenState;
    --readers_;
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbObject::upgradeOpen()
{
    if (id_.isNull() || writer_) return Zcad::eOk;
    if (readers_ == 0) return Zcad::eNotOpenForRead;
    // The one reader must be the caller itself, whose read opening is exchanged for the write
    // opening; one close then ends it.
    if (readers_ > 1) return Zcad::eHadMultipleReaders;
    ZcDbInternals::noteWrite(this);
    readers_ = 0;
    writer_ = true;
    ++ZcDbInternals::changes;
    return Zcad::eOk;
}

bool ZcDbObject::isReadEnabled() const { return id_.isNull() || writer_ || readers_ > 0; }

bool ZcDbObject::isWriteEnabled() const { return id_.isNull() || writer_; }

Zcad::ErrorStatus ZcDbObject::erase(bool erasing)
{
    if (id_.isNull()) return Zcad::eNotInDatabase;
    if (!writer_) return Zcad::eNotOpenForWrite;
    if (erasing == erased_) return erasing ? Zcad::eWasErased : Zcad::eWasNotErased;
    erased_ = erasing;
    ZcDbInternals::noteErased(this);
    return Zcad::eOk;
}

resbuf* ZcDbObject::xData(const ZTCHAR* regappName) const
{
    return xdata_ ? xdata_->toList(regappName) : nullptr;
}

Zcad::ErrorStatus ZcDbObject::setXData(const resbuf* xdata)
{
    if (!isWriteEnabled()) return Zcad::eNotOpenForWrite;
    ZcDbDatabase* db = database_ != nullptr ? database_ : zcdbHostApplicationServices()->workingDatabase();
    std::vector<ZcDbXData::App> apps;
    // Parsed into a local list first, so data that fails to parse leaves the existing data
    // untouched.
    Zcad::ErrorStatus es = ZcDbXData::parse(xdata, db, apps);
    if (es != Zcad::eOk) return es;
    if (!xdata_) xdata_ = std::make_unique<ZcDbXData>();
    xdata_->replace(apps);
    return Zcad::eOk;
}

Zcad::ErrorStatus zcdbOpenObject(ZcDbObject*& obj, ZcDbObjectId id, ZcDb::OpenMode mode, bool openErased)
{
    obj = nullptr;
    if (id.isNull()) return Zcad::eNullObjectId;
    ZcDbObject* object = ZcDbInternals::objectOf(id);
    if (object == nullptr) return Zcad::eWrongDatabase;
    if (object->isErased() && !openErased) return Zcad::eWasErased;
    Zcad::ErrorStatus es = ZcDbInternals::open(object, mode);
    if (es == Zcad::eOk) obj = object;
    return es;
}

// A class that can be cloned has to override this; the base has no way to build the derived
// object.
ZcDbObject* ZcDbObject::clone() const
{
    throw std::logic_error(std::string("clone() is not defined for ") + isA()->name());
}
