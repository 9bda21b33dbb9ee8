#include "WindowMaps.h"

#include "afxcmn.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace {

std::unordered_map<HWND, CWnd*>& permanent()
{
    static std::unordered_map<HWND, CWnd*> map;
    return map;
}

// Messages come in runs to one window: the last object found is kept at
// hand until the map changes.
HWND lastWindow = nullptr;
CWnd* lastObject = nullptr;

std::unordered_map<HWND, std::unique_ptr<CWnd>>& temporary()
{
    static std::unordered_map<HWND, std::unique_ptr<CWnd>> map;
    return map;
}

// A temporary object of the class library's class for the window's class,
// so that the usual "(CEdit*)GetDlgItem(id)" reaches an object of that class.
std::unique_ptr<CWnd> objectOfClass(HWND window)
{
    char name[32] = {};
    ::GetClassName(window, name, sizeof name);
    const std::string c = name;
    if (c == "Button") return std::make_unique<CButton>();
    if (c == "Edit") return std::make_unique<CEdit>();
    if (c == "Static") return std::make_unique<CStatic>();
    if (c == "ComboBox") return std::make_unique<CComboBox>();
    if (c == WC_LISTVIEW) return std::make_unique<CListCtrl>();
    if (c == WC_TREEVIEW) return std::make_unique<CTreeCtrl>();
    if (c == WC_TABCONTROL) return std::make_unique<CTabCtrl>();
    return std::make_unique<CWnd>();
}

} // namespace

namespace mfc {

CWnd* permanentWindow(HWND window)
{
    if (window == lastWindow && lastObject != nullptr) return lastObject;
    auto found = permanent().find(window);
    if (found == permanent().end()) return nullptr;
    lastWindow = window;
    lastObject = found->second;
    return lastObject;
}

void mapWindow(HWND window, CWnd* object)
{
    lastWindow = nullptr;
    lastObject = nullptr;
    permanent()[window] = object;
}

void unmapWindow(HWND window, CWnd* object)
{
    lastWindow = nullptr;
    lastObject = nullptr;
    auto found = permanent().find(window);
    if (found != permanent().end() && found->second == object) permanent().erase(found);
}

CWnd* temporaryWindow(HWND window)
{
    auto& map = temporary();
    auto found = map.find(window);
    if (found != map.end()) return found->second.get();
    auto object = objectOfClass(window);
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
