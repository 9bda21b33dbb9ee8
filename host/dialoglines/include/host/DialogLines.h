#pragma once

// The dialog lines of the host's scripts: a translator from a line to what
// a person's hand does in the open dialog, for the class library's modal
// loop.

#include "mfc/DialogLines.h"

namespace host {

const mfc::DialogLines& dialogLines();

// Makes them the program's dialog lines (the host at its start, the tests'
// reset of the process).
void useDialogLines();

} // namespace host
