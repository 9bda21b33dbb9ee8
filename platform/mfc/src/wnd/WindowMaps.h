#pragma once

#include "windows.h"

#include <memory>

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

// The class library's class of a window class, for the temporary objects
// of its windows, so that the usual "(CEdit*)GetDlgItem(id)" reaches an
// object of that class. Each wrapper's file enters its own with one
// WrapperClass object; a window of any other class gets a plain CWnd.
using ObjectMaker = std::unique_ptr<CWnd> (*)();
struct WrapperClass {
    WrapperClass(const char* windowClass, ObjectMaker make);
};
template <class T> std::unique_ptr<CWnd> makeObject() { return std::make_unique<T>(); }

} // namespace mfc
