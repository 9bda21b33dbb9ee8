#pragma once

#include "windows.h"

#include <map>
#include <string>

namespace win {

// The system's own window classes ("Button", "Edit", "Static", "ComboBox",
// the list, tree and tab controls and the dialog class), which every
// process has from its start: entered into the class table, by upper-case
// name, when the table is made.
void addSystemClasses(std::map<std::string, WNDPROC>& classes);

} // namespace win
