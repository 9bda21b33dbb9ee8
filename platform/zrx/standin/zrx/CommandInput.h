#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zrx {

// Where a host command gets its answers. Typed at the command line, the
// answers come from the user-action stream; sent by a program with
// zcedCommand, they are the items that followed the command's name.
class CommandInput {
public:
    virtual ~CommandInput();
    // Shows the prompt (when the input echoes) and returns the answer, or
    // nothing when the user pressed Escape or there are no answers left.
    virtual std::optional<std::string> answer(std::string_view prompt) = 0;
    // Whether the command was sent by a program rather than typed.
    virtual bool fromProgram() const = 0;
};

// Answers typed by the user: the next lines of the user-action stream.
class UserInput : public CommandInput {
public:
    std::optional<std::string> answer(std::string_view prompt) override;
    bool fromProgram() const override { return false; }
};

} // namespace zrx
