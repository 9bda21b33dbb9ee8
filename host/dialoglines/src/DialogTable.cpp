#include "DialogTable.h"

#include "afxcmn.h"
#include "win/ControlExtras.h"
#include "win/Description.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace host {

namespace {

struct Row {
    std::string id, kind, text, value, state;
    std::vector<std::string> details; // lines under the row: a tree's items, a list's rows in view
};

// A text on one line: its line breaks shown as " / ".
std::string oneLine(std::string text)
{
    std::erase(text, '\r');
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 3)) text.replace(at, 1, " / ");
    return text;
}

std::string caption(const std::string& text) { return oneLine(withoutAccelerator(text)); }

std::string textOf(HWND window) { return caption(CWnd::FromHandle(window)->windowText().str()); }

HTREEITEM treeItem(HWND tree, UINT code, HTREEITEM item)
{
    return reinterpret_cast<HTREEITEM>(::SendMessage(tree, TVM_GETNEXTITEM, code, reinterpret_cast<LPARAM>(item)));
}

// Every item of a tree with its value, as a person reads it row by row with
// every branch opened: indented by its level, a branch marked [+] while it
// is closed and [-] while it is open, the selected item marked.
void treeItems(HWND tree, HTREEITEM first, int level, std::vector<std::string>& out)
{
    for (HTREEITEM item = first; item; item = treeItem(tree, TVGN_NEXT, item)) {
        const auto text = reinterpret_cast<LPCTSTR>(::SendMessage(tree, TVM_PV_GETTEXT, reinterpret_cast<WPARAM>(item), 0));
        const UINT state = static_cast<UINT>(::SendMessage(tree, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(item), TVIS_EXPANDED | TVIS_SELECTED));
        HTREEITEM child = treeItem(tree, TVGN_CHILD, item);
        const std::string mark = !child ? "    " : (state & TVIS_EXPANDED) ? "[-] " : "[+] ";
        out.push_back(std::string(static_cast<std::size_t>(2 * level), ' ') + mark + oneLine(text ? text : "") +
                      ((state & TVIS_SELECTED) ? "   (selected)" : ""));
        if (child) treeItems(tree, child, level + 1, out);
    }
}

// The headings and the rows in view of a list, each row its number and its
// cells, the selected ones marked; the empty cells at a row's end left out.
void listRows(HWND list, std::vector<std::string>& out)
{
    const int columns = static_cast<int>(::SendMessage(list, LVM_PV_GETCOLUMNCOUNT, 0, 0));
    const int rows = static_cast<int>(::SendMessage(list, LVM_GETITEMCOUNT, 0, 0));
    const int top = static_cast<int>(::SendMessage(list, LVM_GETTOPINDEX, 0, 0));
    const int last = std::min(rows, top + static_cast<int>(::SendMessage(list, LVM_GETCOUNTPERPAGE, 0, 0))) - 1;
    auto joined = [columns](auto cell) {
        std::vector<std::string> cells;
        for (int c = 0; c < columns; ++c) cells.push_back(oneLine(cell(c)));
        while (!cells.empty() && cells.back().empty()) cells.pop_back();
        std::string line;
        for (std::size_t c = 0; c < cells.size(); ++c) line += (c ? " | " : "") + cells[c];
        return line;
    };
    out.push_back("columns: " + joined([list](int c) {
        char heading[128] = {};
        LVCOLUMN column{};
        column.pszText = heading;
        column.cchTextMax = sizeof heading;
        ::SendMessage(list, LVM_GETCOLUMN, static_cast<WPARAM>(c), reinterpret_cast<LPARAM>(&column));
        return std::string(heading);
    }));
    if (last < top) return;
    out.push_back("rows " + std::to_string(top) + " to " + std::to_string(last) + " in view:");
    for (int row = top; row <= last; ++row) {
        const bool selected = ::SendMessage(list, LVM_GETITEMSTATE, static_cast<WPARAM>(row), LVIS_SELECTED) != 0;
        out.push_back(std::to_string(row) + ": " + joined([list, row](int c) { return listText(list, row, c); }) +
                      (selected ? "   (selected)" : ""));
    }
}

// What the control tells of itself, and its state.
Row rowOf(HWND control)
{
    const win::Description d = win::describe(control);
    Row row{std::to_string(::GetDlgCtrlID(control)), d.kind, caption(d.text), oneLine(d.value), "", {}};
    if (!::IsWindowEnabled(control)) row.state = "disabled";
    if (::GetFocus() == control) row.state += row.state.empty() ? "focus" : ", focus";
    const std::string c = classOf(control);
    if (c == WC_TREEVIEW) treeItems(control, treeItem(control, TVGN_ROOT, nullptr), 0, row.details);
    else if (c == WC_LISTVIEW) listRows(control, row.details);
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

std::string withoutAccelerator(const std::string& caption)
{
    std::string shown;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] != '&') shown += caption[i];
        else if (i + 1 < caption.size()) shown += caption[++i];
    }
    return shown;
}

std::string classOf(HWND window)
{
    char name[32] = {};
    ::GetClassName(window, name, sizeof name);
    return name;
}

std::string listText(HWND list, int row, int column)
{
    char text[512] = {};
    LVITEM item{};
    item.iSubItem = column;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    ::SendMessage(list, LVM_GETITEMTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    return text;
}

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
        for (const std::string& detail : r.details) table += "           " + detail + "\n";
    }
    return table;
}

} // namespace host
