#include "MenuCommands.h"

#include "zrx/CommandLine.h"
#include "zrx/HostCommands.h"
#include "zrx/MenuGroups.h"
#include "zrx/SystemVariables.h"

#include "ui/Transcript.h"
#include "ui/UserActions.h"
#include "zadscodes.h"
#include "zced.h"

namespace zrx {

namespace {

bool fileDialogsOn()
{
    auto value = SystemVariables::instance().get("FILEDIA");
    const short* on = value ? std::get_if<short>(&*value) : nullptr;
    return on != nullptr && *on != 0;
}

// With "filedia" on, the host asks for the menu file with its file chooser,
// which the user answers with "@file path" (anything else cancels it); the
// command line prompt is used only with "filedia" off. This is why programs
// switch "filedia" off around the command.
std::optional<std::string> askForMenuFile(CommandInput& input)
{
    if (!fileDialogsOn()) return input.answer("Enter name of menu file to load: ");
    printLine("[File chooser \"Select Menu File\"] menu files (*.mnu)");
    if (auto chosen = ui::UserActions::instance().answerFor("file", "file chooser \"Select Menu File\"")) return chosen->payload();
    printLine("  -> Cancel");
    return std::nullopt;
}

int menuLoad(CommandInput& input)
{
    std::optional<std::string> file = askForMenuFile(input);
    if (!file) {
        printLine("*Cancel*");
        return RTCAN;
    }
    MenuFileResult read = readMenuFile(*file);
    if (!read.group) {
        printLine(read.error);
        return RTERROR;
    }
    std::string name = read.group->name;
    std::string error;
    if (!MenuGroups::instance().load(std::move(*read.group), error)) {
        printLine(error);
        return RTERROR;
    }
    printLine("Menu group \"" + name + "\" loaded from \"" + *file + "\".");
    return RTNORM;
}

int menuUnload(CommandInput& input)
{
    std::optional<std::string> name = input.answer("Enter the name of the menu group to unload: ");
    if (!name) {
        printLine("*Cancel*");
        return RTCAN;
    }
    if (!MenuGroups::instance().unload(*name)) {
        printLine("Menu group \"" + *name + "\" is not loaded.");
        return RTERROR;
    }
    printLine("Menu group \"" + *name + "\" unloaded.");
    return RTNORM;
}

} // namespace

void addMenuCommands(HostCommands& commands)
{
    commands.add("MENULOAD", menuLoad);
    commands.add("MENUUNLOAD", menuUnload);
}

} // namespace zrx
