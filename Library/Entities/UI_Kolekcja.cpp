/*
 * Keeps a list of object ids and applies one operation to the whole list, such as recolouring,
 * moving, attaching extended data, hatching or measuring. The walks come from newIterator(), with
 * mode 0 where objects are only read and mode 1 where they are changed, and usually cast the
 * result of next() and pass over null or unsuitable types. findPolylineWithEnds() and hatchAll()
 * go through the ids by index instead. add() refuses an id that is already listed, and
 * addCollection() and hatchAll() rely on that when they fill a collection.
 */
#include "UI_Kolekcja.h"

#include "UI_Entity.h"
#include "UI_GreyBlocks.h"
#include "UI_Kolekcja_Iterator.h"
#include "UI_ModelSpace.h"

#include "dbblkref.h"
#include "dbents.h"

#include <memory>

namespace {

// The collection's own statuses: an id listed already, an id not listed.
constexpr int kDuplicateId = 260;
constexpr int kIdNotListed = Zcad::eCreateFailed; // 93

// Ends of a curve closer than this are the same point.
constexpr double kEndTolerance = 0.0001;

} // namespace

// Takes the ids as given, without the duplicate check of add(), so the caller's array should not
// repeat an id.
UI_Kolekcja::UI_Kolekcja(const ZcDbObjectIdArray& idArray)
{
    for (int i = 0; i < idArray.length(); ++i) ids.append(idArray[i]);
}

UI_Kolekcja::~UI_Kolekcja() = default;

int UI_Kolekcja::add(ZcDbObjectId id)
{
    if (ids.contains(id)) return kDuplicateId;
    ids.append(id);
    return Zcad::eOk;
}

int UI_Kolekcja::addCollection(const UI_Kolekcja& other)
{
    // A collection added to itself would grow while it is read; it adds
    // nothing anyway.
    if (&other == this) return Zcad::eOk;
    // The duplicate status of add() is ignored on purpose of a union: ids 1, 2 joined with 2, 3
    // give 1, 2, 3 and still success.
    for (int i = 0; i < other.count(); ++i) add(other.idAt(i));
    return Zcad::eOk;
}

int UI_Kolekcja::remove(ZcDbObjectId id) { return ids.removeFirst(id) ? Zcad::eOk : kIdNotListed; }

ZcDbObjectIdArray UI_Kolekcja::idArray() const
{
    ZcDbObjectIdArray out;
    ids.copyTo(out);
    return out;
}

// The iterator is allocated here and owned by the caller, which is why the methods below hold it
// in a unique_ptr. It is given a pointer to this collection, so it must not be used after the
// collection is gone.
UI_Kolekcja_Iterator* UI_Kolekcja::newIterator(int mode) { return new UI_Kolekcja_Iterator(this, mode); }

bool UI_Kolekcja::keepEntities()
{
    // Ids are removed after the walk: removing the current id during it
    // would shift the next one under the iterator's position and skip it.
    ZcDbObjectIdArray others;
    std::unique_ptr<UI_Kolekcja_Iterator> it(newIterator(0));
    while (!it->isDone()) {
        ZcDbObject* object = it->next();
        // A null object is not recorded, so an id whose object could not be obtained stays in the
        // list.
        if (object != nullptr && ZcDbEntity::cast(object) == nullptr) others.append(object->objectId());
    }
    for (int i = 0; i < others.length(); ++i) ids.removeFirst(others[i]);
    return true;
}

int UI_Kolekcja::greyAll(LPCTSTR)
{
    int status = Zcad::eOk;
    // Mode 1 is needed because greyBlockReference() expects the reference to be open for write
    // already.
    std::unique_ptr<UI_Kolekcja_Iterator> it(newIterator(1));
    while (!it->isDone()) {
        ZcDbEntity* entity = ZcDbEntity::cast(it->next());
        if (entity == nullptr) continue;
        if (ZcDbBlockReference* reference = ZcDbBlockReference::cast(entity)) {
            status = greyBlockReference(reference);
        } else {
            UI_Entity grey(entity);
            status = grey.makeGrey();
        }
    }
    // Each entity overwrites the status, so this is the result of the last one handled; an empty
    // list gives success.
    return status;
}

void UI_Kolekcja::setColorAll(const ZcCmColor& color)
{
    std::unique_ptr<UI_Kolekcja_Iterator> it(newIterator(1));
    while (!it->isDone()) {
        if (ZcDbEntity* entity = ZcDbEntity::cast(it->next())) entity->setColor(color, true);
    }
}

void UI_Kolekcja::collectPointPositions(ZcGePoint3dArray& points)
{
    std::unique_ptr<UI_Kolekcja_Iterator> it(newIterator(0));
    while (!it->isDone()) {
        if (ZcDbPoint* point = ZcDbPoint::cast(it->next())) points.append(point->position());
    }
}

