#pragma once

namespace zrx {
class HostCommands;
}

namespace host {

// HELP lists the commands of the applications and of the host.
void addHelpCommand(zrx::HostCommands& commands);

} // namespace host
