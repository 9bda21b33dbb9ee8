/*
 * Counts the items of one piece of work at a time, rewriting a single line on stderr until other
 * work starts or endProgress erases it.
 */
#include "ui/Progress.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace ui {

namespace {

constexpr long kFirstShown = 100000;
constexpr long kStep = 10000;

struct Work {
    const char* what = nullptr;
    long count = 0;
    bool shown = false;
};

Work work;

bool toTerminal()
{
    static const bool terminal = ::isatty(STDERR_FILENO) == 1;
    return terminal;
}

} // namespace

void countProgress(const char* what, const char* items)
{
    if (work.what != what && (work.what == nullptr || std::strcmp(work.what, what) != 0)) {
        endProgress();
        // Only the pointer is kept, so the caller's string must outlive the count.
        work.what = what;
    }
    ++work.count;
    // On a terminal the count appears at 100000, then 110000, 120000 and so on.
    if (work.count < kFirstShown || work.count % kStep != 0 || !toTerminal()) return;
    std::fprintf(stderr, "\r%s: %ld %s\x1b[K", what, work.count, items);
    std::fflush(stderr);
    work.shown = true;
}

void endProgress()
{
    if (work.shown) {
        std::fputs("\r\x1b[K", stderr);
        std::fflush(stderr);
    }
    work = Work{};
}

} // namespace ui
