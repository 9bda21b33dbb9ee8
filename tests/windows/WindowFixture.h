#pragma once

#include "CleanSession.h"
#include "ProcessState.h"
#include "afxwin.h"
#include "win/Windows.h"
#include "mfc/MessagePump.h"

#include "ui/Transcript.h"
#include "ui/UserActions.h"
#include "win/Session.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Every test starts from a fresh process state (ProcessState.h: no windows,
// no queued input, a quiet transcript), made in the constructor before a
// derived fixture's members make their windows, and ends with no windows.
// Dialogs run strict: a window the script does not answer is a script
// error; at the end every line must be taken and no error line written
// (CleanSession.h).
class WindowTest : public ::testing::Test {
protected:
    WindowTest()
    {
        resetProcessState();
        ui::UserActions::instance().setStrict(true);
    }
    void TearDown() override
    {
        expectCleanEndOfSession(errors_.count());
        win::resetSession();
    }
    // The error lines written since the last call, for the test to check.
    std::vector<std::string> takeErrors() { return errors_.take(); }
    TakenErrors errors_;

    // The centre of a window in screen coordinates.
    static POINT centreOf(HWND window)
    {
        RECT r;
        ::GetWindowRect(window, &r);
        return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
};

// A top-level window of a plain class, for tests that need a parent.
inline HWND plainWindow(CWnd& object, const RECT& rect)
{
    static const WNDCLASS plain{"PvTestPlain", &::DefWindowProc};
    ::RegisterClass(&plain);
    object.CreateEx(0, "PvTestPlain", "", WS_VISIBLE, rect, nullptr, 0);
    return object.m_hWnd;
}

inline void PrintTo(const CRect& r, std::ostream* out)
{
    *out << "(" << r.left << "," << r.top << ")-(" << r.right << "," << r.bottom << ")";
}
