/*
 * Translates between object ids and the number pairs of the zds interface, and builds on that to
 * list an object's data and to register applications. zcdbEntGet() turns a name into an id, then
 * chains common groups, entity groups and the object's own groups into one list that the caller
 * owns.
 */
#include "ZcDbInternals.h"
#include "dbapserv.h"
#include "dbregapptable.h"
#include "zcdbads.h"
#include "zcutmem.h"

#include <cstring>

Zcad::ErrorStatus zcdbGetZdsName(zds_name& name, ZcDbObjectId id)
{
    name[0] = name[1] = 0;
    if (id.isNull()) return Zcad::eNullObjectId;
    if (!id.isValid()) return Zcad::eWrongDatabase;
    // A name holds the drawing's number and the object's position plus one,
    // so that no name of an object is all zeros.
    name[0] = ZcDbInternals::databaseNumber(id);
    name[1] = static_cast<std::int64_t>(ZcDbInternals::position(id)) + 1;
    return Zcad::eOk;
}

Zcad::ErrorStatus zcdbGetObjectId(ZcDbObjectId& id, const zds_name name)
{
    id = ZcDbObjectId::kNull;
    // The second number may reach 0x100000000 because it is one more than the position: less one,
    // it still fits 32 bits. Both limits must hold before the casts below, which would otherwise
    // cut off high bits.
    if (name == nullptr || name[0] <= 0 || name[0] > 0xFFFFFFFFLL || name[1] <= 0 || name[1] > 0x100000000LL)
        return Zcad::eInvalidInput;
    ZcDbObjectId candidate =
        ZcDbInternals::makeId(static_cast<std::uint32_t>(name[0]), static_cast<std::uint32_t>(name[1] - 1));
    // Numbers within range can still name no object, so the id is handed out after this test.
    if (!candidate.isValid()) return Zcad::eInvalidInput;
    id = candidate;
    return Zcad::eOk;
}

namespace {

class ListBuilder {
public:
    resbuf* head = nullptr;
    resbuf* tail = nullptr;
    resbuf* add(int type)
    {
        resbuf* rb = zcutNewRb(type);
        if (tail != nullptr) tail->rbnext = rb; else head = rb;
        tail = rb;
        return rb;
    }
    void text(int type, const char* value) { add(type)->resval.rstring = zcutNewString(value); }
    void name(int type, ZcDbObjectId id)
    {
        resbuf* rb = add(type);
        zds_name n;
        // The result is not needed: for a null id, such as a missing owner, the name stays at
        // zeros and the group is still written.
        zcdbGetZdsName(n, id);
        rb->resval.rlname[0] = n[0];
        rb->resval.rlname[1] = n[1];
    }
    void append(resbuf* list)
    {
        if (list == nullptr) return;
        if (tail != nullptr) tail->rbnext = list; else head = list;
        // The appended chain can have many nodes, so tail has to move to its last one before
        // anything more is added.
        tail = list;
        while (tail->rbnext != nullptr) tail = tail->rbnext;
    }
};

} // namespace

resbuf* zcdbEntGet(const zds_name name)
{
    ZcDbObjectId id;
    if (zcdbGetObjectId(id, name) != Zcad::eOk) return nullptr;
    ZcDbObject* object = ZcDbInternals::objectOf(id);
    ListBuilder list;
    list.name(-1, id);
    const char* type = object->isA()->dxfName();
    list.text(0, *type != '\0' ? type : object->isA()->name());
    list.name(330, object->ownerId());
    // Sixteen hexadecimal digits of a 64-bit handle and the terminator.
    char hex[17] = "";
    object->handle().getIntoAsciiBuffer(hex, sizeof hex);
    list.text(5, hex);
    if (auto* entity = ZcDbEntity::cast(object)) {
        // layer() and linetype() return copies, which are freed once text() has made its own.
        ZTCHAR* text = entity->layer();
        list.text(8, text);
        zcutDelString(text);
        // A linetype of ByLayer is left out, so a missing group 6 means ByLayer.
        if (entity->linetypeId() != id.database()->byLayerLinetype()) {
            text = entity->linetype();
            list.text(6, text);
            zcutDelString(text);
        }
        list.add(62)->resval.rint = static_cast<short>(entity->colorIndex());
        // Group 420 packs the colour as red, green, blue: 255, 128, 0 gives 16711680 + 32768 =
        // 16744448.
        ZcCmColor color = entity->color();
        if (color.isByColor())
            list.add(420)->resval.rlong = (color.red() << 16) | (color.green() << 8) | color.blue();
        list.add(48)->resval.rreal = entity->linetypeScale();
        list.add(60)->resval.rint = static_cast<short>(entity->visibility());
    }
    list.append(object->entGetGroups());
    return list.head;
}

int zcdbRegApp(const ZTCHAR* appName)
{
    if (appName == nullptr || *appName == '\0' || std::strlen(appName) > 255) return RTERROR;
    ZcDbDatabase* db = zcdbHostApplicationServices()->workingDatabase();
    ZcDbRegAppTable* table = nullptr;
    if (db->getRegAppTable(table, ZcDb::kForWrite) != Zcad::eOk) return RTERROR;
    // Stays an error for a name that is already registered as well as for a failed add.
    int result = RTERROR;
    if (!table->has(appName)) {
        auto* record = new ZcDbRegAppTableRecord;
        // The name must be set first, since add() checks it and files the record under it. After
        // success the database holds the record, so it is closed and not deleted.
        if (record->setName(appName) == Zcad::eOk && table->add(record) == Zcad::eOk) {
            record->close();
            result = RTNORM;
        } else {
            delete record;
        }
    }
    table->close();
    return result;
}
