#pragma once

// Where a prompt takes its answer: the user-action stream (a script, the
// terminal, a test's text) or the items a program sent with its host
// command. It also decides what happens to an answer that does not fit.

#include <optional>
#include <string>
#include <string_view>

namespace zrx::editor {

struct Answer {
    std::string text;
    std::string where; // "demo.scr:12", or "_ZOOM item" for a program's item
    bool fromProgram = false;
};

class PromptSource {
public:
    // Shows the prompt and takes the answer; nothing for Escape or the end
    // of the input.
    static std::optional<Answer> take(std::string_view prompt);

    // An answer that does not fit: at the terminal the user is told and
    // asked again (true); a script line throws ui::ScriptError naming the
    // line; a program's item is reported on the command line and the
    // prompt fails (false: the caller returns RTERROR).
    static bool refuse(const Answer& answer, std::string_view expected);
};

} // namespace zrx::editor
