// Does not build: a list view message that only the stand-in has.

#include <afxcmn.h>

LRESULT probeStandInMessage(CListCtrl& list)
{
    return list.SendMessage(LVM_PV_GETSCROLLX);
}
