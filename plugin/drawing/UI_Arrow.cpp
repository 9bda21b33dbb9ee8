/*
 * Draws a single host leader per object, whose non-null leader pointer marks the arrow as drawn
 * and stays set after the leader is closed, so that objectId can still read the id.
 */
#include "UI_Arrow.h"

#include "UI_ModelSpace.h"
#include "UI_SysVar.h"

#include "dblead.h"

#include <cmath>
#include <numbers>

namespace {

constexpr int kTooShort = 2;
constexpr double kShortest = 0.00001;

} // namespace

UI_Arrow::UI_Arrow()
{
    getRealVar("Dimasz", arrowSize);
    getRealVar("DimScale", dimScale);
}

int UI_Arrow::draw(const UI_Point& a, const UI_Point& b)
{
    if (a.distanceTo(b) < kShortest) return kTooShort;
    // One leader per arrow: a second draw would otherwise lose the first.
    if (leader != nullptr) return Zcad::eAlreadyInDb;
    leader = new ZcDbLeader();
    leader->setDimscale(dimScale);
    leader->setDimasz(arrowSize);
    bool upright = std::fabs(a.z * b.z) >= 0.1;
    if (!upright) {
        leader->appendVertex(b.asHostPoint());
        leader->appendVertex(a.asHostPoint());
    } else {
        // x and z are swapped because the rotation further down takes (x, y, z) to (-z, y, x): on
        // its own it turns a vertex at (5, 0, 0) into (0, 0, 5).
        leader->appendVertex(ZcGePoint3d(a.z, a.y, a.x));
        leader->appendVertex(ZcGePoint3d(b.z, b.y, b.x));
    }
    if (!appendToSpace(leader)) {
        // A leader that was not appended still belongs to this object; clearing the pointer lets
        // draw be tried again.
        delete leader;
        leader = nullptr;
        return Zcad::eNotInDatabase;
    }
    if (upright) {
        leader->transformBy(ZcGeMatrix3d::rotation(std::numbers::pi / 2, ZcGeVector3d(0, -1, 0)));
        leader->transformBy(ZcGeMatrix3d::translation(ZcGeVector3d(a.x, a.y, 0)));
    }
    leader->close();
    return Zcad::eOk;
}

ZcDbObjectId UI_Arrow::objectId() const { return leader != nullptr ? leader->objectId() : ZcDbObjectId::kNull; }

int UI_Arrow::close()
{
    if (leader == nullptr) return Zcad::eNullObjectId;
    return leader->close();
}
