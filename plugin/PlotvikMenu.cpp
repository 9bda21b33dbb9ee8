#include "PlotvikMenu.h"

#include "UI_AppSettings.h"

#include <afx.h>
#include <zced.h>

namespace {

// The host's file dialogs are switched off while the menu commands run, so
// that they take the file and group names from the command line. The value
// is read as an integer and written back as a 16-bit integer.
int saveAndClearFileDia()
{
    resbuf value = {};
    zcedGetVar(_T("filedia"), &value);
    int saved = static_cast<unsigned short>(value.resval.rint);

    resbuf off = {};
    off.restype = RTSHORT;
    off.resval.rint = 0;
    zcedSetVar(_T("filedia"), &off);
    return saved;
}

void restoreFileDia(int saved)
{
    resbuf value = {};
    value.restype = RTSHORT;
    value.resval.rint = static_cast<short>(saved);
    zcedSetVar(_T("filedia"), &value);
}

void unloadGroupIfLoaded(LPCTSTR group)
{
    if (zcedIsMenuGroupLoaded(group)) zcedCommand(RTSTR, _T("_MENUUNLOAD"), RTSTR, group, RTNONE);
}

} // namespace

void loadMenu()
{
    if (zcedIsMenuGroupLoaded(PLOTVIK_MENU_GROUP)) return;

    CString fileName = UI_AppSettings::getInstance().getMenuPath() + PLOTVIK_MENU_FILE;
    int fileDia = saveAndClearFileDia();
    zcedCommand(RTSTR, _T("_MENULOAD"), RTSTR, fileName.GetString(), RTNONE);
    restoreFileDia(fileDia);
}

void unloadMenu()
{
    int fileDia = saveAndClearFileDia();
    unloadGroupIfLoaded(PLOTVIK_OLD_MENU_GROUP);
    unloadGroupIfLoaded(PLOTVIK_MENU_GROUP);
    restoreFileDia(fileDia);
}

void toggleMenu()
{
    if (zcedIsMenuGroupLoaded(PLOTVIK_MENU_GROUP)) {
        unloadMenu();
    } else {
        loadMenu();
    }
}
