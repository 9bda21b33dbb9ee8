#pragma once

#include "db3dpoly.h"
#include "gept3dar.h"

class Punkty;

// One 3D polyline of straight segments through a list of points, in model
// space. Statuses: 0, 93 when the polyline cannot be made, 137 when it
// cannot be appended.
class UI_Poly3d {
public:
    UI_Poly3d() = default;
    virtual ~UI_Poly3d();
    UI_Poly3d(const UI_Poly3d&) = delete;
    UI_Poly3d& operator=(const UI_Poly3d&) = delete;

    int create(const ZcGePoint3dArray& points);
    // The coordinates of each point of a series, labels left out.
    int createFrom(const Punkty& punkty);
    ZcDbObjectId objectId() const;

    ZcDb3dPolyline* entity = nullptr;
};
