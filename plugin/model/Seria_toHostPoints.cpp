// The one place where the model meets the host's types: a series becomes
// the vertex list of its polyline.
#include "Seria.h"

#include "gept3dar.h"

void Seria::toHostPoints(ZcGePoint3dArray& list) const
{
    for (INT_PTR i = 0; i < points.GetSize(); ++i) {
        const Punkt& p = points[i];
        list.append(ZcGePoint3d(p.x, p.y, p.z));
    }
}
