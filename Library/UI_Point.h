#pragma once

#include <afx.h>

#include "geassign.h"

class ZcDbBlockTableRecord;
class ZcDbPoint;

// A 3D point value with the arithmetic the drawing code needs, coordinate
// masks (components 0 or 1, one flag per axis), conversion between world and
// current user coordinates and the point prompt. `text` travels with the
// point; no operation here reads it.
class UI_Point {
public:
    UI_Point() = default;
    UI_Point(double x, double y, double z) : x(x), y(y), z(z) {}
    UI_Point(const ZcGePoint3d& point) : x(point.x), y(point.y), z(point.z) {}
    UI_Point(const UI_Point& other) = default;
    UI_Point& operator=(const UI_Point& other) = default;

    void set(double newX, double newY, double newZ);

    UI_Point operator+(const UI_Point& other) const;
    UI_Point operator-(const UI_Point& other) const;
    UI_Point operator*(double k) const;
    UI_Point plus(double a, double b, double c) const;
    UI_Point minus(double a, double b, double c) const;

    // 1 in every coordinate below 0.00001, 0 in the others.
    UI_Point complementMask() const;
    // Whether, in some coordinate whose mask flag is set, this point lies
    // strictly below the limit.
    bool anyBelow(const UI_Point& limit, const UI_Point& mask) const;
    // Each coordinate goes down (or up) to a whole multiple of its step; a
    // step below 0.0001 leaves the coordinate as it is.
    UI_Point snapTo(const UI_Point& step, bool up) const;

    ZcGePoint2d to2d() const { return ZcGePoint2d(x, y); }
    ZcGePoint3d asHostPoint() const { return ZcGePoint3d(x, y, z); }
    ZcGeVector3d asHostVector() const { return ZcGeVector3d(x, y, z); }

    // World to current user coordinates and back. A failed transformation
    // is not reported: the result is then the origin.
    UI_Point toUcs() const;
    UI_Point toWorld() const;
    // Asks for a point ("\n" prompt ": "), with a rubber-band line from base
    // (world coordinates) when one is given. RTNORM with the point taken (in
    // world coordinates when toWorld is set); RTERROR for any other answer,
    // the point left as it was.
    int pickPoint(LPCTSTR prompt, const UI_Point* base = nullptr, bool toWorld = true);

    double distanceTo(const UI_Point& other) const;
    // The foot of the perpendicular from this point on the infinite line
    // through a and b; the point itself when it lies on the line.
    UI_Point perpendicularFoot(const UI_Point& a, const UI_Point& b) const;
    double distanceToLine(const UI_Point& a, const UI_Point& b) const;
    // Radians counter-clockwise from the X axis of the direction from this
    // point to other, both taken with z = 0.
    double directionAngle(const UI_Point& other) const;
    // "%.4f<separator>%.4f<separator>%.4f".
    CString toText(LPCTSTR separator) const;

    // A point entity here, appended to owner (model space when none) and
    // closed; none when the append fails.
    ZcDbPoint* addPointEntity(ZcDbBlockTableRecord* owner = nullptr) const;

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    CString text;
};

// The point at distance e from a towards b; a itself when e is 0.
UI_Point pointToward(const UI_Point& a, const UI_Point& b, double e);
