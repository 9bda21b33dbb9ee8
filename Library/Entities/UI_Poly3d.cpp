#include "UI_Poly3d.h"

#include "UI_ModelSpace.h"

#include "Punkty.h"

#include <new>

// The polyline stays in the drawing, so the pointer is dropped and not deleted.
UI_Poly3d::~UI_Poly3d() { entity = nullptr; }

int UI_Poly3d::create(const ZcGePoint3dArray& points)
{
    // The last argument leaves the polyline open, with no segment from the last point to the
    // first.
    ZcDb3dPolyline* polyline = new (std::nothrow) ZcDb3dPolyline(ZcDb::k3dSimplePoly, points, false);
    if (polyline == nullptr) return Zcad::eCreateFailed;
    if (!appendToSpace(polyline)) {
        // Nothing in the drawing holds it, so nothing else would free it.
        delete polyline;
        return Zcad::eNotInDatabase;
    }
    polyline->close();
    entity = polyline;
    return Zcad::eOk;
}

int UI_Poly3d::createFrom(const Punkty& punkty)
{
    // Room for every point at once: the polyline shares this array's
    // elements, so no room is left over in it.
    ZcGePoint3dArray points(static_cast<int>(punkty.GetSize()));
    for (INT_PTR i = 0; i < punkty.GetSize(); ++i) {
        const Punkt& p = punkty[i];
        points.append(ZcGePoint3d(p.x, p.y, p.z));
    }
    return create(points);
}

ZcDbObjectId UI_Poly3d::objectId() const { return entity != nullptr ? entity->objectId() : ZcDbObjectId::kNull; }
