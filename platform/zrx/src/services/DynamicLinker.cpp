/*
 * Keeps a record for each application, found by its id, with a locked and an MDI-aware flag.
 * addApplication must come first: for an id without a record the setters return false and change
 * nothing, and the queries answer false.
 */
#include "rxdlinkr.h"

#include <algorithm>

bool ZcRxDynamicLinker::unlockApplication(void* appId)
{
    Application* app = find(appId);
    if (app == nullptr) return false;
    app->locked = false;
    return true;
}

bool ZcRxDynamicLinker::registerAppMDIAware(void* appId)
{
    Application* app = find(appId);
    if (app == nullptr) return false;
    app->mdiAware = true;
    return true;
}

bool ZcRxDynamicLinker::isApplicationLocked(void* appId) const
{
    const Application* app = find(appId);
    return app != nullptr && app->locked;
}

bool ZcRxDynamicLinker::isAppMDIAware(void* appId) const
{
    const Application* app = find(appId);
    return app != nullptr && app->mdiAware;
}

void ZcRxDynamicLinker::addApplication(void* appId, const std::string& name)
{
    // Adding a known id again overwrites its record, so the application is locked and not
    // MDI-aware once more.
    if (Application* app = find(appId)) {
        *app = {appId, name, true, false};
        return;
    }
    applications_.push_back({appId, name, true, false});
}

void ZcRxDynamicLinker::removeApplication(void* appId)
{
    std::erase_if(applications_, [appId](const Application& app) { return app.id == appId; });
}

ZcRxDynamicLinker::Application* ZcRxDynamicLinker::find(void* appId)
{
    auto found = std::find_if(applications_.begin(), applications_.end(), [appId](const Application& app) { return app.id == appId; });
    // The pointer leads into the container, so use it before applications are added or removed.
    return found == applications_.end() ? nullptr : &*found;
}

const ZcRxDynamicLinker::Application* ZcRxDynamicLinker::find(void* appId) const
{
    // The cast is sound because the other find only searches.
    return const_cast<ZcRxDynamicLinker*>(this)->find(appId);
}
