/*
 * Answers a command's prompt from the user: prints it, takes the next action, and gives no answer
 * if there is none or it is an escape.
 */
#include "zrx/CommandInput.h"

#include "zrx/CommandLine.h"

#include "ui/UserActions.h"

namespace zrx {

CommandInput::~CommandInput() = default;

std::optional<std::string> UserInput::answer(std::string_view prompt)
{
    printLine(prompt);
    std::optional<ui::Action> action = ui::UserActions::instance().next();
    if (!action || action->isEscape()) return std::nullopt;
    return action->text;
}

} // namespace zrx
