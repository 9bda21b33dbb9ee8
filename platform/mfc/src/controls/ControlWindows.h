#pragma once

// What the control classes share: per-window state kept by handle until the
// window's WM_NCDESTROY, and the notification to the parent.

#include "afxwin.h"

#include <unordered_map>

namespace mfc {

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

} // namespace mfc
