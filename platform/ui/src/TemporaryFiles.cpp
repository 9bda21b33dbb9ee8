#include "TemporaryFiles.h"

#include <atomic>
#include <climits>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <pthread.h>
#include <unistd.h>

namespace ui::temporary_files {

namespace {

// A few replacements are under way at once at most (a drawing and its
// picture); a slot is free, being filled, or holds a path the handler may
// remove.
constexpr int kSlots = 8;
enum State : int { kFree, kFilling, kHeld };

struct Slot {
    std::atomic<int> state{kFree};
    char path[PATH_MAX];
};

Slot slots[kSlots];
static_assert(std::atomic<int>::is_always_lock_free, "the handler reads the slots' states");

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

extern "C" void removeAndEnd(int signal)
{
    for (Slot& slot : slots) {
        if (slot.state.load() == kHeld) ::unlink(slot.path);
    }
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// At every replacement, for each signal whose handling is the default:
// another part of the program (the terminal's line editor handles Ctrl-C)
// may have taken a signal over, or given it back, since the last one.
void installWhereDefault()
{
    for (int signal : kSignals) {
        struct sigaction current;
        if (::sigaction(signal, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) continue;
        struct sigaction handler = {};
        handler.sa_handler = removeAndEnd;
        sigemptyset(&handler.sa_mask);
        for (int other : kSignals) sigaddset(&handler.sa_mask, other);
        ::sigaction(signal, &handler, nullptr);
    }
}

int remember(const char* path)
{
    if (std::strlen(path) >= PATH_MAX) return -1;
    for (int i = 0; i < kSlots; ++i) {
        int expected = kFree;
        if (!slots[i].state.compare_exchange_strong(expected, kFilling)) continue;
        std::strcpy(slots[i].path, path);
        slots[i].state.store(kHeld);
        return i;
    }
    return -1;
}

} // namespace

int createRemembered(char* pattern, int flags, int& slot)
{
    installWhereDefault();
    // A signal between the file's creation and its slot would leave it.
    sigset_t blocked, before;
    sigemptyset(&blocked);
    for (int signal : kSignals) sigaddset(&blocked, signal);
    ::pthread_sigmask(SIG_BLOCK, &blocked, &before);
    int fd = ::mkostemp(pattern, flags);
    int error = errno;
    slot = fd >= 0 ? remember(pattern) : -1;
    ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
    errno = error;
    return fd;
}

void forget(int slot)
{
    if (slot >= 0 && slot < kSlots) slots[slot].state.store(kFree);
}

} // namespace ui::temporary_files
