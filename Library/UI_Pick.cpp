/*
 * Shows a prompt that lists the keywords, runs the host's entity pick and turns its answer into an
 * object id or a keyword.
 */
#include "UI_Pick.h"

#include "UI_PromptText.h"
#include "UI_Text.h"

#include "zcdbads.h"
#include "zcedinput.h"

int pickEntityWithKeywords(LPCTSTR prompt, const CStringArray& keywords, int defaultIndex, ZcDbObjectId& id,
                           CString& keyword)
{
    // "\nSelect graph line:" with its keywords reads "Select graph line
    // [Point/Active] <Active>: ", the colon once, at the end.
    CString shown(prompt);
    shown.TrimRight(_T(": \t"));
    shown += " [" + join(keywords, "/") + "]";
    if (defaultIndex >= 0 && defaultIndex < keywords.GetSize()) shown += " <" + keywords[defaultIndex] + ">";
    shown = promptText(shown);

    // The host wants the keywords separated by blanks and applies them only to the next input
    // call, so this must come directly before zcedEntSel.
    zcedInitGet(0, join(keywords, " "));
    zds_name picked = {0, 0};
    zds_point where = {0.0, 0.0, 0.0};
    int result = zcedEntSel(shown, picked, where);
    if (result == RTKWORD) {
        TCHAR typed[512] = {0};
        if (zcedGetInput(typed, sizeof typed) == RTNORM) keyword = typed;
    } else if (result == RTNORM) {
        zcdbGetObjectId(id, picked);
    }
    return result;
}
