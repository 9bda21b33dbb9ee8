// Device contexts: handles of windows' client areas between GetDC and
// ReleaseDC. Handles are never reused in a process.

#include "WindowTable.h"
#include "win/Session.h"

HDC GetDC(HWND window)
{
    if (window && !win::windowOf(window)) return nullptr;
    HDC dc = reinterpret_cast<HDC>(win::nextProcessHandle());
    win::WindowTable::instance().contexts[dc] = window;
    return dc;
}

int ReleaseDC(HWND window, HDC dc)
{
    auto& contexts = win::WindowTable::instance().contexts;
    auto found = contexts.find(dc);
    if (found == contexts.end() || found->second != window) return 0;
    contexts.erase(found);
    return 1;
}

HWND WindowFromDC(HDC dc)
{
    auto& contexts = win::WindowTable::instance().contexts;
    auto found = contexts.find(dc);
    return found == contexts.end() ? nullptr : found->second;
}
