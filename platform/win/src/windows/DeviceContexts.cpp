// Device contexts: handles of windows' client areas between GetDC and
// ReleaseDC. Handles are never reused in a process.

#include "WindowTable.h"

#include <cstdint>
#include <unordered_map>

namespace {

std::unordered_map<HDC, HWND>& contexts()
{
    static std::unordered_map<HDC, HWND> all;
    return all;
}

} // namespace

HDC GetDC(HWND window)
{
    if (window && !win::windowOf(window)) return nullptr;
    static std::uintptr_t next = 1;
    HDC dc = reinterpret_cast<HDC>(next++);
    contexts()[dc] = window;
    return dc;
}

int ReleaseDC(HWND window, HDC dc)
{
    auto found = contexts().find(dc);
    if (found == contexts().end() || found->second != window) return 0;
    contexts().erase(found);
    return 1;
}

HWND WindowFromDC(HDC dc)
{
    auto found = contexts().find(dc);
    return found == contexts().end() ? nullptr : found->second;
}
