#pragma once

#include "UI_Point.h"

#include "dbextents.h"
#include "dbidar.h"
#include "gept3dar.h"

class ZcDbEntity;

// Boxes are the host's extents values: a least and a greatest corner, in
// world coordinates for drawing entities. A new box is empty.

ZcDbExtents boxOfPoints(const ZcGePoint3dArray& list);
// The entity's geometric box. An entity that is not open is opened for read
// for the time of the call; one that cannot be opened gives an empty box.
ZcDbExtents boxOfEntity(ZcDbEntity* entity);
// Adds the boxes of the listed entities to box, skipping those that cannot
// be opened; 374 for an empty list (box unchanged), else 0.
int boxOfIds(const ZcDbObjectIdArray& ids, ZcDbExtents& box);

double boxHeight(const ZcDbExtents& box);
double boxWidth(const ZcDbExtents& box);
// Moves the least corner down by v and the greatest up by v.
void enlargeBox(ZcDbExtents& box, const UI_Point& v);
UI_Point leastCorner(const ZcDbExtents& box);
UI_Point greatestCorner(const ZcDbExtents& box);

// Appends p - origin for every point p of list to out, in order.
void subtractFromAll(const ZcGePoint3dArray& list, const UI_Point& origin, ZcGePoint3dArray& out);
