#pragma once

#include <string_view>

namespace zrx {

// The host's own messages and prompts on the command line: each begins on a
// line of its own without leaving an empty line behind the user's input
// (a leading "\n" of the text counts as the line break).
// (Applications print with zcutPrintf and place their line breaks themselves.)
void printLine(std::string_view text);
void startLine();
void printLinef(const char* format, ...) __attribute__((format(printf, 1, 2)));
// An error of the session on a line of its own: see ui::Transcript::writeError.
void printError(std::string_view text);
void printErrorf(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace zrx
