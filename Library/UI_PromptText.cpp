/*
 * Trimming before appending makes "Pick" and "Pick:" both "Pick: ".
 */
#include "UI_PromptText.h"

CString promptText(LPCTSTR text)
{
    CString shown(text != nullptr ? text : "");
    shown.TrimRight(_T(": \t"));
    shown += ": ";
    return shown;
}