// Accepts any kind of curve, not just polylines, in either direction, and returns the first match
// in list order. The null id means that none fits.
ZcDbObjectId UI_Kolekcja::findPolylineWithEnds(const UI_Point& a, const UI_Point& b)
{
    ZcGePoint3d first = a.asHostPoint();
    ZcGePoint3d second = b.asHostPoint();
    for (int i = 0; i < count(); ++i) {
        ZcDbCurve* curve = nullptr;
        // Objects that are not curves (the labels listed beside a series
        // line) are passed over: stopping at one would hide a line listed
        // after it.
        if (zcdbOpenObject(curve, idAt(i), ZcDb::kForRead) != Zcad::eOk) continue;
        ZcGePoint3d start, end;
        bool ends = curve->getStartPoint(start) == Zcad::eOk && curve->getEndPoint(end) == Zcad::eOk;
        // The id and both ends are read before closing, so the tests below can leave the loop at
        // any point without a curve left open.
        ZcDbObjectId id = curve->objectId();
        curve->close();
        if (!ends) continue;
        // Both ends must match within the tolerance: an end 0.00005 away from its point counts as
        // equal, one 0.0002 away does not.
        bool forward = start.distanceTo(first) < kEndTolerance && end.distanceTo(second) < kEndTolerance;
        bool backward = start.distanceTo(second) < kEndTolerance && end.distanceTo(first) < kEndTolerance;
        if (forward || backward) return id;
    }
    return ZcDbObjectId::kNull;
}

int UI_Kolekcja::extents(ZcDbExtents& box)
{
    std::unique_ptr<UI_Kolekcja_Iterator> it(newIterator(0));
    while (!it->isDone()) {
        ZcDbEntity* entity = ZcDbEntity::cast(it->next());
        if (entity == nullptr) continue;
        ZcDbExtents one;
        // The box is extended, not reset, so whatever the caller has already put in it is
        // included. Entities that cannot give extents are skipped, and an empty list leaves the
        // box as it came.
        if (entity->getGeomExtents(one) == Zcad::eOk) box.addExt(one);
    }
    return Zcad::eOk;
}

void UI_Kolekcja::transformAll(const ZcGeMatrix3d& matrix)
{
    std::unique_ptr<UI_Kolekcja_Iterator> it(newIterator(1));
    while (!it->isDone()) {
        if (ZcDbEntity* entity = ZcDbEntity::cast(it->next())) entity->transformBy(matrix);
    }
}

void UI_Kolekcja::moveBy(const UI_Point& vector) { transformAll(ZcGeMatrix3d::translation(vector.asHostVector())); }

// The shift is target minus origin: from (2, 3) to (5, 7) moves everything by (3, 4).
void UI_Kolekcja::moveFromTo(const UI_Point& from, const UI_Point& to) { moveBy(to - from); }

int UI_Kolekcja::setXDataAll(const resbuf* xdata)
{
    int status = Zcad::eOk;
    std::unique_ptr<UI_Kolekcja_Iterator> it(newIterator(1));
    while (!it->isDone()) {
        ZcDbObject* object = it->next();
        // When no object comes back, the iterator's own status stands in for it. As in greyAll(),
        // the value returned belongs to the last id.
        status = object != nullptr ? static_cast<int>(object->setXData(xdata)) : it->status;
    }
    return status;
}

int UI_Kolekcja::hatchAll(LPCTSTR pattern, UI_Kolekcja& hatches)
{
    for (int i = 0; i < count(); ++i) {
        // Each id becomes the outline of a hatch of its own; outlines are not combined into one
        // hatch with several loops.
        ZcDbObjectIdArray loop;
        loop.append(idAt(i));
        ZcDbHatch* hatch = new ZcDbHatch();
        hatch->setDatabaseDefaults();
        // A hatch without its boundary would be an empty entity in the
        // drawing: an outline that does not close gets none.
        if (hatch->appendLoop(ZcDbHatch::kExternal, loop) != Zcad::eOk) {
            delete hatch;
            continue;
        }
        hatch->setPattern(ZcDbHatch::kPreDefined, pattern);
        hatch->setAssociative(true);
        hatch->evaluateHatch();
        // Until the append succeeds the hatch belongs to this function and must be deleted;
        // afterwards it belongs to the drawing and may only be closed.
        if (!appendToSpace(hatch)) {
            delete hatch;
            continue;
        }
        // The hatch has an object id only once it is in the drawing, so the id is read after the
        // append.
        ZcDbObjectId id = hatch->objectId();
        hatch->close();
        hatches.add(id);
    }
    return Zcad::eOk;
}

void UI_Kolekcja::moveLabelsOntoLine(const UI_Point& a, const UI_Point& b)
{
    std::unique_ptr<UI_Kolekcja_Iterator> it(newIterator(1));
    while (!it->isDone()) {
        ZcDbMText* text = ZcDbMText::cast(it->next());
        // Only multi-line texts are moved. Other listed entities, the line itself included, stay
        // where they are, and a text keeps its rotation and attachment.
        if (text == nullptr) continue;
        UI_Point location(text->location());
        text->setLocation(location.perpendicularFoot(a, b).asHostPoint());
    }
}
