#include "PromptSource.h"

#include "zrx/CommandLine.h"
#include "zrx/PromptInput.h"

#include "ui/Transcript.h"
#include "ui/UserActions.h"

namespace zrx::editor {

namespace {

CommandInput* programInput()
{
    CommandInput* input = PromptInputScope::innermost();
    return input != nullptr && input->fromProgram() ? input : nullptr;
}

// A prompt begins on a line of its own; one that brings its own line break
// (the applications' "\nPick point: ") keeps it, as the host shows it.
void showPrompt(std::string_view prompt)
{
    if (!prompt.starts_with('\n')) startLine();
    ui::Transcript::instance().write(prompt);
}

} // namespace

std::optional<Answer> PromptSource::take(std::string_view prompt)
{
    if (CommandInput* input = programInput()) {
        std::optional<std::string> item = input->answer(prompt);
        if (!item) return std::nullopt;
        return Answer{*item, "an item sent with the command", true};
    }
    showPrompt(prompt);
    std::optional<ui::Action> action = ui::UserActions::instance().next();
    if (!action || action->isEscape()) return std::nullopt;
    return Answer{action->text, action->where, false};
}

bool PromptSource::refuse(const Answer& answer, std::string_view expected)
{
    if (answer.fromProgram) {
        printLine("Invalid argument \"" + answer.text + "\": expected " + std::string(expected) + ".");
        return false;
    }
    if (ui::UserActions::instance().interactive()) {
        printLine("Invalid input: expected " + std::string(expected) + ".");
        return true;
    }
    throw ui::ScriptError(ui::Action{answer.text, answer.where}, expected);
}

} // namespace zrx::editor
