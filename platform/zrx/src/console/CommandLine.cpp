#include "zrx/CommandLine.h"

#include "ui/Transcript.h"
#include "ui/Format.h"
#include <optional>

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
    std::optional<std::string> text = ui::formatV(format, args);
    va_end(args);
    printLine(text ? *text : std::string());
}

void printError(std::string_view text)
{
    ui::Transcript::instance().writeError(text);
}

void printErrorf(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::optional<std::string> text = ui::formatV(format, args);
    va_end(args);
    printError(text ? *text : std::string());
}

} // namespace zrx
