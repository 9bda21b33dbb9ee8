// Interactive selection into a collection; the one part of UI_Kolekcja that
// asks the user.
#include "UI_Kolekcja.h"

#include "UI_CommandLine.h"

#include "zcdbads.h"
#include "zcedss.h"

// Ids go straight into the ordered list, not through add(), so an object that is already listed
// and picked again is listed twice.
int UI_Kolekcja::select(LPCTSTR filter, LPCTSTR prompt)
{
    resbuf* filterList = zcutBuildList(RTDXF0, filter != nullptr ? filter : "", RTNONE);
    printLine(prompt);
    zds_name set = {0, 0};
    // Any result but RTNORM leaves the list as it was, and there is then no set to free; the
    // caller still gets 0.
    if (zcedSSGet(nullptr, nullptr, nullptr, filterList, set) == RTNORM) {
        std::int32_t length = 0;
        zcedSSLength(set, &length);
        for (std::int32_t i = 0; i < length; ++i) {
            zds_name entity = {0, 0};
            if (zcedSSName(set, i, entity) != RTNORM) continue;
            ZcDbObjectId id;
            if (zcdbGetObjectId(id, entity) == Zcad::eOk) ids.append(id);
        }
        zcedSSFree(set);
    }
    if (filterList != nullptr) zcutRelRb(filterList);
    return Zcad::eOk;
}
