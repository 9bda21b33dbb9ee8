#pragma once

#include "windows.h"

class CWnd;

namespace mfc {

// The permanent handle map: windows with an object attached.
CWnd* permanentWindow(HWND window);
void mapWindow(HWND window, CWnd* object);
void unmapWindow(HWND window, CWnd* object);

// Temporary objects for windows without one; they go when the modal loop
// is idle (deleteTemporaryWindows) or when an object subclasses the window.
CWnd* temporaryWindow(HWND window);
void dropTemporaryWindow(HWND window);
void deleteTemporaryWindows();

} // namespace mfc
