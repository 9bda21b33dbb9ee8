#pragma once

// Stand-in only: everything the window system holds for the process (its
// windows, the class table, the message queue, the focus and the capture,
// the device contexts, the state every control class keeps of its windows
// and the class library's handle maps) lives in one session object. One
// reset destroys the windows still there and puts a new, empty session in
// its place, so that nothing of one test or session reaches the next.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace win {

class WindowTable;

class Session {
public:
    Session();
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // The session of the process, made on first use.
    static Session& current();

    WindowTable& windows() { return *windows_; }

    // The part of the session that one piece of the window system keeps
    // (a control class its per-window state, the class library its maps),
    // made empty on first use in each session. T is the piece's own type;
    // the part lives until the session is replaced.
    template <class T> T& part()
    {
        static const std::size_t id = newPartId();
        if (id >= parts_.size()) parts_.resize(id + 1);
        std::unique_ptr<Part>& slot = parts_[id];
        if (!slot) slot = std::make_unique<Holder<T>>();
        return static_cast<Holder<T>&>(*slot).value;
    }

private:
    struct Part {
        virtual ~Part() = default;
    };
    template <class T> struct Holder : Part {
        T value;
    };
    static std::size_t newPartId();

    std::unique_ptr<WindowTable> windows_;
    std::vector<std::unique_ptr<Part>> parts_;
};

// A number no handle of the process (window, device context, brush) had
// before, in this session or an earlier one: a stale handle never reaches
// a newer object.
std::uintptr_t nextProcessHandle();

// Destroys every window left (as DestroyWindow does, so their objects hear
// of it), then replaces the session by a new one: no windows, no queued
// messages, no focus, capture or device contexts, and every part empty.
void resetSession();

} // namespace win
