#pragma once

// Stand-in only: the system loader's part for modules of the process.
//
// A real module carries its compiled resources; a stand-in module carries
// the texts of its resource script and header, given here when it is
// mapped. The handle leads the class library to them.
//
// The system calls a module's entry with the attach reason when the module
// is mapped; if the entry answers FALSE the load fails. Here a static
// object in the module plays the system's call (dlopen runs it) and reports
// the entry's answer with reportModuleAttach; the host asks
// takeModuleAttachFailure right after dlopen.

#include "windef.h"

#include <string>

namespace win {

struct ModuleTexts {
    std::string name;           // "Plotvik.zrx"
    std::string resourceScript; // the .rc text
    std::string resourceHeader; // the resource.h text
};

// Returns the module's instance handle; the same name gives the same handle
// again (a module that is unloaded and loaded again), with the texts
// replaced by the ones given now.
HMODULE registerModule(const char* name, const char* resourceScript, const char* resourceHeader);

// The texts of a registered module, or nullptr for an unknown handle.
const ModuleTexts* moduleTexts(HMODULE module);

// What the module's entry answered to the attach call.
void reportModuleAttach(HMODULE module, BOOL attached);

// True when some module's entry refused to attach since the last call; its
// name is put into moduleName. The host then treats the load as failed.
bool takeModuleAttachFailure(std::string& moduleName);

} // namespace win
