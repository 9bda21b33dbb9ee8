#pragma once

#include <string>

namespace zrx {
class CommandInput;
class HostCommands;
}

namespace host {

// SETVAR shows and sets the host's system variables (TEXTSIZE, TEXTSTYLE,
// FILEDIA, ...): the name (or "?" for the list), then the new value, Enter
// keeping the one it has.
void addSetvarCommand(zrx::HostCommands& commands);

// The same for a variable named at the command prompt ("TEXTSIZE" alone).
bool isSystemVariable(const std::string& name);
int setVariable(const std::string& name, zrx::CommandInput& input);

} // namespace host
