#include "host/DialogLinesOf.h"

#include "DialogTable.h"

#include "afxcmn.h"
#include "mfc/MessagePump.h"
#include "win/ControlExtras.h"

#include <cctype>
#include <cstring>
#include <vector>

namespace host {

namespace {

std::string id(HWND control) { return std::to_string(::GetDlgCtrlID(control)); }

std::string treeText(HWND tree, HTREEITEM item)
{
    auto text = reinterpret_cast<LPCTSTR>(::SendMessage(tree, TVM_PV_GETTEXT, reinterpret_cast<WPARAM>(item), 0));
    return text ? text : "";
}

// The labels from the top item down to the item, as @tree names it.
std::string treePath(HWND tree, HTREEITEM item)
{
    std::vector<std::string> labels;
    for (HTREEITEM at = item; at;
         at = reinterpret_cast<HTREEITEM>(::SendMessage(tree, TVM_GETNEXTITEM, TVGN_PARENT, reinterpret_cast<LPARAM>(at)))) {
        const std::string text = treeText(tree, at);
        labels.insert(labels.begin(), text.substr(0, text.find(':')));
    }
    std::string path;
    for (const std::string& label : labels) path += (path.empty() ? "" : "/") + label;
    return path;
}

// The control a click at the point lands on, and the point in its client
// coordinates.
HWND controlAt(HWND dialog, POINT client, POINT& inControl)
{
    POINT screen = client;
    ::ClientToScreen(dialog, &screen);
    HWND hit = mfc::windowAt(dialog, screen);
    // A page (a dialog inside the dialog) is no control.
    if (hit == dialog || classOf(hit) == "#32770") return nullptr;
    inControl = screen;
    ::ScreenToClient(hit, &inControl);
    return hit;
}

} // namespace

std::optional<std::string> lineForClick(HWND dialog, POINT client)
{
    bool onBar = false;
    if (auto scroll = lineForScrollBar(dialog, client, onBar); scroll || onBar) return scroll;
    POINT at{};
    HWND control = controlAt(dialog, client, at);
    if (!control) return std::nullopt;
    const std::string c = classOf(control);
    if (c == WC_LISTVIEW) {
        LVHITTESTINFO info{at, 0, -1, -1};
        ::SendMessage(control, LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(&info));
        if (info.iItem < 0) return std::nullopt;
        return "@cell " + id(control) + " " + std::to_string(info.iItem) + " " + std::to_string(info.iSubItem);
    }
    if (c == WC_TREEVIEW) {
        TVHITTESTINFO info{at, 0, nullptr};
        auto item = reinterpret_cast<HTREEITEM>(::SendMessage(control, TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&info)));
        if (item && info.flags == TVHT_ONITEMBUTTON) return "@expand " + id(control) + " " + treePath(control, item);
        if (!item || !(info.flags & (TVHT_ONITEMLABEL | TVHT_ONITEMRIGHT))) return std::nullopt;
        return "@tree " + id(control) + " " + treePath(control, item);
    }
    if (c == WC_TABCONTROL) {
        TCHITTESTINFO info{at, 0};
        const int tab = static_cast<int>(::SendMessage(control, TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&info)));
        if (tab < 0) return std::nullopt;
        return "@tab " + id(control) + " " + std::to_string(tab);
    }
    if (c == "Static") return std::nullopt;
    // Where in an edit counts (the caret goes there), unless it is the
    // middle, where a plain @click lands.
    RECT r{};
    ::GetWindowRect(control, &r);
    POINT screen = client;
    ::ClientToScreen(dialog, &screen);
    if (c == "Edit" && (screen.x != (r.left + r.right) / 2 || screen.y != (r.top + r.bottom) / 2))
        return "@click " + id(control) + " " + std::to_string(at.x) + " " + std::to_string(at.y);
    return "@click " + id(control);
}

namespace {

std::optional<std::string> keyName(UINT virtualKey)
{
    switch (virtualKey) {
    case VK_RETURN: return "@key Enter";
    case VK_ESCAPE: return "@key Escape";
    case VK_TAB: return "@key Tab";
    case VK_BACK: return "@key Back";
    case VK_DELETE: return "@key Delete";
    case VK_LEFT: return "@key Left";
    case VK_RIGHT: return "@key Right";
    case VK_UP: return "@key Up";
    case VK_DOWN: return "@key Down";
    case VK_HOME: return "@key Home";
    case VK_END: return "@key End";
    case VK_F2: return "@key F2";
    default: return std::nullopt;
    }
}

} // namespace

std::optional<std::string> lineForKey(UINT virtualKey, char character, bool shift, bool alt)
{
    const auto u = static_cast<unsigned char>(character);
    if (alt) return std::isalnum(u) ? std::optional<std::string>("@key Alt+" + std::string(1, static_cast<char>(std::toupper(u)))) : std::nullopt;
    if (auto named = keyName(virtualKey)) return shift ? "@key Shift+" + named->substr(5) : *named;
    if (character == ' ') return "@key Space";
    if (static_cast<unsigned char>(character) > ' ') return "@type " + std::string(1, character);
    return std::nullopt;
}

std::string treePathOf(HWND tree, HTREEITEM item) { return treePath(tree, item); }

} // namespace host
