#pragma once

#include "dbpl.h"
#include "gedblar.h"
#include "gept2dar.h"
#include "gept3dar.h"

class ZcDbBlockTableRecord;

// One lightweight polyline: made from points, read and changed vertex by
// vertex, each operation opening and closing it. Statuses: 0 success, 93 a
// failed append, 20 no polyline (setWidthsAt), 24 a vertex index out of
// range, 3 a negative width; other values are the host's.
class UI_Poly {
public:
    UI_Poly() = default;

    // Keeps id when it names a lightweight polyline.
    void attach(ZcDbObjectId id);
    // Vertex i at point i, straight segments, default widths; appended to
    // owner (model space when none) and closed.
    int create(const ZcGePoint2dArray& points2d, ZcDbBlockTableRecord* owner = nullptr);
    int createFrom3d(const ZcGePoint3dArray& points, ZcDbBlockTableRecord* owner = nullptr);
    // The closed rectangle (0,0), (a,0), (a,b), (0,b).
    int createRectangle(double a, double b, ZcDbBlockTableRecord* owner = nullptr);

    void vertices(ZcGePoint3dArray& out);
    void setClosed(bool flag);
    // At index, or appended for -1; with no polyline yet, one is made from
    // this point.
    void insertVertex(const ZcGePoint2d& point, int index = -1);
    void setBulges(const ZcGeDoubleArray& values);
    int setWidthsAt(int index, double start, double end);
    int setColorIndex(int index);
    int erase();
    ZcDbObjectId objectId() const;
    // A copy with the drawing's current defaults, appended to model space
    // and closed; its id (null when the copy could not be appended).
    ZcDbObjectId copyToModelSpace();

    ZcDbPolyline* entity = nullptr;

private:
    int openForWrite();
};
