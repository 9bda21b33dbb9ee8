#include "PlotvikCommands.h"

#include "PlotvikBanner.h"
#include "PlotvikMenu.h"
#include "Aproksymacja.h"
#include "Oznacz_dlg.h"
#include "Powierzchnia_calc.h"
#include "UI_AppSettings.h"
#include "Wykres_dlg.h"
#include "Wykres_dlg_State.h"

#include "UI_Box.h"
#include "UI_CommandLine.h"
#include "UI_HostCommands.h"

#include <afx.h>
#include <rxregsvc.h>
#include <zced.h>

namespace {

struct CommandEntry {
    LPCTSTR name; // the global and the local name alike
    ZcRxFunctionPtr handler;
};

// The commands in the order they are registered.
const CommandEntry kCommands[] = {
    {_T("PlotvikInfo"), cmdPlotvikInfo},
    {_T("PlotvikMenu"), cmdPlotvikMenu},
    {_T("Wykres"), cmdWykres},
    {_T("Oznacz"), cmdOznacz},
    {_T("Aproksymacja"), cmdAproksymacja},
    {_T("Powierzchnia"), cmdPowierzchnia},
};

} // namespace

void registerCommands()
{
    // The command stack is looked up afresh for every command.
    for (const CommandEntry& command : kCommands) {
        zcedRegCmds->addCommand(PLOTVIK_COMMAND_GROUP, command.name, command.name, ZCRX_CMD_TRANSPARENT,
                                command.handler, nullptr, -1, nullptr, nullptr);
    }
}

void removeCommands()
{
    zcedRegCmds->removeGroup(PLOTVIK_COMMAND_GROUP);
}

void cmdPlotvikInfo() { printBanner(); }

void cmdPlotvikMenu() { toggleMenu(); }

void cmdWykres()
{
    // The remembered state is made at the first opening, from the default
    // profile of the install folder.
    const UI_AppSettings& settings = UI_AppSettings::getInstance();
    const CString profile = settings.getPath() + _T("\\Profile\\") + settings.getDefaultProfile() + _T(".") +
                            settings.getProfileExtension();
    Wykres_dlg dialog(Wykres_dlg_State::getInstance(profile));
    dialog.DoModal();
}

// The marking dialog, with no parent window; its result is not used.
void cmdOznacz()
{
    Oznacz_dlg dialog(nullptr);
    dialog.DoModal();
}

namespace {

void printRemarks(const CStringArray& remarks)
{
    for (INT_PTR i = 0; i < remarks.GetSize(); ++i) printLine(remarks[i]);
}

} // namespace

void cmdAproksymacja()
{
    Aproksymacja approximation;
    if (!approximation.selectPoints()) return;
    bool fitted = approximation.compute();
    if (fitted) {
        ZcGePoint3dArray list;
        approximation.copyPoints(list);
        approximation.draw(boxOfPoints(list));
    }
    printRemarks(approximation.remarks);
}

void cmdPowierzchnia()
{
    Powierzchnia_calc area;
    if (area.selectLine() && area.pickBoundaryPoints() && area.buildOutlines()) {
        area.hatchOutlines(_T("ANSI31"));
        area.writeAreas();
        regen();
    }
    printRemarks(area.remarks);
}
