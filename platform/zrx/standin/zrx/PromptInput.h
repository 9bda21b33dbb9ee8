#pragma once

#include "zrx/CommandInput.h"

namespace zrx {

// While a host command runs, the editor's prompts (zcedGetPoint, zcedSSGet,
// ...) that it calls take their answers from the command's input: the items
// a program sent with zcedCommand, or the user-action stream when the
// command was typed. Scopes nest; the innermost one answers.
class PromptInputScope {
public:
    explicit PromptInputScope(CommandInput& input);
    ~PromptInputScope();
    PromptInputScope(const PromptInputScope&) = delete;
    PromptInputScope& operator=(const PromptInputScope&) = delete;

    // The input of the innermost scope, or nullptr outside every scope.
    static CommandInput* innermost();
};

} // namespace zrx
