#pragma once

#include <afxcoll.h>

#include "dbid.h"

// Asks for one entity, or one of the keywords. The prompt shown is prompt
// followed by "[" the keywords joined by "/" "]", then "<" the default
// keyword ">" when defaultIndex is 0 or more, then ":". The host's result is
// returned unchanged: RTNORM with id set, RTKWORD with keyword set, else
// what the pick gave (an empty answer does not choose the default).
int pickEntityWithKeywords(LPCTSTR prompt, const CStringArray& keywords, int defaultIndex, ZcDbObjectId& id,
                           CString& keyword);
