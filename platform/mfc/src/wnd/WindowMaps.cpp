#include "WindowMaps.h"

#include "afxwin.h"

#include <memory>
#include <unordered_map>

namespace {

std::unordered_map<HWND, CWnd*>& permanent()
{
    static std::unordered_map<HWND, CWnd*> map;
    return map;
}

std::unordered_map<HWND, std::unique_ptr<CWnd>>& temporary()
{
    static std::unordered_map<HWND, std::unique_ptr<CWnd>> map;
    return map;
}

} // namespace

namespace mfc {

CWnd* permanentWindow(HWND window)
{
    auto found = permanent().find(window);
    return found == permanent().end() ? nullptr : found->second;
}

void mapWindow(HWND window, CWnd* object)
{
    permanent()[window] = object;
}

void unmapWindow(HWND window, CWnd* object)
{
    auto found = permanent().find(window);
    if (found != permanent().end() && found->second == object) permanent().erase(found);
}

CWnd* temporaryWindow(HWND window)
{
    auto& map = temporary();
    auto found = map.find(window);
    if (found != map.end()) return found->second.get();
    auto object = std::make_unique<CWnd>();
    object->m_hWnd = window; // not mapped: the window keeps its own behaviour
    return map.emplace(window, std::move(object)).first->second.get();
}

void dropTemporaryWindow(HWND window)
{
    auto found = temporary().find(window);
    if (found == temporary().end()) return;
    found->second->m_hWnd = nullptr;
    temporary().erase(found);
}

void deleteTemporaryWindows()
{
    for (auto& [window, object] : temporary()) object->m_hWnd = nullptr;
    temporary().clear();
}

} // namespace mfc
