#include "ui/Transcript.h"

#include <cstdio>

namespace ui {

Transcript& Transcript::instance()
{
    static Transcript transcript;
    return transcript;
}

void Transcript::write(std::string_view text)
{
    kept_.append(text);
    if (echo_) {
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fflush(stdout);
    }
}

namespace {

// The open line asks for the input ("Command: ", "Pick insertion point: ",
// "Dialog 25000 \"Plotvik\"> ", the plug-in's "Select graph line:"): the
// answer follows it on the same line.
bool endsInPrompt(const std::string& text)
{
    std::string_view end(text);
    while (end.ends_with(' ')) end.remove_suffix(1);
    return end.ends_with(':') || end.ends_with('>') || end.ends_with('?');
}

} // namespace

void Transcript::recordInput(std::string_view text, bool alreadyOnScreen)
{
    // A message ends its line; only a prompt has its answer beside it.
    if (!kept_.empty() && kept_.back() != '\n' && !endsInPrompt(kept_)) write("\n");
    kept_.append(text);
    kept_.push_back('\n');
    if (echo_ && !alreadyOnScreen) {
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }
}

} // namespace ui
