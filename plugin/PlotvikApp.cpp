#include "PlotvikApp.h"

#include "PlotvikBanner.h"
#include "PlotvikCommands.h"
#include "PlotvikMenu.h"
#include "UI_AppSettings.h"
#include "Wykres_dlg_State.h"

#include <rxregsvc.h>

void InitApplication(void* appId)
{
    // Unlocked, so that the host can unload the module again; able to work
    // with several open drawings.
    zcrxDynamicLinker->unlockApplication(appId);
    zcrxDynamicLinker->registerAppMDIAware(appId);
    printBanner();
    loadMenu();
    registerCommands();
}

void UnloadApplication()
{
    removeCommands();
    // What the module keeps from its first use goes with it, as when the
    // host unmaps it.
    Wykres_dlg_State::releaseInstance();
    UI_AppSettings::releaseInstance();
}

ZcRx::AppRetCode PlotvikEntryPoint(ZcRx::AppMsgCode message, void* appId)
{
    switch (message) {
    case ZcRx::kInitAppMsg:
        InitApplication(appId);
        break;
    case ZcRx::kUnloadAppMsg:
        UnloadApplication();
        break;
    default:
        break;
    }
    return ZcRx::kRetOK;
}
