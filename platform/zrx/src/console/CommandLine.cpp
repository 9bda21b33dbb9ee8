#include "zrx/CommandLine.h"

#include "ui/Transcript.h"

#include <cstdarg>
#include <cstdio>
#include <string>

namespace zrx {

void startLine()
{
    auto& transcript = ui::Transcript::instance();
    if (!transcript.text().empty() && transcript.text().back() != '\n') transcript.write("\n");
}

void printLine(std::string_view text)
{
    // A text that brings its own line break uses it where a line is open,
    // and drops it where a line has just begun.
    auto& transcript = ui::Transcript::instance();
    bool atLineStart = transcript.text().empty() || transcript.text().back() == '\n';
    if (text.starts_with('\n')) {
        if (atLineStart) text.remove_prefix(1);
    } else if (!atLineStart) {
        transcript.write("\n");
    }
    transcript.write(text);
}

void printLinef(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    int size = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string text(size > 0 ? static_cast<std::size_t>(size) + 1 : 1, '\0');
    if (size > 0) std::vsnprintf(text.data(), text.size(), format, again);
    va_end(again);
    text.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
    printLine(text);
}

} // namespace zrx
