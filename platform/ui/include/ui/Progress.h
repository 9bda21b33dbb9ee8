#pragma once

// Long work at a terminal shows how far it got: from the 100,000th item of
// one piece of work on, a line on standard error, only when standard error
// is a terminal, and never in the transcript. A piece of work ends with the
// next user action or the next text of the transcript, which wipe the line.

namespace ui {

// One more item of the work named: "Filling a list", "rows".
void countProgress(const char* what, const char* items);
// The work is over: the line, when shown, is wiped.
void endProgress();

} // namespace ui
