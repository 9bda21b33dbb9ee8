// zcedInitGet, zcedGetInput and the prompts for numbers, texts and keywords.

#include "InputText.h"
#include "PromptLoop.h"

#include "zcedinput.h"

#include <cmath>

using namespace zrx::editor;

namespace {

// The sign and zero restrictions of zcedInitGet on a number.
Verdict judgeNumber(const InitGet& initGet, double value, const char* what)
{
    // Zero passes this test and is left to RSG_NOZERO. With both bits set, -3 is refused here and
    // 0 by the next line.
    if ((initGet.bits & RSG_NONEG) != 0 && value < 0.0) return Verdict::refuse(std::string(what) + " that is not negative");
    if ((initGet.bits & RSG_NOZERO) != 0 && value == 0.0) return Verdict::refuse(std::string(what) + " other than zero");
    return Verdict::accept(RTNORM);
}

} // namespace

int zcedInitGet(int val, const ZTCHAR* kwl)
{
    InitGet initGet;
    initGet.bits = val;
    if (kwl != nullptr) {
        std::optional<KeywordList> keywords = KeywordList::parse(kwl);
        if (!keywords) {
            // A keyword list that does not parse also clears what an earlier call had set, so the
            // next prompt does not run under old restrictions.
            EditorState::instance().setInitGet({});
            return RTERROR;
        }
        initGet.keywords = std::move(*keywords);
    }
    EditorState::instance().setInitGet(std::move(initGet));
    return RTNORM;
}

int zcedGetInput(ZTCHAR* str, std::size_t bufsize)
{
    const std::string& last = EditorState::instance().lastInput;
    if (last.empty()) return RTERROR;
    return copyOut(last, str, bufsize) ? RTNORM : RTERROR;
}

int zcedGetInt(const ZTCHAR* prompt, int* result)
{
    // Taken once, before the prompt starts, so an answer asked for again is judged by the same
    // restrictions as the first.
    InitGet initGet = EditorState::instance().takeInitGet();
    if (result == nullptr) return RTERROR;
    return runPrompt(prompt, [&](const Answer& answer) {
        std::optional<double> number = readNumber(answer.text);
        // Keywords and Enter are considered only for a text that is not a number.
        if (!number) return judgeOther(initGet, answer.text, "an integer");
        // "3.0" passes and "2.5" does not. The range is that of a 16-bit integer although result
        // is an int, and checking it first keeps the cast below defined.
        if (*number != std::trunc(*number) || *number < -32768.0 || *number > 32767.0)
            return Verdict::refuse("an integer from -32768 to 32767");
        Verdict verdict = judgeNumber(initGet, *number, "an integer");
        // Written only for an accepted number, so the caller's variable keeps its value on a
        // keyword, Enter or cancel.
        if (verdict.result == RTNORM) *result = static_cast<int>(*number);
        return verdict;
    });
}

int zcedGetReal(const ZTCHAR* prompt, zds_real* result)
{
    InitGet initGet = EditorState::instance().takeInitGet();
    if (result == nullptr) return RTERROR;
    return runPrompt(prompt, [&](const Answer& answer) {
        std::optional<double> number = readNumber(answer.text);
        if (!number) return judgeOther(initGet, answer.text, "a number");
        Verdict verdict = judgeNumber(initGet, *number, "a number");
        if (verdict.result == RTNORM) *result = *number;
        return verdict;
    });
}

int zcedGetString(int cronly, const ZTCHAR* prompt, ZTCHAR* result, std::size_t bufsize)
{
    EditorState::instance().takeInitGet();
    if (result == nullptr || bufsize == 0) return RTERROR;
    return runPrompt(prompt, [&](const Answer& answer) {
        // Without cronly a blank ends the answer like Enter; a line holds one
        // answer, so a text with blanks would lose its rest.
        if (!cronly && answer.text.find_first_of(" \t") != std::string::npos)
            return Verdict::refuse("a text without blanks");
        // One character of the buffer is for the terminator: a bufsize of 10 allows 9. The check
        // for a bufsize of 0 above keeps the subtraction from wrapping. An empty answer fits and
        // returns RTNORM, not RTNONE.
        if (!copyOut(answer.text, result, bufsize))
            return Verdict::refuse("a text of at most " + std::to_string(bufsize - 1) + " characters");
        return Verdict::accept(RTNORM);
    });
}

int zcedGetKword(const ZTCHAR* prompt, ZTCHAR* result, std::size_t bufsize)
{
    InitGet initGet = EditorState::instance().takeInitGet();
    if (result == nullptr || bufsize == 0) return RTERROR;
    EditorState& state = EditorState::instance();
    return runPrompt(prompt, [&](const Answer& answer) {
        Verdict verdict = judgeOther(initGet, answer.text, "a keyword");
        // A keyword and free text both come back as RTNORM, with the text taken from lastInput
        // rather than from the answer itself.
        if (verdict.result == RTKWORD || verdict.result == RTINPUT) {
            if (!copyOut(state.lastInput, result, bufsize)) return Verdict::refuse("a shorter answer");
            return Verdict::accept(RTNORM);
        }
        // Enter empties the buffer, so a caller that reads it does not find the text of an earlier
        // prompt.
        if (verdict.result == RTNONE) result[0] = '\0';
        return verdict;
    });
}
