#pragma once

#include "gemat3d.h"
#include "gept3d.h"
#include "zcadstrc.h"

// An axis-aligned box. A new box is empty: its least corner is
// (1e20, 1e20, 1e20) and its greatest (-1e20, -1e20, -1e20), so that
// adding the first point makes it that point.
class ZcDbExtents {
public:
    ZcDbExtents();
    // Refuses (eInvalidInput) a least corner above the greatest in any axis.
    ZcDbExtents(const ZcGePoint3d& min, const ZcGePoint3d& max);

    ZcGePoint3d minPoint() const { return min_; }
    ZcGePoint3d maxPoint() const { return max_; }
    Zcad::ErrorStatus set(const ZcGePoint3d& min, const ZcGePoint3d& max);
    bool isEmpty() const;

    void addPoint(const ZcGePoint3d& point);
    void addExt(const ZcDbExtents& other);
    void expandBy(const ZcGeVector3d& vector);
    // The box of the transformed corners.
    void transformBy(const ZcGeMatrix3d& m);

private:
    ZcGePoint3d min_;
    ZcGePoint3d max_;
};
