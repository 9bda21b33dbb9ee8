#pragma once

namespace mfc {

// Registers the system's control classes ("Button", "Edit", "Static",
// "ComboBox", the list, tree and tab controls and the dialog class) once.
void registerControlClasses();

} // namespace mfc
