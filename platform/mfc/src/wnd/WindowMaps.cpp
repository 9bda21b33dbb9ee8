#include "WindowMaps.h"

#include "afxwin.h"
#include "win/Session.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace {

// The maps of the session: the permanent one, and the temporary objects.
// Messages come in runs to one window: the last object found is kept at
// hand until the map changes.
struct Maps {
    std::unordered_map<HWND, CWnd*> permanent;
    HWND lastWindow = nullptr;
    CWnd* lastObject = nullptr;
    std::unordered_map<HWND, std::unique_ptr<CWnd>> temporary;

    // A temporary object outlives its window only as an object without one.
    ~Maps()
    {
        for (auto& [window, object] : temporary) object->m_hWnd = nullptr;
    }
};

Maps& maps() { return win::Session::current().part<Maps>(); }

// Filled while the library is loaded, before any session: read only after.
std::unordered_map<std::string, mfc::ObjectMaker>& wrapperClasses()
{
    static std::unordered_map<std::string, mfc::ObjectMaker> all;
    return all;
}

std::unique_ptr<CWnd> objectOfClass(HWND window)
{
    char name[32] = {};
    ::GetClassName(window, name, sizeof name);
    auto found = wrapperClasses().find(name);
    return found == wrapperClasses().end() ? std::make_unique<CWnd>() : found->second();
}

} // namespace

namespace mfc {

WrapperClass::WrapperClass(const char* windowClass, ObjectMaker make)
{
    wrapperClasses()[windowClass] = make;
}

CWnd* permanentWindow(HWND window)
{
    Maps& m = maps();
    if (window == m.lastWindow && m.lastObject != nullptr) return m.lastObject;
    auto found = m.permanent.find(window);
    if (found == m.permanent.end()) return nullptr;
    m.lastWindow = window;
    m.lastObject = found->second;
    return m.lastObject;
}

void mapWindow(HWND window, CWnd* object)
{
    Maps& m = maps();
    m.lastWindow = nullptr;
    m.lastObject = nullptr;
    m.permanent[window] = object;
}

void unmapWindow(HWND window, CWnd* object)
{
    Maps& m = maps();
    m.lastWindow = nullptr;
    m.lastObject = nullptr;
    auto found = m.permanent.find(window);
    if (found != m.permanent.end() && found->second == object) m.permanent.erase(found);
}

CWnd* temporaryWindow(HWND window)
{
    auto& map = maps().temporary;
    auto found = map.find(window);
    if (found != map.end()) return found->second.get();
    auto object = objectOfClass(window);
    object->m_hWnd = window; // not mapped: the window keeps its own behaviour
    return map.emplace(window, std::move(object)).first->second.get();
}

void dropTemporaryWindow(HWND window)
{
    auto& map = maps().temporary;
    auto found = map.find(window);
    if (found == map.end()) return;
    found->second->m_hWnd = nullptr;
    map.erase(found);
}

void deleteTemporaryWindows()
{
    auto& map = maps().temporary;
    for (auto& [window, object] : map) object->m_hWnd = nullptr;
    map.clear();
}

} // namespace mfc
