#include "afx.h"

BOOL AfxLoadStringResource(UINT, CString&)
{
    return FALSE;
}
