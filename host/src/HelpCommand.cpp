/*
 * Answers HELP, either with a list of the registered commands or with the purpose and prompts of
 * one. Which commands exist comes from the host's and the applications' registries; the words
 * about them come from helpOf, so a command may be listed without a text.
 */
#include "host/HelpCommand.h"

#include "HelpTexts.h"

#include "rxdict.h"
#include "zadscodes.h"
#include "zccmd.h"
#include "zrx/CommandLine.h"
#include "zrx/HostCommands.h"

#include <cstdio>
#include <string>
#include <vector>

namespace host {

namespace {

std::string row(const std::string& name)
{
    const HelpText* help = helpOf(name);
    char line[256];
    // Names are padded to 14 columns so the purposes line up, and snprintf cuts a row at 255
    // characters. Without a purpose the padding is left over and trimmed below.
    std::snprintf(line, sizeof line, "  %-14s %s", name.c_str(), help ? help->purpose : "");
    std::string text = line;
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text + "\n";
}

// Every command, the applications' by group, then the host's, each with
// its purpose.
std::string commandList(zrx::HostCommands& commands)
{
    std::string list;
    ZcEdCommandIterator* it = zcedRegCmds->iterator();
    for (std::string group; !it->done(); it->next()) {
        if (group != it->commandGroup()) {
            group = it->commandGroup();
            list += "Commands of " + group + ":\n";
        }
        list += row(it->command()->globalName());
    }
    // The caller owns the iterator that the command stack hands out.
    delete it;
    list += "Commands of the host:\n";
    for (const std::string& name : commands.names()) list += row(name);
    return list + "Type HELP, then a command's name, for its prompts and keywords.";
}

// Needed apart from helpOf, whose table also has rows for commands of an application that may not
// be loaded.
bool isCommand(zrx::HostCommands& commands, const std::string& name)
{
    return commands.has(name) || zcedRegCmds->lookupCmd(name.c_str()) != nullptr;
}

} // namespace

void addHelpCommand(zrx::HostCommands& commands)
{
    commands.add("HELP", [&commands](zrx::CommandInput& input) {
        std::optional<std::string> name = input.answer("Enter a command name, or Enter for the list: ");
        if (!name || name->empty()) {
            zrx::printLine(commandList(commands));
            return RTNORM;
        }
        const HelpText* help = helpOf(*name);
        if (!isCommand(commands, *name)) {
            zrx::printLine("There is no command \"" + *name + "\". Type HELP for the list.");
            return RTERROR;
        }
        // The command is registered but has no row in the help table, so this still counts as
        // success.
        if (!help) {
            zrx::printLine(*name + ": a command of an application; its prompts tell what it asks for.");
            return RTNORM;
        }
        zrx::printLine(std::string(help->name) + ": " + help->purpose + ".\n  Prompts: " + help->prompts);
        return RTNORM;
    });
}

} // namespace host
