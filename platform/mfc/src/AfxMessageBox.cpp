/*
 * Shows message boxes without an owner window, titled with the application name, from a text or a
 * string resource id.
 */
#include "afxwin.h"

LPCTSTR AfxGetAppName()
{
    return "cadhost";
}

int AfxMessageBox(LPCTSTR text, UINT type, UINT)
{
    return MessageBox(nullptr, text, AfxGetAppName(), type);
}

int AfxMessageBox(UINT stringId, UINT type, UINT helpId)
{
    CString text;
    text.LoadString(stringId);
    return AfxMessageBox(text, type, helpId == static_cast<UINT>(-1) ? stringId : helpId);
}
