// Builds: the plug-in's view of the platform, a virtual list included.

#include <afxcmn.h>
#include <afxwin.h>

#include "UI_DataGrid.h"
#include "dbmain.h"

BOOL probeRealApi(CListCtrl& list, const NMHDR& header)
{
    if ((list.GetStyle() & LVS_OWNERDATA) == 0) return FALSE;
    if (header.code != LVN_GETDISPINFO && header.code != LVN_ODCACHEHINT) return FALSE;
    return list.SetItemCountEx(10, LVSICF_NOSCROLL);
}
