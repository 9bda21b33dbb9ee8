#pragma once

#include "windows.h"
#include "win/Windows.h"

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace win {

// The system's record of one window.
struct Window {
    HWND handle = nullptr;
    HWND parent = nullptr;
    std::vector<HWND> children; // in creation order, which is the tab order
    std::string className;
    std::string text;
    DWORD style = 0;
    DWORD exStyle = 0;
    UINT id = 0;
    RECT rect{}; // in the parent's coordinates
    WNDPROC classProc = nullptr;
    WNDPROC proc = nullptr;
    LONG_PTR userData = 0;
    HFONT font = nullptr;
    bool invalid = false;
    bool eraseNeeded = false;
    bool dying = false;
};

// Every window of the session by its handle, the class table, the focus,
// the capture, the posted-message queue and the creation hook. One thread, so no locks.
class WindowTable {
public:
    WindowTable();
    // The table of the current session.
    static WindowTable& instance();

    Window* find(HWND handle);
    Window& add(Window window);
    void remove(HWND handle);
    HWND newHandle();
    template <class F> void forEach(F f) const
    {
        for (const auto& [handle, window] : windows_) f(*window);
    }

    std::map<std::string, WNDPROC> classes; // upper-case names
    std::deque<MSG> queue;
    HWND focus = nullptr;
    HWND capture = nullptr;
    std::array<bool, 256> keysDown{}; // by key code, as the queue's key messages left them
    CreationHook creationHook = nullptr;
    void* creationContext = nullptr;

private:
    std::unordered_map<HWND, std::unique_ptr<Window>> windows_;
    // Messages come in runs to one window (a million rows set cell by
    // cell): the last window found is kept at hand.
    HWND lastHandle_ = nullptr;
    Window* lastWindow_ = nullptr;
};

// The window, or nullptr with ERROR_INVALID_WINDOW_HANDLE.
Window* windowOf(HWND handle);

} // namespace win
