#include "PlotvikMenu.h"

#include "UI_AppSettings.h"
#include "UI_SysVarGuard.h"

#include <afx.h>
#include <zced.h>

namespace {

// The host's file dialogs are switched off while the menu commands run
// ("filedia" 0), so that they take the file and group names from the
// command line.

void unloadGroupIfLoaded(LPCTSTR group)
{
    if (zcedIsMenuGroupLoaded(group)) zcedCommand(RTSTR, _T("_MENUUNLOAD"), RTSTR, group, RTNONE);
}

} // namespace

void loadMenu()
{
    if (zcedIsMenuGroupLoaded(PLOTVIK_MENU_GROUP)) return;

    CString fileName = UI_AppSettings::getInstance().getMenuPath() + PLOTVIK_MENU_FILE;
    UI_SysVarGuard guard;
    guard.saveAndClearFileDia();
    zcedCommand(RTSTR, _T("_MENULOAD"), RTSTR, fileName.GetString(), RTNONE);
    guard.restoreFileDia();
}

void unloadMenu()
{
    UI_SysVarGuard guard;
    guard.saveAndClearFileDia();
    unloadGroupIfLoaded(PLOTVIK_OLD_MENU_GROUP);
    unloadGroupIfLoaded(PLOTVIK_MENU_GROUP);
    guard.restoreFileDia();
}

void toggleMenu()
{
    if (zcedIsMenuGroupLoaded(PLOTVIK_MENU_GROUP)) {
        unloadMenu();
    } else {
        loadMenu();
    }
}
