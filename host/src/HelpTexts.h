#pragma once

#include <string>

namespace host {

// What HELP says of a command: its purpose in one line, and its prompts
// with their keywords.
struct HelpText {
    const char* name;
    const char* purpose;
    const char* prompts;
};

// The help of a command of the host or of Plotvik; nullptr for a name it
// has none for.
const HelpText* helpOf(const std::string& name);

} // namespace host
