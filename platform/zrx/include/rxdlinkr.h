#pragma once

// The host's dynamic linker: what it knows about each loaded application.
// An application is locked when it is loaded (the host will not unload it)
// until it unlocks itself; it declares whether it can work with several
// open drawings.

#include "rxdict.h"

#include <string>
#include <vector>

class ZcRxDynamicLinker : public ZcRxObject {
public:
    // Calls an application makes on itself, with the id its entry point got.
    // Each returns false for an id the linker does not know.
    bool unlockApplication(void* appId);
    bool registerAppMDIAware(void* appId);

    bool isApplicationLocked(void* appId) const;
    bool isAppMDIAware(void* appId) const;

    // The host's side: it tells the linker which applications it has mapped.
    // A new application starts locked and not declared able to work with
    // several drawings.
    void addApplication(void* appId, const std::string& name);
    void removeApplication(void* appId);

private:
    struct Application {
        void* id;
        std::string name;
        bool locked;
        bool mdiAware;
    };
    Application* find(void* appId);
    const Application* find(void* appId) const;

    std::vector<Application> applications_;
};

#define zcrxDynamicLinker (static_cast<ZcRxDynamicLinker*>(zcrxServiceDictionary->at(ZCRX_DYNAMIC_LINKER)))
