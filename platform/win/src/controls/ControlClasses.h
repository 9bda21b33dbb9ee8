#pragma once

#include "windows.h"

#include <map>
#include <string>

namespace win {

// The system's own window classes ("Button", "Edit", "Static", "ComboBox",
// the list, tree and tab controls and the dialog class), which every
// process has from its start. Each class's file enters its class with one
// SystemClass object; the class table of every session starts with them,
// by upper-case name.
struct SystemClass {
    SystemClass(const char* name, WNDPROC procedure);
};
void addSystemClasses(std::map<std::string, WNDPROC>& classes);

} // namespace win
