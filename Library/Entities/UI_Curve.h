#pragma once

#include <afx.h>

#include "dbcurve.h"
#include "gept3dar.h"

// One curve entity of the drawing (line, arc, circle, ellipse, polyline of
// any kind, spline), picked by the user or given, that answers length and
// sample-point questions. The wrapper opens the curve for each question and
// owns nothing.
class UI_Curve {
public:
    UI_Curve() = default;
    // Keeps entity when it is a curve.
    explicit UI_Curve(ZcDbEntity* entity);

    // The host's single-entity pick with prompt shown as it is. False with
    // "\nError selecting the entity!" when nothing is picked, false silently
    // when the picked object cannot be opened; true otherwise, with curve
    // none when the object is not a curve.
    bool pick(LPCTSTR prompt);
    ZcDbObjectId id() const;
    // The length along the curve; a circle 2 pi r, a closed ellipse by
    // Ramanujan's first approximation; -1 when it cannot be told.
    double length() const;
    // Start point, the points at the whole parameters in between (the inner
    // vertices of polylines), end point; a circle gives none.
    void samplePoints(ZcGePoint3dArray& points) const;

    ZcDbCurve* curve = nullptr;
};
