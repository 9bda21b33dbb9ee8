// Creating and destroying windows.

#include "WindowTable.h"
#include "win/Windows.h"
#include "ui/CaselessText.h"

#include <algorithm>
#include <functional>
#include <utility>

using win::Window;
using win::WindowTable;

namespace {

win::CreationHook creationHook = nullptr;
void* creationContext = nullptr;

} // namespace

void win::hookNextCreation(CreationHook hook, void* context)
{
    creationHook = hook;
    creationContext = context;
}

WNDPROC win::classProcedure(HWND window)
{
    Window* w = WindowTable::instance().find(window);
    return w ? w->classProc : nullptr;
}

void win::destroyAllWindows()
{
    auto& table = WindowTable::instance();
    std::vector<HWND> tops;
    table.forEach([&tops](const Window& w) {
        if (!w.parent) tops.push_back(w.handle);
    });
    for (HWND h : tops) DestroyWindow(h);
    table.queue.clear();
    table.focus = nullptr;
    table.capture = nullptr;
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
    if (win::CreationHook hook = std::exchange(creationHook, nullptr)) hook(handle, creationContext);

    CREATESTRUCT create{param, parent, id, x, y, width, height, style, text, className, exStyle};
    if (SendMessage(handle, WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == -1) {
        DestroyWindow(handle);
        return nullptr;
    }
    return handle;
}

namespace {

void collectSubtree(HWND handle, std::vector<HWND>& out)
{
    out.push_back(handle);
    if (Window* w = WindowTable::instance().find(handle))
        for (HWND child : std::vector<HWND>(w->children)) collectSubtree(child, out);
}

bool inSubtree(HWND root, HWND candidate)
{
    for (HWND h = candidate; h; h = GetParent(h))
        if (h == root) return true;
    return false;
}

} // namespace

BOOL DestroyWindow(HWND handle)
{
    auto& table = WindowTable::instance();
    Window* w = win::windowOf(handle);
    if (!w || w->dying) return w != nullptr;

    if (table.focus && inSubtree(handle, table.focus)) {
        HWND lost = table.focus;
        table.focus = nullptr;
        SendMessage(lost, WM_KILLFOCUS, 0, 0);
    }
    if (table.capture && inSubtree(handle, table.capture)) table.capture = nullptr;

    // The window first, then each child's subtree: WM_DESTROY top down.
    std::vector<HWND> subtree;
    collectSubtree(handle, subtree);
    for (HWND h : subtree) {
        if (Window* each = table.find(h)) each->dying = true;
    }
    for (HWND h : subtree) {
        if (table.find(h)) SendMessage(h, WM_DESTROY, 0, 0);
    }
    // WM_NCDESTROY bottom up; then the records go.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        if (table.find(*it)) SendMessage(*it, WM_NCDESTROY, 0, 0);
    }
    if (Window* self = table.find(handle); self && self->parent) {
        if (Window* parent = table.find(self->parent)) std::erase(parent->children, handle);
    }
    for (HWND h : subtree) table.remove(h);
    return TRUE;
}

BOOL IsWindow(HWND handle)
{
    return handle && WindowTable::instance().find(handle) ? TRUE : FALSE;
}
