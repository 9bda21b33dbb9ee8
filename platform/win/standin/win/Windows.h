#pragma once

// Stand-in only: what the class library needs of the window manager beyond
// the system's own functions.

#include "windows.h"

#include <vector>

namespace win {

// Called once, by the next CreateWindowEx, with the new handle before the
// window gets WM_CREATE, so that a class library object can attach to it
// and see its creation (the framework's creation hook).
using CreationHook = void (*)(HWND window, void* context);
void hookNextCreation(CreationHook hook, void* context);

// The procedure of the window's class, below any subclass.
WNDPROC classProcedure(HWND window);

// The windows without a parent, oldest first: what a screen shows as
// windows of their own.
std::vector<HWND> topLevelWindows();


} // namespace win
