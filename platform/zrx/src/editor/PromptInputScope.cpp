/*
 * Keeps a shared stack of input pointers, pushed on construction and popped on destruction, so
 * scopes must end in reverse order.
 */
#include "zrx/PromptInput.h"

#include <vector>

namespace zrx {

namespace {

std::vector<CommandInput*>& scopes()
{
    static std::vector<CommandInput*> stack;
    return stack;
}

} // namespace

PromptInputScope::PromptInputScope(CommandInput& input) { scopes().push_back(&input); }

PromptInputScope::~PromptInputScope() { scopes().pop_back(); }

CommandInput* PromptInputScope::innermost() { return scopes().empty() ? nullptr : scopes().back(); }

} // namespace zrx
