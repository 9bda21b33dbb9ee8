#pragma once

// The host's system registry: services looked up by name. The host puts its
// services there ("DynamicLinker", "ZCAD_REGISTERED_COMMANDS"); the
// dictionary does not own them.

#include "rxobject.h"
#include "zadsdef.h"

#include <map>
#include <string>

#define ZCRX_DYNAMIC_LINKER "DynamicLinker"
#define ZCRX_COMMAND_DOCK "ZCAD_REGISTERED_COMMANDS"

class ZcRxDictionary : public ZcRxObject {
public:
    // The object stored under key (names compare without case), or none.
    ZcRxObject* at(const ZTCHAR* key) const;
    // Stores object under key and returns what was stored there before.
    ZcRxObject* atPut(const ZTCHAR* key, ZcRxObject* object);
    // Removes the entry and returns what was stored there, or none.
    ZcRxObject* remove(const ZTCHAR* key);
    bool has(const ZTCHAR* key) const { return at(key) != nullptr; }

private:
    std::map<std::string, ZcRxObject*> entries_; // keyed by the upper-case name
};

// The registry of the process, with the host's services in it.
ZcRxDictionary* zcrxSysRegistry();
#define zcrxServiceDictionary (zcrxSysRegistry())
