#include "WindowTable.h"
#include "../controls/ControlClasses.h"
#include "win/Session.h"

namespace win {

WindowTable::WindowTable()
{
    addSystemClasses(classes);
}

WindowTable& WindowTable::instance()
{
    return Session::current().windows();
}

Window* WindowTable::find(HWND handle)
{
    if (handle == lastHandle_ && lastWindow_ != nullptr) return lastWindow_;
    auto found = windows_.find(handle);
    if (found == windows_.end()) return nullptr;
    lastHandle_ = handle;
    lastWindow_ = found->second.get();
    return lastWindow_;
}

Window& WindowTable::add(Window window)
{
    auto owned = std::make_unique<Window>(std::move(window));
    Window& added = *owned;
    // Each record has its own heap block, so pointers to it survive later additions.
    windows_.emplace(added.handle, std::move(owned));
    return added;
}

void WindowTable::remove(HWND handle)
{
    // The cached pointer must go with its record, or find would return freed memory.
    if (handle == lastHandle_) {
        lastHandle_ = nullptr;
        lastWindow_ = nullptr;
    }
    windows_.erase(handle);
}

// Handles are never reused in a process, not even by a later session, so
// a stale handle can never reach a newer window: the count outlives the
// sessions.
HWND WindowTable::newHandle()
{
    return reinterpret_cast<HWND>(nextProcessHandle());
}

Window* windowOf(HWND handle)
{
    Window* window = handle ? WindowTable::instance().find(handle) : nullptr;
    if (!window) SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return window;
}

} // namespace win
