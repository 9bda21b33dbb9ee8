#include "host/DrawingCommands.h"

#include "Commands.h"

#include "zrx/HostCommands.h"
#include "zrx/PromptInput.h"

namespace host {

namespace {

// The command's prompts take their answers from how it was started: typed,
// or sent by a program with its answers.
zrx::HostCommand withPrompts(int (*command)())
{
    return [command](zrx::CommandInput& input) {
        zrx::PromptInputScope scope(input);
        return command();
    };
}

} // namespace

void addDrawingCommands(zrx::HostCommands& commands)
{
    commands.add("POINT", withPrompts(commands::point));
    commands.add("LINE", withPrompts(commands::line));
    commands.add("PLINE", withPrompts(commands::pline));
    commands.add("3DPOLY", withPrompts(commands::poly3d));
    commands.add("CIRCLE", withPrompts(commands::circle));
    commands.add("ARC", withPrompts(commands::arc));
    commands.add("ERASE", withPrompts(commands::erase));
    commands.add("LAYER", withPrompts(commands::layer));
    commands.add("LIST", withPrompts(commands::list));
    commands.add("U", withPrompts(commands::u));
    commands.add("UNDO", withPrompts(commands::undo));
    commands.add("REDO", withPrompts(commands::redo));
}

} // namespace host
