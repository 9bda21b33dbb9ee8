/*
 * Each save and restore pair shares one field, so a second save before the restore would read the
 * 0 just written and lose the user's setting. Restoring without a save writes 0.
 */
#include "UI_SysVarGuard.h"

#include "UI_SysVar.h"

void UI_SysVarGuard::saveAndClearCmdEcho()
{
    getIntVar("cmdecho", savedCmdEcho);
    setShortVar("cmdecho", 0);
}

void UI_SysVarGuard::restoreCmdEcho() { setShortVar("cmdecho", savedCmdEcho); }

void UI_SysVarGuard::saveAndClearFileDia()
{
    getIntVar("filedia", savedFileDia);
    setShortVar("filedia", 0);
}

void UI_SysVarGuard::restoreFileDia() { setShortVar("filedia", savedFileDia); }

void UI_SysVarGuard::saveAndClearPickStyle()
{
    getIntVar("pickstyle", savedPickStyle);
    setShortVar("pickstyle", 0);
}

void UI_SysVarGuard::restorePickStyle() { setShortVar("pickstyle", savedPickStyle); }
