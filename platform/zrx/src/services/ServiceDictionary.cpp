#include "rxdlinkr.h"
#include "zccmd.h"

#include "ui/CaselessText.h"

ZcRxObject* ZcRxDictionary::at(const ZTCHAR* key) const
{
    if (key == nullptr) return nullptr;
    auto found = entries_.find(ui::upperCase(key));
    return found == entries_.end() ? nullptr : found->second;
}

ZcRxObject* ZcRxDictionary::atPut(const ZTCHAR* key, ZcRxObject* object)
{
    if (key == nullptr) return nullptr;
    ZcRxObject*& slot = entries_[ui::upperCase(key)];
    ZcRxObject* before = slot;
    slot = object;
    return before;
}

ZcRxObject* ZcRxDictionary::remove(const ZTCHAR* key)
{
    if (key == nullptr) return nullptr;
    auto found = entries_.find(ui::upperCase(key));
    if (found == entries_.end()) return nullptr;
    ZcRxObject* before = found->second;
    entries_.erase(found);
    return before;
}

ZcRxDictionary* zcrxSysRegistry()
{
    // The services live as long as the process; the registry only points at
    // them, so that an application's lookups always find the same objects.
    static ZcRxDynamicLinker linker;
    static ZcEdCommandStack commands;
    static ZcRxDictionary registry = [] {
        ZcRxDictionary services;
        services.atPut(ZCRX_DYNAMIC_LINKER, &linker);
        services.atPut(ZCRX_COMMAND_DOCK, &commands);
        return services;
    }();
    return &registry;
}
