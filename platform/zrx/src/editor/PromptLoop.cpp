/*
 * Judges answers that are not the value a prompt asked for, and copies text into caller buffers.
 */
#include "PromptLoop.h"

#include "zcedinput.h"

#include <cstring>

namespace zrx::editor {

// Keywords come before RSG_OTHER, so a keyword is reported as RTKWORD even where free text is
// allowed.
Verdict judgeOther(const InitGet& initGet, const std::string& text, std::string expected)
{
    EditorState& state = EditorState::instance();
    if (text.empty()) {
        if ((initGet.bits & RSG_NONULL) == 0) return Verdict::accept(RTNONE);
        expected += " (Enter is not an answer here)";
    } else if (auto keyword = initGet.keywords.match(text)) {
        state.lastInput = *keyword;
        return Verdict::accept(RTKWORD);
    } else if ((initGet.bits & RSG_OTHER) != 0) {
        state.lastInput = text;
        return Verdict::accept(RTINPUT);
    }
    if (!initGet.keywords.empty()) expected += " or a keyword (" + initGet.keywords.describe() + ")";
    return Verdict::refuse(expected);
}

bool copyOut(const std::string& text, char* buffer, std::size_t bufsize)
{
    // The terminator counts: "abc" needs 4 bytes. Text that does not fit is not truncated; nothing
    // is written.
    if (buffer == nullptr || text.size() + 1 > bufsize) return false;
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return true;
}

} // namespace zrx::editor
