/*
 * Chooses the completion words from the kind of prompt: registered names, a fixed list for
 * dialogs, or keywords cut out of the prompt text. The lists are returned whole; narrowing them to
 * what was typed is left to the caller.
 */
#include "Completions.h"

#include "rxdict.h"
#include "zccmd.h"
#include "zrx/HostCommands.h"
#include "zrx/SystemVariables.h"

namespace host {

namespace {

std::vector<std::string> commandWords()
{
    std::vector<std::string> words;
    ZcEdCommandIterator* it = zcedRegCmds->iterator();
    for (; !it->done(); it->next()) words.emplace_back(it->command()->globalName());
    // The iterator was handed over by iterator() and is released here.
    delete it;
    for (const std::string& name : zrx::HostCommands::instance().names()) words.push_back(name);
    for (const std::string& name : zrx::SystemVariables::instance().names()) words.push_back(name);
    return words;
}

// Reads the last bracketed part: "Next point or [Close/Undo]: " gives Close and Undo. Missing or
// reversed brackets give no words, and empty pieces between slashes are skipped.
std::vector<std::string> keywordsOf(const std::string& prompt)
{
    std::vector<std::string> words;
    const std::size_t open = prompt.rfind('['), close = prompt.rfind(']');
    if (open == std::string::npos || close == std::string::npos || close < open) return words;
    const std::string inside = prompt.substr(open + 1, close - open - 1);
    for (std::size_t start = 0; start <= inside.size();) {
        std::size_t end = inside.find('/', start);
        if (end == std::string::npos) end = inside.size();
        if (end > start) words.push_back(inside.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

} // namespace

std::vector<std::string> completions(const std::string& prompt, bool atCommandPrompt)
{
    if (atCommandPrompt) return commandWords();
    if (prompt.starts_with("Dialog "))
        return {"@click", "@dblclick", "@type", "@text", "@key", "@select", "@tick", "@untick",
                "@cell", "@tree", "@tab", "@close", "@snapshot", "@show"};
    return keywordsOf(prompt);
}

} // namespace host
