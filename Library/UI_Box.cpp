/*
 * Computes bounding boxes of points and entities, and measures, enlarges and takes corners from
 * them. The box functions build on the host's growing extents: each point or entity box widens
 * what is there, and an entity without extents adds nothing.
 */
#include "UI_Box.h"

#include "dbentity.h"

#include <cmath>

ZcDbExtents boxOfPoints(const ZcGePoint3dArray& list)
{
    ZcDbExtents box;
    for (int i = 0; i < list.length(); ++i) box.addPoint(list[i]);
    return box;
}

ZcDbExtents boxOfEntity(ZcDbEntity* entity)
{
    ZcDbExtents box;
    if (entity == nullptr) return box;
    ZcDbEntity* opened = nullptr;
    // An entity that is already readable is used as it stands; only one opened here is closed at
    // the end, so the caller's own open state is kept.
    if (!entity->isReadEnabled()) {
        if (zcdbOpenObject(opened, entity->objectId(), ZcDb::kForRead) != Zcad::eOk) return box;
        entity = opened;
    }
    ZcDbExtents extents;
    if (entity->getGeomExtents(extents) == Zcad::eOk) box.addExt(extents);
    if (opened != nullptr) opened->close();
    return box;
}

int boxOfIds(const ZcDbObjectIdArray& ids, ZcDbExtents& box)
{
    // box is never reset, so the result also covers whatever it held on entry.
    if (ids.isEmpty()) return Zcad::eNotInitializedYet;
    for (int i = 0; i < ids.length(); ++i) {
        ZcDbEntity* entity = nullptr;
        if (zcdbOpenObject(entity, ids[i], ZcDb::kForRead) != Zcad::eOk) continue;
        ZcDbExtents extents;
        if (entity->getGeomExtents(extents) == Zcad::eOk) box.addExt(extents);
        entity->close();
    }
    return Zcad::eOk;
}

double boxHeight(const ZcDbExtents& box) { return std::fabs(box.maxPoint().y - box.minPoint().y); }

double boxWidth(const ZcDbExtents& box) { return std::fabs(box.maxPoint().x - box.minPoint().x); }

// Each side moves by v, so the size grows by twice v: (0,0) to (10,5) with v = (1,2) becomes
// (-1,-2) to (11,7).
void enlargeBox(ZcDbExtents& box, const UI_Point& v)
{
    ZcGePoint3d least = box.minPoint() - v.asHostVector();
    ZcGePoint3d greatest = box.maxPoint() + v.asHostVector();
    box.set(least, greatest);
}

UI_Point leastCorner(const ZcDbExtents& box) { return UI_Point(box.minPoint()); }

UI_Point greatestCorner(const ZcDbExtents& box) { return UI_Point(box.maxPoint()); }

void subtractFromAll(const ZcGePoint3dArray& list, const UI_Point& origin, ZcGePoint3dArray& out)
{
    // out must be a different array from list, since the length is read anew on each pass and
    // would grow with every append.
    for (int i = 0; i < list.length(); ++i) out.append(list[i] - origin.asHostVector());
}
