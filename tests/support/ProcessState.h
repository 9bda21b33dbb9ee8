#pragma once

// The one reset of the process-wide state that the tests of one program
// share: the stand-ins' (editor, windows, registry, drawings, modules,
// command groups, system variables, selection sets, menus, commands sent,
// transcript, user actions) and that of the applications a test started in
// the process, which are unloaded through their own unload message, as the
// host unloads them. Every fixture and benchmark starts with it, so that no test depends
// on what ran before it in the same process.

#include "rxdefs.h"

#include <string>

class ZcDbDatabase;

// Puts everything back to how a new process finds it, except that the
// transcript is not copied to standard output (tests read it back);
// returns the new, empty working drawing.
ZcDbDatabase* resetProcessState();

// Starts an application in the test's process as the host's loader does:
// it becomes known to the dynamic linker and gets the load message. The
// next reset unloads it. False when its entry point refuses.
bool startApplication(void* appId, const std::string& name, ZcRxEntryPointFunc entryPoint);
