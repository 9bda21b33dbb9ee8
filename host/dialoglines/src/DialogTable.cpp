#include "DialogTable.h"

#include "afxcmn.h"
#include "win/Description.h"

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
std::string oneLine(std::string text)
{
    std::erase(text, '\r');
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 3)) text.replace(at, 1, " / ");
    return text;
}

// A caption as a person reads it: without the "&" that marks its mnemonic.
std::string caption(std::string text)
{
    std::erase(text, '&');
    return oneLine(text);
}

std::string textOf(HWND window) { return caption(CWnd::FromHandle(window)->windowText().str()); }

// What the control tells of itself, and its state.
Row rowOf(HWND control)
{
    const win::Description d = win::describe(control);
    Row row{std::to_string(::GetDlgCtrlID(control)), d.kind, caption(d.text), oneLine(d.value), ""};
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
