#pragma once

#include <rxdefs.h>

// What the module does on the host's messages: on load it registers itself,
// prints its banner, loads its menu if missing and adds its commands; on
// unload it removes its command group and lets go of what it kept from its
// first use (the install settings, the graph dialog's remembered state).
void InitApplication(void* appId);
void UnloadApplication();

// The whole of zcrxEntryPoint: every message is answered with kRetOK.
ZcRx::AppRetCode PlotvikEntryPoint(ZcRx::AppMsgCode message, void* appId);
