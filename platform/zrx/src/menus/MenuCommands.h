#pragma once

namespace zrx {

class HostCommands;

// MENULOAD and MENUUNLOAD, which every host has from the start.
void addMenuCommands(HostCommands& commands);

} // namespace zrx
