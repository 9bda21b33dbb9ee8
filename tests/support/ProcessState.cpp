/*
 * Brings a test process back to a known start and starts applications inside it. startApplication
 * lists each application that accepted its load message, and resetProcessState empties that list
 * first, while the linker, command groups and drawings its code may use are still there. Only then
 * are the leftover groups, the session, registry, editor and shared singletons cleared, and the
 * new drawing is made last.
 */
#include "ProcessState.h"

#include "host/DialogLines.h"
#include "rxregsvc.h"
#include "win/Modules.h"
#include "win/RegistryFile.h"
#include "win/Windows.h"
#include "zrx/Drawings.h"
#include "zrx/HostCommands.h"
#include "zrx/MenuGroups.h"
#include "zrx/SystemVariables.h"
#include "zrx/View.h"

#include "ui/Transcript.h"
#include "ui/UserActions.h"
#include "win/Session.h"

#include <set>
#include <vector>

namespace {

struct Started {
    void* appId;
    ZcRxEntryPointFunc entryPoint;
};

std::vector<Started>& started()
{
    static std::vector<Started> applications;
    return applications;
}

// The last started first, as the host unloads them.
void unloadApplications()
{
    auto& applications = started();
    while (!applications.empty()) {
        // Copied and popped before the entry point runs, so the list no longer holds the
        // application while its unload code executes. The linker forgets it only after that
        // message.
        Started application = applications.back();
        applications.pop_back();
        application.entryPoint(ZcRx::kUnloadAppMsg, application.appId);
        zcrxDynamicLinker->removeApplication(application.appId);
    }
}

// Command groups a test registered and left behind.
void removeCommandGroups()
{
    // The names are gathered first, because removing a group during the walk would change the
    // commands the iterator stands on. The set also drops repeats: three commands of one group
    // lead to one removal.
    std::set<std::string> groups;
    ZcEdCommandIterator* it = zcedRegCmds->iterator();
    for (; !it->done(); it->next()) groups.insert(it->commandGroup());
    delete it;
    for (const std::string& group : groups) zcedRegCmds->removeGroup(group.c_str());
}

} // namespace

ZcDbDatabase* resetProcessState()
{
    unloadApplications();
    removeCommandGroups();
    // A module's refused attach, reported and never asked about.
    std::string refusing;
    win::takeModuleAttachFailure(refusing);
    win::resetSession();
    // Dialogs take their lines as the host's scripts give them.
    host::useDialogLines();
    win::clearRegistry();
    zrx::resetEditor();
    zrx::SystemVariables::instance().resetToDefaults();
    zrx::MenuGroups::instance().clear();
    zrx::HostCommands::instance().clearSent();
    ui::Transcript::instance().reset();
    ui::Transcript::instance().setEcho(false);
    ui::UserActions::instance().clear();
    ui::UserActions::instance().setStrict(false);
    return zrx::newDrawing();
}

bool startApplication(void* appId, const std::string& name, ZcRxEntryPointFunc entryPoint)
{
    zcrxDynamicLinker->addApplication(appId, name);
    // Any result but kRetOK undoes the registration. The application then never enters the list,
    // so the next reset sends it no unload message.
    if (entryPoint(ZcRx::kInitAppMsg, appId) != ZcRx::kRetOK) {
        zcrxDynamicLinker->removeApplication(appId);
        return false;
    }
    started().push_back({appId, entryPoint});
    return true;
}
