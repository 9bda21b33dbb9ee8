#pragma once

#include "dbentity.h"

class ZcDbBlockTableRecord;

// Any entity of the drawing, held by pointer and opened by its id for the
// time of one operation. The wrapper never owns the entity: destroying it
// only forgets the pointer. Operations return host statuses (0 success);
// 16 means no entity is held, except where 20 is stated.
class UI_Entity {
public:
    UI_Entity() = default;
    // Taken unchanged, open or not.
    explicit UI_Entity(ZcDbEntity* entity) : entity(entity) {}
    // Opened for read to obtain the pointer and closed again at once; a
    // failed open leaves the wrapper empty.
    explicit UI_Entity(ZcDbObjectId id);
    UI_Entity(const UI_Entity& other) = default;
    UI_Entity& operator=(const UI_Entity& other) = default;
    virtual ~UI_Entity();

    // Grey of the same brightness: (r + g + b) / 3 on every channel, as a
    // true colour. 20 without an entity.
    virtual int makeGrey();
    // The block (model space or a definition) that holds the entity.
    virtual bool findOwnerBlock(ZcDbObjectId& out);
    // That block as a closed pointer, or none.
    virtual void ownerBlock(ZcDbBlockTableRecord*& out);
    // Opens the entity again by its id; mode 0 read, 1 write.
    virtual int open(int mode);
    virtual int close();
    // Opens for write when the entity is not, transforms, and closes what
    // it opened.
    virtual int transformBy(const ZcGeMatrix3d& matrix);

    // Colour index, layer, linetype, linetype scale and visibility of the
    // entity id; the status of closing the source.
    int copyPropertiesFrom(ZcDbObjectId id);
    // Erases the entity; an entity already open for write is left open.
    int erase();
    ZcDbObjectId objectId() const;

    ZcDbEntity* entity = nullptr;
};
