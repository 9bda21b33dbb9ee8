// The picks of the area command: the line and the two boundary points.
#include "Powierzchnia_calc.h"

#include "UI_PromptText.h"
#include "UI_Text.h"
#include "resource.h"

#include "dbents.h"
#include "zcdbads.h"
#include "zced.h"
#include "zcedinput.h"

namespace {

// The kinds that have a working copy.
bool hasWorkingCopy(const ZcDbEntity* entity)
{
    return ZcDbPolyline::cast(entity) != nullptr || ZcDb3dPolyline::cast(entity) != nullptr ||
           ZcDbLine::cast(entity) != nullptr || ZcDbArc::cast(entity) != nullptr ||
           ZcDbCircle::cast(entity) != nullptr;
}

} // namespace

Powierzchnia_calc::~Powierzchnia_calc() = default;

bool Powierzchnia_calc::selectLine()
{
    // The curve wrapper's pick, kept here because a picked entity of a kind
    // without a working copy is named to the user, which needs the object
    // that the wrapper's pick forgets.
    zds_name picked = {0, 0};
    zds_point where = {0.0, 0.0, 0.0};
    if (zcedEntSel(promptText(loadText(IDS_SELECT_GRAPH_LINE)), picked, where) != RTNORM) {
        zcutPrintf("\nError selecting the entity!");
        return false;
    }
    ZcDbObjectId id;
    if (zcdbGetObjectId(id, picked) != Zcad::eOk) return false;
    ZcDbEntity* entity = nullptr;
    if (zcdbOpenObject(entity, id, ZcDb::kForRead) != Zcad::eOk) return false;
    CString kind = entity->isA()->dxfName();
    curve = hasWorkingCopy(entity) ? ZcDbCurve::cast(entity) : nullptr;
    entity->close();
    if (curve == nullptr) {
        CString remark;
        remark.Format(_T("The picked entity is a %s, not a line, arc, circle, polyline or 3D polyline: nothing was measured."),
                      static_cast<LPCTSTR>(kind));
        remarks.Add(remark);
        return false;
    }
    return true;
}

bool Powierzchnia_calc::pickBoundaryPoints()
{
    if (firstPoint.pickPoint(loadText(IDS_PICK_FIRST_POINT)) != RTNORM) return false;
    return secondPoint.pickPoint(loadText(IDS_PICK_SECOND_POINT)) == RTNORM;
}
