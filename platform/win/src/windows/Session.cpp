#include "win/Session.h"

#include "WindowTable.h"

namespace win {

namespace {

// The session is made on first use and replaced only by resetSession; it is
// not destroyed when the process ends, since windows of objects with static
// lifetime may still go then.
Session* session = nullptr;

} // namespace

Session::Session() : windows_(std::make_unique<WindowTable>()) {}

// The parts go last made first (a later part may lean on an earlier one),
// one at a time, so that what a part's objects do as they go still finds
// the parts left; then the windows' records.
Session::~Session()
{
    while (!parts_.empty()) parts_.pop_back();
    windows_.reset();
}

Session& Session::current()
{
    if (!session) session = new Session;
    return *session;
}

// Part ids and handles count for the whole process, across sessions.
std::size_t Session::newPartId()
{
    static std::size_t count = 0;
    return count++;
}

std::uintptr_t nextProcessHandle()
{
    static std::uintptr_t next = 0x10000;
    return next++;
}

void resetSession()
{
    auto& table = WindowTable::instance();
    std::vector<HWND> tops;
    table.forEach([&tops](const Window& w) {
        if (!w.parent) tops.push_back(w.handle);
    });
    for (HWND h : tops) DestroyWindow(h);
    // What the windows' destruction left (a part's objects, queued
    // messages) goes with the session.
    delete session;
    session = new Session;
}

} // namespace win
