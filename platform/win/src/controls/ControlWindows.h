#pragma once

// What the control classes share: per-window state kept by handle until the
// window's WM_NCDESTROY, and the notification to the parent.

#include "windows.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace win {

template <class State> class StateTable {
public:
    State& of(HWND window) { return states_[window]; }
    State* find(HWND window)
    {
        auto found = states_.find(window);
        return found == states_.end() ? nullptr : &found->second;
    }
    void forget(HWND window) { states_.erase(window); }

private:
    std::unordered_map<HWND, State> states_;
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

LRESULT buttonProc(HWND, UINT, WPARAM, LPARAM);
LRESULT staticProc(HWND, UINT, WPARAM, LPARAM);
LRESULT editProc(HWND, UINT, WPARAM, LPARAM);
LRESULT comboProc(HWND, UINT, WPARAM, LPARAM);
LRESULT dialogProc(HWND, UINT, WPARAM, LPARAM);
LRESULT listViewProc(HWND, UINT, WPARAM, LPARAM);
LRESULT treeViewProc(HWND, UINT, WPARAM, LPARAM);
LRESULT tabProc(HWND, UINT, WPARAM, LPARAM);

} // namespace win
