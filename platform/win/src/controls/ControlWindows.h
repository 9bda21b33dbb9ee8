#pragma once

// What the control classes share: per-window state kept by handle until the
// window's WM_NCDESTROY, and the notification to the parent.

#include "windows.h"
#include "win/Description.h"
#include "win/Session.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace win {

template <class State> class StateTable {
public:
    // The state of the window last asked for is kept at hand: a control
    // takes its messages in runs (a list filled row by row), and the map's
    // elements stay where they are until they are forgotten.
    State& of(HWND window)
    {
        if (window != lastWindow_ || !lastState_) {
            lastState_ = &states_[window];
            lastWindow_ = window;
        }
        return *lastState_;
    }
    State* find(HWND window)
    {
        if (window == lastWindow_ && lastState_) return lastState_;
        auto found = states_.find(window);
        return found == states_.end() ? nullptr : &found->second;
    }
    void forget(HWND window)
    {
        if (window == lastWindow_) lastState_ = nullptr;
        states_.erase(window);
    }

private:
    std::unordered_map<HWND, State> states_;
    HWND lastWindow_ = nullptr;
    State* lastState_ = nullptr;
};

// The window's text, as WM_GETTEXT gives it.
inline std::string windowText(HWND window)
{
    int length = ::GetWindowTextLength(window);
    std::vector<char> buffer(static_cast<std::size_t>(length) + 1, '\0');
    ::GetWindowText(window, buffer.data(), length + 1);
    return buffer.data();
}

// WM_COMMAND with the control's id and the code to its parent.
inline void notifyParent(HWND control, UINT code)
{
    if (HWND parent = ::GetParent(control))
        ::SendMessage(parent, WM_COMMAND, MAKELONG(static_cast<WORD>(::GetDlgCtrlID(control)), static_cast<WORD>(code)),
                      reinterpret_cast<LPARAM>(control));
}

} // namespace win
