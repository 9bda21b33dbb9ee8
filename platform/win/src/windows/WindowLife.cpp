// Creating and destroying windows.

#include "WindowTable.h"
#include "win/Windows.h"
#include "ui/CaselessText.h"

#include <algorithm>
#include <functional>
#include <utility>

using win::Window;
using win::WindowTable;

void win::hookNextCreation(CreationHook hook, void* context)
{
    auto& table = WindowTable::instance();
    table.creationHook = hook;
    table.creationContext = context;
}

WNDPROC win::classProcedure(HWND window)
{
    Window* w = WindowTable::instance().find(window);
    return w ? w->classProc : nullptr;
}

std::vector<HWND> win::topLevelWindows()
{
    std::vector<HWND> tops;
    WindowTable::instance().forEach([&tops](const Window& w) {
        if (!w.parent) tops.push_back(w.handle);
    });
    // Handles count up: their order is the order of creation.
    std::sort(tops.begin(), tops.end(), [](HWND a, HWND b) { return reinterpret_cast<std::uintptr_t>(a) < reinterpret_cast<std::uintptr_t>(b); });
    return tops;
}

BOOL RegisterClass(const WNDCLASS* windowClass)
{
    if (!windowClass || !windowClass->lpszClassName || !*windowClass->lpszClassName || !windowClass->lpfnWndProc) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    WindowTable::instance().classes[ui::upperCase(windowClass->lpszClassName)] = windowClass->lpfnWndProc;
    return TRUE;
}

HWND CreateWindowEx(DWORD exStyle, LPCTSTR className, LPCTSTR text, DWORD style, int x, int y, int width, int height,
                    HWND parent, UINT id, HINSTANCE, LPVOID param)
{
    auto& table = WindowTable::instance();
    auto cls = table.classes.find(ui::upperCase(className ? className : ""));
    if (cls == table.classes.end()) {
        SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
        return nullptr;
    }
    Window* parentWindow = nullptr;
    if (parent && !(parentWindow = win::windowOf(parent))) return nullptr;

    Window w;
    w.handle = table.newHandle();
    w.parent = parent;
    w.className = className;
    w.text = text ? text : "";
    w.style = style;
    w.exStyle = exStyle;
    w.id = id;
    w.rect = RECT{x, y, x + std::max(width, 0), y + std::max(height, 0)};
    w.classProc = w.proc = cls->second;
    HWND handle = table.add(std::move(w)).handle;
    if (parentWindow) parentWindow->children.push_back(handle);
    if (win::CreationHook hook = std::exchange(table.creationHook, nullptr)) hook(handle, table.creationContext);

    CREATESTRUCT create{param, parent, id, x, y, width, height, style, text, className, exStyle};
    if (SendMessage(handle, WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == -1) {
        DestroyWindow(handle);
        return nullptr;
    }
    return handle;
}

namespace {

bool inSubtree(HWND root, HWND candidate)
{
    for (HWND h = candidate; h; h = GetParent(h))
        if (h == root) return true;
    return false;
}

// WM_DESTROY to the window, then to each child's subtree in turn: top down.
// The children are looked up only when their turn comes, so a handler that
// destroys a child of its own (a tab control its pages) destroys that child
// whole, at once, while the objects behind it still exist; the child's turn
// is then gone. Marking each window only when its WM_DESTROY is sent keeps
// such a child destroyable until then.
void sendDestroy(HWND handle)
{
    auto& table = WindowTable::instance();
    Window* w = table.find(handle);
    if (!w || w->dying) return;
    w->dying = true;
    SendMessage(handle, WM_DESTROY, 0, 0);
    w = table.find(handle);
    if (!w) return;
    for (HWND child : std::vector<HWND>(w->children)) sendDestroy(child);
}

// WM_NCDESTROY from the innermost child up; then the records go.
void freeWindow(HWND handle)
{
    auto& table = WindowTable::instance();
    Window* w = table.find(handle);
    if (!w) return;
    for (HWND child : std::vector<HWND>(w->children)) freeWindow(child);
    if (table.find(handle)) SendMessage(handle, WM_NCDESTROY, 0, 0);
    w = table.find(handle);
    if (!w) return;
    if (Window* parent = table.find(w->parent)) std::erase(parent->children, handle);
    table.remove(handle);
}

} // namespace

BOOL DestroyWindow(HWND handle)
{
    auto& table = WindowTable::instance();
    Window* w = win::windowOf(handle);
    // A window whose destruction is under way goes with it.
    if (!w || w->dying) return w != nullptr;

    if (table.focus && inSubtree(handle, table.focus)) {
        HWND lost = table.focus;
        table.focus = nullptr;
        SendMessage(lost, WM_KILLFOCUS, 0, 0);
    }
    if (table.capture && inSubtree(handle, table.capture)) table.capture = nullptr;

    sendDestroy(handle);
    freeWindow(handle);
    return TRUE;
}

BOOL IsWindow(HWND handle)
{
    return handle && WindowTable::instance().find(handle) ? TRUE : FALSE;
}
