#pragma once

// The loop every prompt runs: take an answer, judge it, and either return
// the result or refuse the answer (asked again at the terminal, a script
// error in a script, RTERROR for a program's item).

#include "EditorState.h"
#include "PromptSource.h"

#include "zadscodes.h"

#include <string>

namespace zrx::editor {

// The judgement on one answer: a result code, or 0 with what was expected.
struct Verdict {
    int result = 0;
    std::string expected;
    static Verdict accept(int result) { return {result, {}}; }
    static Verdict refuse(std::string expected) { return {0, std::move(expected)}; }
};

template <class Judge>
int runPrompt(const char* prompt, Judge judge)
{
    for (;;) {
        std::optional<Answer> answer = PromptSource::take(prompt != nullptr ? prompt : "");
        if (!answer) return RTCAN;
        Verdict verdict = judge(*answer);
        if (verdict.result != 0) return verdict.result;
        if (!PromptSource::refuse(*answer, verdict.expected)) return RTERROR;
    }
}

// What the restrictions and keywords of zcedInitGet make of an answer that
// the prompt itself did not take: Enter (RTNONE unless RSG_NONULL), a
// keyword (RTKWORD), any text with RSG_OTHER (RTINPUT); otherwise a
// refusal naming `expected` and the keywords.
Verdict judgeOther(const InitGet& initGet, const std::string& text, std::string expected);

// Copies text into a caller's buffer of bufsize characters; false when it
// does not fit.
bool copyOut(const std::string& text, char* buffer, std::size_t bufsize);

} // namespace zrx::editor
