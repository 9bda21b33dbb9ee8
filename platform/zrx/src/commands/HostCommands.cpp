/*
 * Keeps a table of callable commands under normalised names and runs them on request. The first
 * call of instance() builds the table and fills it with the menu and editor commands. Adding,
 * removing, asking and running all go through the same key, so "_.line" and "LINE" reach one
 * entry.
 */
#include "zrx/HostCommands.h"

#include "zrx/CommandLine.h"

#include "../menus/MenuCommands.h"
#include "../editor/EditorCommands.h"
#include "ui/CaselessText.h"

#include "zadscodes.h"

namespace zrx {

HostCommands& HostCommands::instance()
{
    static HostCommands commands;
    return commands;
}

HostCommands::HostCommands()
{
    addMenuCommands(*this);
    addEditorCommands(*this);
}

// Drops leading underscores and dots in any mix, then raises the case: "_.Line" becomes "LINE". A
// name made only of those characters gets the empty key.
std::string HostCommands::keyOf(const std::string& name)
{
    std::size_t start = name.find_first_not_of("_.");
    return ui::upperCase(start == std::string::npos ? std::string() : name.substr(start));
}

// Hands back the command it replaces, empty if there was none, so a caller can put it back later.
HostCommand HostCommands::add(const std::string& name, HostCommand command)
{
    Entry& entry = commands_[keyOf(name)];
    HostCommand before = std::move(entry.command);
    entry = {keyOf(name), std::move(command)};
    return before;
}

bool HostCommands::remove(const std::string& name) { return commands_.erase(keyOf(name)) > 0; }

bool HostCommands::has(const std::string& name) const
{
    auto found = commands_.find(keyOf(name));
    return found != commands_.end() && found->second.command != nullptr;
}

int HostCommands::run(const std::string& name, CommandInput& input)
{
    auto found = commands_.find(keyOf(name));
    if (found == commands_.end() || !found->second.command) {
        printLine("Unknown command \"" + name + "\". Type HELP for the list of commands.");
        return RTERROR;
    }
    // The command may replace or remove itself while it runs.
    HostCommand command = found->second.command;
    return command(input);
}

std::vector<std::string> HostCommands::names() const
{
    std::vector<std::string> names;
    for (const auto& [key, entry] : commands_) names.push_back(entry.name);
    return names;
}

} // namespace zrx
