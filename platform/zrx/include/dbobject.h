#pragma once

// Objects of the drawing database. A database object is reached by its id
// and opened for read (any number of readers) or for write (one writer, and
// no reader at the same time); it is closed when the work is done. Opening
// against that rule returns the host's status and hands out nothing. A new
// object that has not been appended to a drawing yet belongs to its creator
// and counts as open for write.

#include "dbid.h"
#include "rxobject.h"
#include "zadsdef.h"
#include "zcadstrc.h"
#include "zcdb.h"

#include <cstdint>
#include <memory>

class ZcDbXData;

class ZcDbObject : public ZcRxObject {
public:
    ZCRX_DECLARE_MEMBERS(ZcDbObject)

    ZcDbObject();
    ~ZcDbObject() override;

    ZcDbObjectId objectId() const { return id_; }
    ZcDbObjectId ownerId() const { return ownerId_; }
    ZcDbHandle handle() const;
    ZcDbDatabase* database() const;

    // Ends one read or the write. An object that is not open gives
    // eInvalidOpenState; an object that was never appended gives
    // eNotInDatabase and stays with its creator.
    Zcad::ErrorStatus close();
    // From the only reader to the writer; eHadMultipleReaders otherwise.
    Zcad::ErrorStatus upgradeOpen();
    bool isReadEnabled() const;
    bool isWriteEnabled() const;
    bool isErased() const { return erased_; }
    bool isNewObject() const { return id_.isNull(); }

    // Erases (true) or un-erases (false) the object; it must be open for
    // write. Erased objects stay in the drawing, skipped by iterators and
    // opened only on request.
    Zcad::ErrorStatus erase(bool erasing = true);

    // A copy of the object that belongs to no drawing (the caller's, open
    // for write), with the same properties and extended data. Every kind
    // of entity gives its own; asking a kind that has none (a table, the
    // draw-order table) throws std::logic_error naming the class, so that
    // a missing copy is never a silent null.
    virtual ZcDbObject* clone() const;

    // Extended data of one registered application (or of all with none),
    // as a new result-buffer list that the caller frees with zcutRelRb;
    // none when there is no such data.
    resbuf* xData(const ZTCHAR* regappName = nullptr) const;
    // Replaces the data of every application named in the list: a group
    // 1001 names an application, the groups 1000..1071 after it are its
    // data; an application with no data after its name loses its data. A
    // list that does not start with 1001, names an application that is not
    // registered in the drawing, or holds another group code is refused
    // (eInvalidResBuf, eRegappIdNotFound) and the object keeps its data.
    Zcad::ErrorStatus setXData(const resbuf* xdata);

    // The entity-data groups of the object's own kind (points, sizes,
    // texts) for zcdbEntGet, as a new list; the common groups come from
    // zcdbEntGet itself.
    virtual resbuf* entGetGroups() const { return nullptr; }

protected:
    ZcDbObject(const ZcDbObject& other);
    ZcDbObject& operator=(const ZcDbObject&) = delete;
    // A change is allowed only while the object is open for write; setters
    // call this first and give its status back.
    Zcad::ErrorStatus checkWrite() const { return isWriteEnabled() ? Zcad::eOk : Zcad::eNotOpenForWrite; }

private:
    friend class ZcDbInternals;

    ZcDbDatabase* database_ = nullptr;
    ZcDbObjectId id_;
    ZcDbObjectId ownerId_;
    std::uint64_t handle_ = 0;
    std::uint16_t readers_ = 0;
    bool writer_ = false;
    bool erased_ = false;
    std::uint32_t openCheck_ = 0; // the database's open check it was last listed for
    std::uint32_t writes_ = 0;    // how often it was opened for write (what it derived may be kept meanwhile)
    std::unique_ptr<ZcDbXData> xdata_;
};

// Opens the object with this id. Statuses: eNullObjectId, eWrongDatabase
// (an id of a drawing that no longer exists), eWasErased (unless
// openErased), eWasOpenForWrite, eWasOpenForRead (a write while readers
// hold it), eAtMaxReaders, eNotThatKindOfClass (the typed form, when the
// object is of another class; it is not left open).
Zcad::ErrorStatus zcdbOpenObject(ZcDbObject*& obj, ZcDbObjectId id, ZcDb::OpenMode mode, bool openErased = false);

template <class T>
Zcad::ErrorStatus zcdbOpenObject(T*& obj, ZcDbObjectId id, ZcDb::OpenMode mode, bool openErased = false)
{
    obj = nullptr;
    ZcDbObject* any = nullptr;
    Zcad::ErrorStatus es = zcdbOpenObject(any, id, mode, openErased);
    if (es != Zcad::eOk) return es;
    obj = T::cast(any);
    if (obj == nullptr) {
        any->close();
        return Zcad::eNotThatKindOfClass;
    }
    return Zcad::eOk;
}
