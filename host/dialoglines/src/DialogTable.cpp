#include "DialogTable.h"

#include "afxcmn.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace host {

namespace {

struct Row {
    std::string id, kind, text, value, state;
};

std::string classOf(HWND window)
{
    char name[32] = {};
    ::GetClassName(window, name, sizeof name);
    return name;
}

// A text on one line: its line breaks shown as " / ".
std::string textOf(HWND window)
{
    std::string text = CWnd::FromHandle(window)->windowText().str();
    std::erase(text, '&');
    std::erase(text, '\r');
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 3)) text.replace(at, 1, " / ");
    return text;
}

std::string tabCaptions(HWND tabs, std::string& selected)
{
    std::string all;
    const int count = static_cast<int>(::SendMessage(tabs, TCM_GETITEMCOUNT, 0, 0));
    const int current = static_cast<int>(::SendMessage(tabs, TCM_GETCURSEL, 0, 0));
    for (int i = 0; i < count; ++i) {
        char caption[256] = {};
        TCITEM tab{};
        tab.mask = TCIF_TEXT;
        tab.pszText = caption;
        tab.cchTextMax = sizeof caption;
        ::SendMessage(tabs, TCM_GETITEM, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&tab));
        all += (i ? " | " : "") + std::string(caption);
        if (i == current) selected = caption;
    }
    return all;
}

Row rowOf(HWND control)
{
    Row row{std::to_string(::GetDlgCtrlID(control)), "", textOf(control), "", ""};
    const std::string c = classOf(control);
    const auto style = static_cast<UINT>(::GetWindowLongPtr(control, GWL_STYLE));
    if (c == "Button") {
        const UINT type = style & BS_TYPEMASK;
        if (type == BS_AUTOCHECKBOX || type == BS_CHECKBOX) {
            row.kind = "check box";
            row.value = ::SendMessage(control, BM_GETCHECK, 0, 0) == BST_CHECKED ? "ticked" : "not ticked";
        } else if (type == BS_GROUPBOX) {
            row.kind = "group";
        } else {
            row.kind = type == BS_OWNERDRAW ? "colour button" : "button";
        }
    } else if (c == "Edit") {
        row.kind = "edit";
        row.value = "\"" + row.text + "\"";
        row.text.clear();
    } else if (c == "Static") {
        row.kind = "text";
    } else if (c == "ComboBox") {
        row.kind = "combo box";
        const int selected = static_cast<int>(::SendMessage(control, CB_GETCURSEL, 0, 0));
        const int count = static_cast<int>(::SendMessage(control, CB_GETCOUNT, 0, 0));
        char item[256] = {};
        if (selected >= 0) ::SendMessage(control, CB_GETLBTEXT, static_cast<WPARAM>(selected), reinterpret_cast<LPARAM>(item));
        row.value = selected >= 0 ? "\"" + std::string(item) + "\"" : "none";
        row.text = std::to_string(count) + " items";
    } else if (c == WC_LISTVIEW) {
        row.kind = "list";
        row.value = std::to_string(::SendMessage(control, LVM_GETITEMCOUNT, 0, 0)) + " rows";
    } else if (c == WC_TREEVIEW) {
        row.kind = "tree";
        row.value = std::to_string(::SendMessage(control, TVM_GETCOUNT, 0, 0)) + " items";
    } else if (c == WC_TABCONTROL) {
        row.kind = "tabs";
        std::string selected;
        row.text = tabCaptions(control, selected);
        row.value = "\"" + selected + "\"";
    } else {
        row.kind = c;
    }
    if (!::IsWindowEnabled(control)) row.state = "disabled";
    if (::GetFocus() == control) row.state += row.state.empty() ? "focus" : ", focus";
    return row;
}

// The controls shown, page by page (a page is a dialog inside a control,
// the tab control's pages); what else lies inside a control (the "*" button
// of a list) belongs to it, but an editor open in it is a control of its own.
void collect(HWND parent, std::vector<Row>& rows, bool inControl)
{
    for (HWND child = ::GetWindow(parent, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (!::IsWindowVisible(child)) continue;
        const std::string c = classOf(child);
        if (c == "#32770") {
            collect(child, rows, false);
            continue;
        }
        if (inControl && c != "Edit" && c != "ComboBox") continue;
        // A text without a text shows nothing.
        if (c == "Static" && textOf(child).empty()) continue;
        rows.push_back(rowOf(child));
        collect(child, rows, true);
    }
}

std::string cut(std::string text, std::size_t width)
{
    if (text.size() > width) text = text.substr(0, width - 3) + "...";
    return text;
}

} // namespace

std::string dialogTable(HWND dialog, const std::string& name)
{
    std::vector<Row> rows;
    collect(dialog, rows, false);
    std::string table = name + ":\n";
    char line[512];
    std::snprintf(line, sizeof line, "  %-6s %-13s %-34s %-16s %s\n", "id", "kind", "caption or text", "value", "state");
    table += line;
    for (const Row& r : rows) {
        std::snprintf(line, sizeof line, "  %-6s %-13s %-34s %-16s %s", r.id.c_str(), r.kind.c_str(), cut(r.text, 34).c_str(),
                      cut(r.value, 16).c_str(), r.state.c_str());
        std::string text = line;
        while (!text.empty() && text.back() == ' ') text.pop_back();
        table += text + "\n";
    }
    return table;
}

} // namespace host
