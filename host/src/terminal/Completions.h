#pragma once

#include <string>
#include <vector>

namespace host {

// The words Tab completes at a prompt: at the command prompt the commands
// of the applications and of the host and the system variables; at a
// dialog's prompt the dialog lines; elsewhere the keywords the prompt
// offers in brackets ("[Extents/Window]").
std::vector<std::string> completions(const std::string& prompt, bool atCommandPrompt);

} // namespace host
