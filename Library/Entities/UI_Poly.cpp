/*
 * Makes a lightweight polyline in the drawing and edits it through short open and close pairs.
 * Between calls entity points to a closed object and serves mainly to supply the object id; the
 * editing methods go through openForWrite(), which opens that id and refreshes the pointer, and
 * then close the object themselves. Because of this they can be called one after another, but not
 * while the polyline is still open elsewhere.
 */
#include "UI_Poly.h"

#include "UI_ModelSpace.h"

// An invalid id, a failed open or an object of another class leaves the polyline held before in
// place.
void UI_Poly::attach(ZcDbObjectId id)
{
    if (!id.isValid()) return;
    ZcDbObject* object = nullptr;
    if (zcdbOpenObject(object, id, ZcDb::kForRead) != Zcad::eOk) return;
    if (ZcDbPolyline* polyline = ZcDbPolyline::cast(object)) entity = polyline;
    object->close();
}

int UI_Poly::create(const ZcGePoint2dArray& points2d, ZcDbBlockTableRecord* owner)
{
    ZcDbPolyline* polyline = new ZcDbPolyline(static_cast<unsigned int>(points2d.length()));
    for (int i = 0; i < points2d.length(); ++i) {
        polyline->addVertexAt(static_cast<unsigned int>(i), points2d[i], 0.0, -1.0, -1.0);
    }
    // Until the append succeeds the polyline belongs to this function, so it is deleted on
    // failure; afterwards the drawing owns it and it may only be closed.
    if (!appendToSpace(polyline, owner)) {
        delete polyline;
        return Zcad::eCreateFailed;
    }
    polyline->close();
    entity = polyline;
    return Zcad::eOk;
}

// A lightweight polyline stores two coordinates per vertex, so the third coordinate of each point
// is lost.
int UI_Poly::createFrom3d(const ZcGePoint3dArray& points, ZcDbBlockTableRecord* owner)
{
    ZcGePoint2dArray points2d;
    for (int i = 0; i < points.length(); ++i) points2d.append(points[i].convert2d());
    return create(points2d, owner);
}

int UI_Poly::createRectangle(double a, double b, ZcDbBlockTableRecord* owner)
{
    ZcGePoint2dArray corners;
    corners.append(ZcGePoint2d(0.0, 0.0));
    corners.append(ZcGePoint2d(a, 0.0));
    corners.append(ZcGePoint2d(a, b));
    corners.append(ZcGePoint2d(0.0, b));
    int es = create(corners, owner);
    // Works only because create() has closed the polyline, as setClosed() opens it again. The
    // fourth side comes from the closed flag, not from a fifth vertex.
    if (es == Zcad::eOk) setClosed(true);
    return es;
}

// On success the caller must close entity; on failure entity is unchanged and nothing has been
// opened.
int UI_Poly::openForWrite()
{
    if (entity == nullptr) return Zcad::eNullEntityPointer;
    ZcDbPolyline* opened = nullptr;
    Zcad::ErrorStatus es = zcdbOpenObject(opened, entity->objectId(), ZcDb::kForWrite);
    if (es == Zcad::eOk) entity = opened;
    return es;
}

// Points are added behind what out already holds, so one array can gather several polylines.
void UI_Poly::vertices(ZcGePoint3dArray& out)
{
    if (entity == nullptr) return;
    ZcDbPolyline* polyline = nullptr;
    if (zcdbOpenObject(polyline, entity->objectId(), ZcDb::kForRead) != Zcad::eOk) return;
    for (unsigned int i = 0; i < polyline->numVerts(); ++i) {
        ZcGePoint3d point;
        if (polyline->getPointAt(i, point) == Zcad::eOk) out.append(point);
    }
    polyline->close();
}

void UI_Poly::setClosed(bool flag)
{
    if (openForWrite() != Zcad::eOk) return;
    entity->setClosed(flag);
    entity->close();
}

void UI_Poly::insertVertex(const ZcGePoint2d& point, int index)
{
    // index plays no part here: the point becomes vertex 0 of a new polyline in model space.
    if (entity == nullptr) {
        ZcGePoint2dArray first;
        first.append(point);
        create(first);
        return;
    }
    if (openForWrite() != Zcad::eOk) return;
    // Any negative index appends, not just -1: with 4 vertices it becomes 4, one past the last.
    unsigned int at = index < 0 ? entity->numVerts() : static_cast<unsigned int>(index);
    entity->addVertexAt(at, point, 0.0, -1.0, -1.0);
    entity->close();
}

void UI_Poly::setBulges(const ZcGeDoubleArray& values)
{
    if (openForWrite() != Zcad::eOk) return;
    // The shorter of the two lists sets the end: 3 values on 5 vertices change bulges 0 to 2 and
    // leave 3 and 4 alone.
    for (int i = 0; i < values.length() && static_cast<unsigned int>(i) < entity->numVerts(); ++i) {
        entity->setBulgeAt(static_cast<unsigned int>(i), values[i]);
    }
    entity->close();
}

int UI_Poly::setWidthsAt(int index, double start, double end)
{
    if (entity == nullptr) return Zcad::eNullEntityPointer;
    // The arguments are judged before the polyline is opened (its vertex
    // count is read from the held, closed object), so a bad index or width
    // is told as such even when the polyline can no longer be opened.
    if (index < 0 || static_cast<unsigned int>(index) >= entity->numVerts()) return Zcad::eInvalidIndex;
    if (start < 0.0 || end < 0.0) return Zcad::eInvalidInput;
    if (int es = openForWrite(); es != Zcad::eOk) return es;
    int result = entity->setWidthsAt(static_cast<unsigned int>(index), start, end);
    int closed = entity->close();
    // A failure to set the widths outranks the status of the close, which is reported only when
    // the widths were set.
    return result != Zcad::eOk ? result : closed;
}

int UI_Poly::setColorIndex(int index)
{
    if (int es = openForWrite(); es != Zcad::eOk) return es;
    int es = entity->setColorIndex(static_cast<std::uint16_t>(index), true);
    entity->close();
    return es;
}

// entity is not reset, so objectId() still gives the id of the erased polyline.
int UI_Poly::erase()
{
    if (int es = openForWrite(); es != Zcad::eOk) return es;
    int es = entity->erase(true);
    entity->close();
    return es;
}

ZcDbObjectId UI_Poly::objectId() const { return entity != nullptr ? entity->objectId() : ZcDbObjectId::kNull; }

ZcDbObjectId UI_Poly::copyToModelSpace()
{
    if (entity == nullptr) return ZcDbObjectId::kNull;
    ZcDbPolyline* source = nullptr;
    if (zcdbOpenObject(source, entity->objectId(), ZcDb::kForRead) != Zcad::eOk) return ZcDbObjectId::kNull;
    // The clone is not in any drawing yet and belongs to this function, so the source can be
    // closed at once and the copy must be deleted if the append fails.
    ZcDbPolyline* copy = ZcDbPolyline::cast(source->clone());
    source->close();
    if (copy == nullptr) return ZcDbObjectId::kNull;
    // Replaces the general properties the clone took over from its source, while its vertices
    // stay.
    copy->setDatabaseDefaults();
    if (!appendToSpace(copy)) {
        delete copy;
        return ZcDbObjectId::kNull;
    }
    ZcDbObjectId id = copy->objectId();
    copy->close();
    return id;
}
