#pragma once

#include <afx.h>

#include "UI_OrderedIds.h"
#include "UI_Point.h"

#include "dbcolor.h"
#include "dbextents.h"
#include "dbidar.h"
#include "gemat3d.h"
#include "gept3dar.h"
#include "zadsdef.h"

class UI_Kolekcja_Iterator;

// The library's list of drawing objects: object ids in insertion order,
// with operations on all listed objects at once. The collection never owns
// or keeps open its objects: every operation opens each one, works on it
// and closes it before the next, and silently skips objects that cannot be
// opened. Ids repeat only when they come in other than through add().
class UI_Kolekcja {
public:
    UI_Kolekcja() = default;
    explicit UI_Kolekcja(const ZcDbObjectIdArray& ids);
    UI_Kolekcja(const UI_Kolekcja& other) = default;
    UI_Kolekcja& operator=(const UI_Kolekcja& other) = default;
    virtual ~UI_Kolekcja();

    // Removes every id whose object is not an entity; true, the end of the
    // walk.
    virtual bool keepEntities();
    // Every entity grey of its own brightness; the status of the last one.
    virtual int greyAll(LPCTSTR unused = nullptr);
    virtual void setColorAll(const ZcCmColor& color);

    int count() const { return ids.count(); }
    ZcDbObjectId idAt(int i) const { return ids.at(i); }
    // 0, or 260 when id is listed already (nothing added).
    int add(ZcDbObjectId id);
    // add() for each id of other; duplicates are skipped silently.
    int addCollection(const UI_Kolekcja& other);
    // Removes the first occurrence; 0, or 93 when id is not listed.
    int remove(ZcDbObjectId id);
    void clear() { ids.clear(); }
    bool contains(ZcDbObjectId id) const { return ids.contains(id); }
    // The ids in order, as the host's array (for the draw-order table).
    ZcDbObjectIdArray idArray() const;
    // A walk over the objects, opened with mode (0 read, 1 write); the
    // caller deletes it.
    UI_Kolekcja_Iterator* newIterator(int mode);

    // The user selects objects of the entity type filter ("POINT"); their
    // ids are appended to the list. Always 0.
    int select(LPCTSTR filter, LPCTSTR prompt);
    // The position of every listed point entity, appended to points.
    void collectPointPositions(ZcGePoint3dArray& points);
    // The first listed curve running from a to b, or from b to a, both ends
    // closer than 0.0001; the null id when there is none.
    ZcDbObjectId findPolylineWithEnds(const UI_Point& a, const UI_Point& b);

    // Adds the box of every listed entity to box; 0.
    int extents(ZcDbExtents& box);
    void transformAll(const ZcGeMatrix3d& matrix);
    void moveBy(const UI_Point& vector);
    void moveFromTo(const UI_Point& from, const UI_Point& to);
    // Gives every listed object the extended data list; the status of the
    // last object.
    int setXDataAll(const resbuf* xdata);
    // One associative hatch of pattern per listed outline, its id added to
    // hatches; 0.
    int hatchAll(LPCTSTR pattern, UI_Kolekcja& hatches);
    // Moves every listed multi-line text to the foot of the perpendicular
    // from its location on the line through a and b.
    void moveLabelsOntoLine(const UI_Point& a, const UI_Point& b);

private:
    UI_OrderedIds ids;
};
