#pragma once

#include <afx.h>
#include <afxcoll.h>

#include "UI_Curve.h"
#include "UI_Kolekcja.h"
#include "UI_Point.h"

#include "dbextents.h"
#include "dbpl.h"

// One run of the command Powierzchnia: the areas between a graph line and
// the X axis of the current user coordinate system, between two boundary
// points picked on the line. The picked curve is never changed: the command
// works on a lightweight polyline copy of it, cuts that at the boundary
// points, closes each part between two crossings of the axis, hatches it
// and labels it with its area, and writes the signed total below all parts.
class Powierzchnia_calc : public UI_Curve {
public:
    Powierzchnia_calc() = default;
    virtual ~Powierzchnia_calc();
    Powierzchnia_calc(const Powierzchnia_calc&) = delete;
    Powierzchnia_calc& operator=(const Powierzchnia_calc&) = delete;

    // "Select graph line:"; false when nothing is picked ("Error selecting
    // the entity!"), when the object cannot be opened, or when it is not a
    // line, arc, circle, lightweight polyline or 3D polyline (a remark then
    // names its kind).
    bool selectLine();
    // "Pick first point:" and "Pick second point:"; false at the first
    // pick that is not answered with a point.
    bool pickBoundaryPoints();
    // The working copy, the spare copy, the cuts, the drop to the axis and
    // the division into closed outlines. False, with nothing created and a
    // remark saying why, when the two boundary points fall on one point of
    // the line.
    bool buildOutlines();
    void hatchOutlines(LPCTSTR pattern);
    // The part labels in one row below the lowest part and the total below
    // them; 0, or the first host error met. When no part encloses an area,
    // or a part's area is beyond the range of numbers, there is nothing to
    // report but a remark, and everything the run made (copies, outlines,
    // hatches, labels) is erased again.
    int writeAreas();

    UI_Point firstPoint;
    UI_Point secondPoint;
    UI_Kolekcja outlines;
    UI_Kolekcja hatches;
    UI_Kolekcja labels;
    ZcDbExtents totalExtents;
    double totalArea = 0.0;
    // Lines for the command line, each without its leading line break.
    CStringArray remarks;

private:
    // Erases every entity the run made: the working copy and its parts, the
    // spare copy, the outlines, the hatches and the labels.
    void eraseMade();

    // The curve as a new lightweight polyline in the world XY plane, not yet
    // in the drawing; none for a kind that has no copy.
    ZcDbPolyline* workingCopy() const;
    // The axis: the origin and the point (1,0,0) of the user coordinate
    // system, in world coordinates.
    void axis(UI_Point& origin, UI_Point& unit) const;
    ZcDbObjectId cutAtBoundaries(ZcDbObjectId working, const UI_Point& c1, const UI_Point& c2);
    void dropToAxis(ZcDbObjectId line, const UI_Point& origin, const UI_Point& unit);
    void divideAtCrossings(ZcDbObjectId line, const UI_Point& origin, const UI_Point& unit);

    // The working copy, its parts outside the boundary points and the spare
    // copy; the outlines and hatches have their own collections.
    UI_Kolekcja copies;
};
