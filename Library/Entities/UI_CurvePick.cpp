// Picking the curve of a UI_Curve; the one part of it that asks the user.
#include "UI_Curve.h"

#include "UI_PromptText.h"

#include "zcdbads.h"
#include "zced.h"
#include "zcedinput.h"

bool UI_Curve::pick(LPCTSTR prompt)
{
    zds_name picked = {0, 0};
    zds_point where = {0.0, 0.0, 0.0};
    if (zcedEntSel(promptText(prompt), picked, where) != RTNORM) {
        zcutPrintf("\nError selecting the entity!");
        return false;
    }
    ZcDbObjectId id;
    if (zcdbGetObjectId(id, picked) != Zcad::eOk) return false;
    ZcDbObject* object = nullptr;
    if (zcdbOpenObject(object, id, ZcDb::kForRead) != Zcad::eOk) return false;
    curve = ZcDbCurve::cast(object);
    object->close();
    return true;
}
