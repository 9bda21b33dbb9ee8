/*
 * Carries out single operations on a drawing entity through a pointer that stays held after the
 * entity is closed. A closed pointer still yields the object id, and open() uses that id to get
 * access again. makeGrey(), transformBy() and erase() open the entity for write only when it is
 * not, and close only what they opened, so they work alone as well as inside a walk that holds the
 * entity open. ownerBlock() builds on findOwnerBlock(), which searches the entity's data list.
 */
#include "UI_Entity.h"

#include "dbblocktable.h"
#include "dblayertable.h"
#include "zcdbads.h"

namespace {

// The colour the user sees: a by-layer entity shows its layer's colour,
// which is what its grey must be made from (the colour object itself
// carries no components then).
ZcCmColor visibleColor(const ZcDbEntity* entity)
{
    ZcCmColor color = entity->color();
    if (!color.isByLayer()) return color;
    ZcDbLayerTableRecord* layer = nullptr;
    // If the layer cannot be opened, the by-layer colour itself is returned and the grey is
    // computed from that.
    if (zcdbOpenObject(layer, entity->layerId(), ZcDb::kForRead) != Zcad::eOk) return color;
    color = layer->color();
    layer->close();
    return color;
}

} // namespace

UI_Entity::UI_Entity(ZcDbObjectId id)
{
    ZcDbEntity* opened = nullptr;
    if (zcdbOpenObject(opened, id, ZcDb::kForRead) != Zcad::eOk) return;
    entity = opened;
    entity->close();
}

UI_Entity::~UI_Entity() { entity = nullptr; }

// Any mode other than 1 opens for read. The held pointer is replaced only on success, so a failed
// open keeps the entity known.
int UI_Entity::open(int mode)
{
    if (entity == nullptr) return Zcad::eNullObjectId;
    ZcDbEntity* opened = nullptr;
    Zcad::ErrorStatus es = zcdbOpenObject(opened, entity->objectId(), mode == 1 ? ZcDb::kForWrite : ZcDb::kForRead);
    if (es == Zcad::eOk) entity = opened;
    return es;
}

int UI_Entity::close()
{
    if (entity == nullptr) return Zcad::eNullObjectId;
    return entity->close();
}

int UI_Entity::makeGrey()
{
    if (entity == nullptr) return Zcad::eNullEntityPointer;
    // Remembers who opened the entity: one the caller already had open for write must still be
    // open when this returns.
    bool openedHere = false;
    if (!entity->isWriteEnabled()) {
        if (int es = open(1); es != Zcad::eOk) return es;
        openedHere = true;
    }
    ZcCmColor color = visibleColor(entity);
    // Integer division drops the remainder: (255, 128, 0) sums to 383 and gives 127. The sum is
    // formed as int, and three channels of at most 255 average to at most 255, so the casts below
    // lose nothing.
    int q = (color.red() + color.green() + color.blue()) / 3;
    ZcCmColor grey;
    grey.setRGB(static_cast<std::uint8_t>(q), static_cast<std::uint8_t>(q), static_cast<std::uint8_t>(q));
    int es = entity->setColor(grey, true);
    if (openedHere) {
        int closed = close();
        // The first failure wins: the status of closing is reported only when the colour was set.
        if (es == Zcad::eOk) es = closed;
    }
    return es;
}

int UI_Entity::transformBy(const ZcGeMatrix3d& matrix)
{
    if (entity == nullptr) return Zcad::eNullObjectId;
    bool openedHere = false;
    if (!entity->isWriteEnabled()) {
        if (int es = open(1); es != Zcad::eOk) return es;
        openedHere = true;
    }
    // The host's refusal of a transformation (a polyline turned out of its
    // plane, say) leaves the entity as it was; the drawing goes on either way.
    entity->transformBy(matrix);
    if (openedHere) close();
    return Zcad::eOk;
}

int UI_Entity::copyPropertiesFrom(ZcDbObjectId id)
{
    // The wrapper's destructor only forgets its pointer, so the source opened here has to be
    // closed explicitly by the last line.
    UI_Entity source;
    if (Zcad::ErrorStatus es = zcdbOpenObject(source.entity, id, ZcDb::kForRead); es != Zcad::eOk) return es;
    if (open(1) == Zcad::eOk) {
        const ZcDbEntity* from = source.entity;
        entity->setColorIndex(from->colorIndex(), true);
        entity->setLayer(from->layerId(), true, false);
        entity->setLinetype(from->linetypeId(), true);
        entity->setLinetypeScale(from->linetypeScale(), true);
        entity->setVisibility(from->visibility(), true);
        close();
    }
    return source.close();
}

int UI_Entity::erase()
{
    if (entity == nullptr) return Zcad::eNullObjectId;
    bool openedHere = false;
    int es = Zcad::eOk;
    if (!entity->isWriteEnabled()) {
        es = open(1);
        // Set only after a successful open, so that a failed one is not followed by a close.
        openedHere = es == Zcad::eOk;
    }
    if (es == Zcad::eOk) es = entity->erase(true);
    if (openedHere) close();
    return es;
}

ZcDbObjectId UI_Entity::objectId() const { return entity != nullptr ? entity->objectId() : ZcDbObjectId::kNull; }

bool UI_Entity::findOwnerBlock(ZcDbObjectId& out)
{
    if (entity == nullptr) return false;
    zds_name name;
    if (zcdbGetZdsName(name, entity->objectId()) != Zcad::eOk) return false;
    resbuf* data = zcdbEntGet(name);
    bool found = false;
    for (resbuf* item = data; item != nullptr && !found; item = item->rbnext) {
        // Group 330 holds the owner's id but also the ids of other objects that refer to the
        // entity, such as reactors. Each one is therefore opened and tested, and the first that is
        // a block table record is taken.
        if (item->restype != 330) continue;
        ZcDbObjectId ownerId;
        if (zcdbGetObjectId(ownerId, item->resval.rlname) != Zcad::eOk) continue;
        ZcDbObject* owner = nullptr;
        if (zcdbOpenObject(owner, ownerId, ZcDb::kForRead) != Zcad::eOk) continue;
        if (ZcDbBlockTableRecord::cast(owner) != nullptr) {
            out = ownerId;
            found = true;
        }
        owner->close();
    }
    // The list returned by zcdbEntGet belongs to the caller and is released whether or not an
    // owner was found.
    if (data != nullptr) zcutRelRb(data);
    return found;
}

void UI_Entity::ownerBlock(ZcDbBlockTableRecord*& out)
{
    // Cleared first, so the caller gets null on each early return.
    out = nullptr;
    ZcDbObjectId ownerId;
    if (!findOwnerBlock(ownerId)) return;
    ZcDbObject* owner = nullptr;
    if (zcdbOpenObject(owner, ownerId, ZcDb::kForRead) != Zcad::eOk) return;
    out = ZcDbBlockTableRecord::cast(owner);
    owner->close();
}
