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

void Transcript::recordInput(std::string_view text, bool alreadyOnScreen)
{
    kept_.append(text);
    kept_.push_back('\n');
    if (echo_ && !alreadyOnScreen) {
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }
}

} // namespace ui
