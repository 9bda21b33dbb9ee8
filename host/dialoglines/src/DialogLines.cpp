// The lines of the user-action stream that are done in an open dialog,
// each translated into what a person's hand does there: clicks at the
// middle of a control, of a cell, of a tree item or of a tab, keys and
// typed characters, delivered as the window messages the mouse and the
// keyboard send.
//
//   @click CONTROL [X Y]    @dblclick CONTROL       @type TEXT
//   (X Y a point of the control's client area; its middle without them)
//   @text CONTROL TEXT      @key NAME               @select CONTROL ITEM
//   (NAME a key's name, Shift+NAME, or Alt+ and a letter: @key Alt+D)
//   @tick CONTROL           @untick CONTROL         @cell CONTROL ROW COL
//   (ROW a number from 0, or the text of the row's first column in quotes)
//   @tree CONTROL A/B/C     @tab CONTROL TAB        @tab "CAPTION"
//   @expand CONTROL A/B     (the box that opens or closes the branch)
//   @scroll CONTROL Up|Down|PageUp|PageDown|Top|Bottom|ROW  (its scroll bar)
//   @wheel CONTROL NOTCHES  (positive towards the user, down the rows)
//   @close                  @snapshot FILE          @show
//
// CONTROL is a control id (25022) or the control's text in quotes ("Draw
// graph"); only visible controls of the dialog and its pages count. A TEXT
// in double quotes keeps the blanks at its ends.

#include "host/DialogLines.h"
#include "host/DialogLinesOf.h"

#include "DialogTable.h"
#include "ui/Transcript.h"

#include "afxcmn.h"
#include "mfc/MessagePump.h"
#include "win/Painting.h"

#include "ui/CaselessText.h"
#include "win/ControlExtras.h"

#include <cctype>
#include <string_view>
#include <charconv>
#include <cstring>
#include <algorithm>
#include <functional>
#include <map>
#include <vector>

namespace host {

using mfc::DialogActionError;
using mfc::Input;
using mfc::pumpMessages;

namespace {

struct Line {
    CDialog& dialog;
    const ui::Action& action;
    std::string rest; // the payload not yet read

    // What was expected, and what there is instead when that helps.
    [[noreturn]] void fail(const std::string& expected, const std::string& instead = {}) const
    {
        throw DialogActionError(action, expected + " in dialog " + std::to_string(dialog.templateId()) +
                                            (instead.empty() ? "" : " (" + instead + ")"));
    }

    std::string word()
    {
        std::size_t start = rest.find_first_not_of(" \t");
        if (start == std::string::npos) return {};
        std::size_t end;
        std::string w;
        if (rest[start] == '"') {
            end = rest.find('"', start + 1);
            if (end == std::string::npos) fail("a closing quote");
            w = rest.substr(start, end + 1 - start);
            ++end;
        } else {
            end = rest.find_first_of(" \t", start);
            if (end == std::string::npos) end = rest.size();
            w = rest.substr(start, end - start);
        }
        rest = rest.substr(end);
        return w;
    }

    bool peekQuoted() const
    {
        std::size_t start = rest.find_first_not_of(" \t");
        return start != std::string::npos && rest[start] == '"';
    }

    std::string remainder() const
    {
        std::size_t start = rest.find_first_not_of(" \t");
        return start == std::string::npos ? std::string() : rest.substr(start);
    }

    // The rest of the line as typed text: in double quotes it is taken
    // exactly as it stands between them, blanks included.
    std::string text() const
    {
        std::string all = remainder();
        if (all.size() >= 2 && all.front() == '"' && all.back() == '"') return all.substr(1, all.size() - 2);
        return all;
    }

    int number(const char* what)
    {
        std::string w = word();
        int value = 0;
        auto [end, error] = std::from_chars(w.data(), w.data() + w.size(), value);
        if (w.empty() || error != std::errc() || end != w.data() + w.size()) fail(std::string(what) + " (a number)");
        return value;
    }

    HWND control();
};

// What there is instead, for a message: the names joined, the first
// twelve of them.
std::string there(const std::vector<std::string>& names, std::size_t total = 0)
{
    total = std::max(total, names.size());
    if (total == 0) return "there is nothing";
    std::string joined = "there: ";
    for (std::size_t i = 0; i < names.size() && i < 12; ++i) joined += (i ? ", " : "") + names[i];
    if (total > 12) joined += ", ... (" + std::to_string(total) + " in all)";
    return joined;
}

POINT centre(HWND window)
{
    RECT r;
    ::GetWindowRect(window, &r);
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// Whether a person sees the middle of the control, where a click on it
// lands: a child shows only inside the client areas of the windows above it
// (a grid's "*" button over a row scrolled out of view does not).
bool middleShows(HWND control)
{
    const POINT middle = centre(control);
    for (HWND above = ::GetParent(control); above; above = ::GetParent(above)) {
        RECT client;
        ::GetClientRect(above, &client);
        POINT p = middle;
        ::ScreenToClient(above, &p);
        if (p.x < client.left || p.x >= client.right || p.y < client.top || p.y >= client.bottom) return false;
    }
    return true;
}

HWND findControl(HWND parent, bool byText, int id, const std::string& text)
{
    for (HWND child = ::GetWindow(parent, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (!::IsWindowVisible(child) || !middleShows(child)) continue;
        bool match = byText ? ui::sameNoCase(withoutAccelerator(CWnd::FromHandle(child)->windowText().str()), text)
                            : ::GetDlgCtrlID(child) == id;
        if (match) return child;
        if (HWND inner = findControl(child, byText, id, text)) return inner;
    }
    return nullptr;
}

// The visible controls a line can name, each by its id and its text.
void collectControls(HWND parent, std::vector<std::string>& names)
{
    for (HWND child = ::GetWindow(parent, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (!::IsWindowVisible(child) || !middleShows(child)) continue;
        char name[32] = {};
        ::GetClassName(child, name, sizeof name);
        if (std::string(name) != "#32770") {
            const std::string text = withoutAccelerator(CWnd::FromHandle(child)->windowText().str());
            names.push_back(std::to_string(::GetDlgCtrlID(child)) + (text.empty() || text.find('\n') != std::string::npos ? "" : " \"" + text + "\""));
        }
        collectControls(child, names);
    }
}

std::vector<std::string> visibleControls(HWND dialog)
{
    std::vector<std::string> names;
    collectControls(dialog, names);
    return names;
}

HWND Line::control()
{
    std::string w = word();
    if (w.empty()) fail("a control id or a control's text in quotes");
    const bool byText = w.front() == '"';
    int id = 0;
    if (!byText) {
        auto [end, error] = std::from_chars(w.data(), w.data() + w.size(), id);
        if (error != std::errc() || end != w.data() + w.size()) fail("a control id or a control's text in quotes, not " + w);
    }
    // Two controls shown may share an id (a grid's cell editor and its
    // insertion row's button): the one with the keyboard comes first.
    HWND focus = ::GetFocus();
    const bool focusMatches = !byText && focus && ::IsChild(dialog.m_hWnd, focus) && ::IsWindowVisible(focus) &&
                              middleShows(focus) && ::GetDlgCtrlID(focus) == id;
    HWND found = focusMatches ? focus : findControl(dialog.m_hWnd, byText, id, byText ? w.substr(1, w.size() - 2) : std::string());
    if (!found) fail("a visible control " + w, there(visibleControls(dialog.m_hWnd)));
    return found;
}

struct Key {
    UINT code;
    char character;
};

const std::map<std::string, Key>& keys()
{
    static const std::map<std::string, Key> all{
        {"ENTER", {VK_RETURN, '\r'}}, {"ESCAPE", {VK_ESCAPE, 0x1B}}, {"TAB", {VK_TAB, '\t'}},
        {"BACK", {VK_BACK, 0x08}},    {"DELETE", {VK_DELETE, 0}},   {"LEFT", {VK_LEFT, 0}},
        {"RIGHT", {VK_RIGHT, 0}},     {"UP", {VK_UP, 0}},           {"DOWN", {VK_DOWN, 0}},
        {"HOME", {VK_HOME, 0}},       {"END", {VK_END, 0}},         {"SPACE", {VK_SPACE, ' '}},
        {"F2", {VK_F2, 0}},           {"LCONTROL", {VK_LCONTROL, 0}}};
    return all;
}

// A key by its name, or with Shift or Alt held ("Shift+Tab", "Alt+D": Alt
// goes with a letter or a digit, as a caption marks it).
void pressKey(Line& line)
{
    std::string name = ui::upperCase(line.remainder());
    UINT held = 0;
    for (const auto& [prefix, key] : {std::pair<std::string, UINT>{"SHIFT+", VK_SHIFT}, {"ALT+", VK_MENU}})
        if (name.rfind(prefix, 0) == 0) {
            held = key;
            name = name.substr(prefix.size());
        }
    Input input(line.dialog.m_hWnd);
    if (held == VK_MENU && name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0]))) {
        input.keyWith(VK_MENU, static_cast<UINT>(name[0]), static_cast<char>(std::tolower(static_cast<unsigned char>(name[0]))));
        return;
    }
    auto key = keys().find(name);
    if (key == keys().end() || held == VK_MENU)
        line.fail("a key name (Enter, Escape, Tab, Back, Delete, Left, Right, Up, Down, Home, End, Space, F2, "
                  "LControl), Shift+ and a key name, or Alt+ and a letter or a digit",
                  "not " + line.remainder());
    if (held) input.keyWith(held, key->second.code, key->second.character);
    else input.key(key->second.code, key->second.character);
}

void tick(Line& line, int wanted)
{
    HWND box = line.control();
    const auto style = static_cast<UINT>(::GetWindowLongPtr(box, GWL_STYLE)) & BS_TYPEMASK;
    if (classOf(box) != "Button" || (style != BS_AUTOCHECKBOX && style != BS_CHECKBOX))
        line.fail("a check box, not control " + std::to_string(::GetDlgCtrlID(box)));
    if (static_cast<int>(::SendMessage(box, BM_GETCHECK, 0, 0)) != wanted) Input(line.dialog.m_hWnd).click(centre(box));
}

void select(Line& line)
{
    HWND combo = line.control();
    if (classOf(combo) != "ComboBox") line.fail("a combo box, not control " + std::to_string(::GetDlgCtrlID(combo)));
    std::string item = line.remainder();
    if (item.size() >= 2 && item.front() == '"' && item.back() == '"') item = item.substr(1, item.size() - 2);
    const int index = static_cast<int>(::SendMessage(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                                     reinterpret_cast<LPARAM>(item.c_str())));
    if (index < 0) {
        std::vector<std::string> items;
        const int count = static_cast<int>(::SendMessage(combo, CB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            std::string text(static_cast<std::size_t>(::SendMessage(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0)) + 1, '\0');
            ::SendMessage(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text.data()));
            items.push_back(text.c_str());
        }
        line.fail("an item \"" + item + "\" of combo box " + std::to_string(::GetDlgCtrlID(combo)), there(items));
    }
    Input(line.dialog.m_hWnd).click(centre(combo));
    ::SendMessage(combo, CB_PV_PICKITEM, static_cast<WPARAM>(index), 0);
    pumpMessages(line.dialog.m_hWnd);
}

POINT toScreen(HWND window, RECT r)
{
    POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    ::ClientToScreen(window, &p);
    return p;
}

void requireClass(Line& line, HWND control, const char* className, const char* what)
{
    if (classOf(control) != className) line.fail(std::string(what) + ", not control " + std::to_string(::GetDlgCtrlID(control)));
}

// A row named by the text of its first column in quotes ("Print" in the
// profile list), the first that has it.
int listRow(Line& line, HWND list, int rows)
{
    const std::string quoted = line.word();
    const std::string wanted = quoted.substr(1, quoted.size() - 2);
    std::vector<std::string> firsts;
    for (int row = 0; row < rows; ++row) {
        std::string first = listText(list, row, 0);
        if (ui::sameNoCase(first, wanted)) return row;
        if (firsts.size() < 12) firsts.push_back("\"" + first + "\"");
    }
    line.fail("a row " + quoted + " of list " + std::to_string(::GetDlgCtrlID(list)), "first columns " + there(firsts, rows));
}

void clickListCell(Line& line)
{
    HWND list = line.control();
    requireClass(line, list, WC_LISTVIEW, "a list");
    const int rows = static_cast<int>(::SendMessage(list, LVM_GETITEMCOUNT, 0, 0));
    const int row = line.peekQuoted() ? listRow(line, list, rows) : line.number("a row");
    const int column = line.number("a column");
    const int columns = static_cast<int>(::SendMessage(list, LVM_PV_GETCOLUMNCOUNT, 0, 0));
    if (row < 0 || row >= rows || column < 0 || column >= columns)
        line.fail("a cell of list " + std::to_string(::GetDlgCtrlID(list)) + " (" + std::to_string(rows) + " rows, " +
                  std::to_string(columns) + " columns)");
    // What a person does first: scroll the cell into view.
    ::SendMessage(list, LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE);
    RECT cell{column, column, 0, 0};
    ::SendMessage(list, LVM_GETSUBITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&cell));
    // The bounds of a row's item (column 0) are the whole row; its cell is
    // as wide as its column.
    if (column == 0) cell.right = cell.left + static_cast<LONG>(::SendMessage(list, LVM_GETCOLUMNWIDTH, 0, 0));
    RECT client;
    ::GetClientRect(list, &client);
    if (cell.left < 0 || cell.right > client.right) {
        ::SendMessage(list, LVM_SCROLL, static_cast<WPARAM>(cell.left < 0 ? cell.left : std::min<LONG>(cell.left, cell.right - client.right)), 0);
        cell = RECT{column, column, 0, 0};
        ::SendMessage(list, LVM_GETSUBITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&cell));
        if (column == 0) cell.right = cell.left + static_cast<LONG>(::SendMessage(list, LVM_GETCOLUMNWIDTH, 0, 0));
    }
    cell.left = std::max<LONG>(cell.left, 0);
    cell.right = std::min<LONG>(cell.right, client.right);
    Input(line.dialog.m_hWnd).click(toScreen(list, cell));
}

std::string trimmedLabel(std::string_view s)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return std::string(s);
}

// A label is an item's text, or its text before ":", blanks at the ends not
// counting: "Precision" names the leaf "Precision : 0".
bool sameLabel(const std::string& text, const std::string& wanted)
{
    const std::string label = trimmedLabel(wanted);
    return ui::sameNoCase(trimmedLabel(text), label) || ui::sameNoCase(trimmedLabel(text.substr(0, text.find(':'))), label);
}

// The controls are read through their messages: a control may have no
// object of its class attached.
HTREEITEM treeItem(HWND tree, UINT code, HTREEITEM item)
{
    return reinterpret_cast<HTREEITEM>(::SendMessage(tree, TVM_GETNEXTITEM, code, reinterpret_cast<LPARAM>(item)));
}

std::string treeText(HWND tree, HTREEITEM item)
{
    auto text = reinterpret_cast<LPCTSTR>(::SendMessage(tree, TVM_PV_GETTEXT, reinterpret_cast<WPARAM>(item), 0));
    return text ? text : "";
}

// The labels of the items under parent (the top items for nullptr), for a
// message that says what is there.
std::vector<std::string> labelsUnder(HWND tree, HTREEITEM parent)
{
    std::vector<std::string> labels;
    for (HTREEITEM child = parent ? treeItem(tree, TVGN_CHILD, parent) : treeItem(tree, TVGN_ROOT, nullptr); child;
         child = treeItem(tree, TVGN_NEXT, child)) {
        const std::string text = treeText(tree, child);
        labels.push_back(trimmedLabel(text.substr(0, text.find(':'))));
    }
    return labels;
}

// The row of an item among the rows shown (its branches open), from 0.
int shownRow(HWND tree, HTREEITEM item)
{
    int row = 0;
    for (HTREEITEM at = treeItem(tree, TVGN_ROOT, nullptr); at; at = treeItem(tree, TVGN_NEXTVISIBLE, at), ++row)
        if (at == item) return row;
    return -1;
}

// The item at the end of the path of labels, its branches opened and the
// item scrolled into view with the scroll bar, as a person does first.
HTREEITEM itemInView(Line& line, HWND tree, const std::string& path)
{
    if (path.empty()) line.fail("a path of item labels (Settings/X Axis/Unit)");
    HTREEITEM item = nullptr;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        const std::string label = path.substr(start, end - start);
        HTREEITEM child = item ? treeItem(tree, TVGN_CHILD, item) : treeItem(tree, TVGN_ROOT, nullptr);
        while (child && !sameLabel(treeText(tree, child), label)) child = treeItem(tree, TVGN_NEXT, child);
        if (!child)
            line.fail("an item \"" + label + "\" on the path " + path + " of tree " + std::to_string(::GetDlgCtrlID(tree)),
                      there(labelsUnder(tree, item)));
        item = child;
        start = end + 1;
    }
    for (HTREEITEM p = treeItem(tree, TVGN_PARENT, item); p; p = treeItem(tree, TVGN_PARENT, p))
        ::SendMessage(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(p));
    const int row = shownRow(tree, item);
    const int top = shownRow(tree, treeItem(tree, TVGN_FIRSTVISIBLE, nullptr));
    const int rows = static_cast<int>(::SendMessage(tree, TVM_GETVISIBLECOUNT, 0, 0));
    if (row < top || row >= top + rows) {
        const int wanted = row < top ? row : row - rows + 1;
        ::SendMessage(tree, WM_VSCROLL, MAKELONG(SB_THUMBPOSITION, static_cast<WORD>(wanted)), 0);
    }
    return item;
}

RECT textRect(HWND tree, HTREEITEM item)
{
    RECT text{};
    std::memcpy(&text, &item, sizeof item); // the item goes in, its rectangle comes out
    ::SendMessage(tree, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&text));
    return text;
}

void clickTreeItem(Line& line)
{
    HWND tree = line.control();
    requireClass(line, tree, WC_TREEVIEW, "a tree");
    RECT text = textRect(tree, itemInView(line, tree, line.remainder()));
    // A long text runs past the tree's edge: the click lands on what shows.
    RECT client;
    ::GetClientRect(tree, &client);
    text.right = std::min<LONG>(text.right, client.right - 2);
    Input(line.dialog.m_hWnd).click(toScreen(tree, text));
}

// The box left of a branch's text that opens and closes it.
void clickExpandBox(Line& line)
{
    HWND tree = line.control();
    requireClass(line, tree, WC_TREEVIEW, "a tree");
    const std::string path = line.remainder();
    HTREEITEM item = itemInView(line, tree, path);
    if (!treeItem(tree, TVGN_CHILD, item)) line.fail("a branch (an item with items under it) at " + path);
    const RECT text = textRect(tree, item);
    Input(line.dialog.m_hWnd).click(toScreen(tree, RECT{text.left - 12, text.top, text.left - 8, text.bottom}));
}

std::string tabCaption(HWND tabs, int index)
{
    char caption[256] = {};
    TCITEM tab{};
    tab.mask = TCIF_TEXT;
    tab.pszText = caption;
    tab.cchTextMax = sizeof caption;
    ::SendMessage(tabs, TCM_GETITEM, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&tab));
    return caption;
}

int tabCount(HWND tabs) { return static_cast<int>(::SendMessage(tabs, TCM_GETITEMCOUNT, 0, 0)); }

int tabIndex(HWND tabs, const std::string& caption)
{
    for (int i = 0; i < tabCount(tabs); ++i)
        if (ui::sameNoCase(tabCaption(tabs, i), caption)) return i;
    return -1;
}

// The visible tab control that has a tab of this caption ("@tab "Settings""
// names the tab alone, as a person sees it).
HWND tabsWithCaption(HWND parent, const std::string& caption)
{
    for (HWND child = ::GetWindow(parent, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (!::IsWindowVisible(child) || !middleShows(child)) continue;
        if (classOf(child) == WC_TABCONTROL && tabIndex(child, caption) >= 0) return child;
        if (HWND inner = tabsWithCaption(child, caption)) return inner;
    }
    return nullptr;
}

std::vector<std::string> tabCaptions(HWND tabs)
{
    std::vector<std::string> captions;
    for (int i = 0; i < tabCount(tabs); ++i) captions.push_back("\"" + tabCaption(tabs, i) + "\"");
    return captions;
}

// The captions of the tabs of every visible tab control.
void collectTabs(HWND parent, std::vector<std::string>& captions)
{
    for (HWND child = ::GetWindow(parent, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (!::IsWindowVisible(child) || !middleShows(child)) continue;
        if (classOf(child) == WC_TABCONTROL)
            for (const std::string& caption : tabCaptions(child)) captions.push_back(caption);
        collectTabs(child, captions);
    }
}

std::vector<std::string> visibleTabs(HWND dialog)
{
    std::vector<std::string> captions;
    collectTabs(dialog, captions);
    return captions;
}

void clickTabAt(Line& line, HWND tabs, int index)
{
    RECT r{};
    ::SendMessage(tabs, TCM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r));
    Input(line.dialog.m_hWnd).click(toScreen(tabs, r));
}

void clickTab(Line& line)
{
    if (const std::string all = line.remainder(); all.size() >= 2 && all.front() == '"' && all.back() == '"' &&
                                                  all.find('"', 1) == all.size() - 1) {
        const std::string caption = all.substr(1, all.size() - 2);
        HWND tabs = tabsWithCaption(line.dialog.m_hWnd, caption);
        if (!tabs) line.fail("a tab \"" + caption + "\" of a visible tab control", there(visibleTabs(line.dialog.m_hWnd)));
        clickTabAt(line, tabs, tabIndex(tabs, caption));
        return;
    }
    HWND tabs = line.control();
    requireClass(line, tabs, WC_TABCONTROL, "a tab control");
    const int count = tabCount(tabs);
    std::string wanted = line.remainder();
    int index = -1;
    if (wanted.size() >= 2 && wanted.front() == '"') {
        wanted = wanted.substr(1, wanted.size() - 2);
        index = tabIndex(tabs, wanted);
    } else {
        auto [end, error] = std::from_chars(wanted.data(), wanted.data() + wanted.size(), index);
        if (wanted.empty() || error != std::errc() || end != wanted.data() + wanted.size()) index = -1;
    }
    if (index < 0 || index >= count)
        line.fail("a tab (its index from 0 or its caption in quotes) of tab control " + std::to_string(::GetDlgCtrlID(tabs)) +
                  ", not " + (wanted.empty() ? std::string("nothing") : wanted),
                  there(tabCaptions(tabs)));
    clickTabAt(line, tabs, index);
}

// A click at the control's middle, or at a point of its client area (the
// caret goes where an edit is clicked).
void clickControl(Line& line)
{
    HWND control = line.control();
    POINT at = centre(control);
    if (!line.remainder().empty()) {
        at.x = line.number("the x of a point inside the control");
        at.y = line.number("the y of a point inside the control");
        RECT client;
        ::GetClientRect(control, &client);
        if (at.x < 0 || at.y < 0 || at.x >= client.right || at.y >= client.bottom)
            line.fail("a point inside control " + std::to_string(::GetDlgCtrlID(control)) + " (0 0 to " +
                      std::to_string(client.right - 1) + " " + std::to_string(client.bottom - 1) + ")");
        ::ClientToScreen(control, &at);
    }
    Input(line.dialog.m_hWnd).click(at);
}

// What a person does to replace the text of an edit: click into it, select
// all of it and type the new text over it (an empty text deletes it).
void replaceText(Line& line)
{
    HWND edit = line.control();
    requireClass(line, edit, "Edit", "an edit");
    const std::string text = line.text();
    Input input(line.dialog.m_hWnd);
    input.click(centre(edit));
    ::SendMessage(edit, EM_SETSEL, 0, -1);
    if (text.empty()) input.key(VK_BACK, 0x08);
    else input.type(text);
}

HWND scrollingControl(Line& line)
{
    HWND control = line.control();
    const std::string c = classOf(control);
    if (c != WC_LISTVIEW && c != WC_TREEVIEW) line.fail("a list or a tree, not control " + std::to_string(::GetDlgCtrlID(control)));
    return control;
}

// The scroll bar of a list or a tree clicked (an arrow, the track above or
// below the thumb) or its thumb let go at a row: the requests it sends.
void scrollBy(Line& line)
{
    HWND control = scrollingControl(line);
    static const std::map<std::string, int> requests{{"UP", SB_LINEUP},       {"DOWN", SB_LINEDOWN}, {"PAGEUP", SB_PAGEUP},
                                                     {"PAGEDOWN", SB_PAGEDOWN}, {"TOP", SB_TOP},     {"BOTTOM", SB_BOTTOM}};
    const std::string what = ui::upperCase(line.remainder());
    if (auto request = requests.find(what); request != requests.end()) {
        ::SendMessage(control, WM_VSCROLL, static_cast<WPARAM>(request->second), 0);
        ::SendMessage(control, WM_VSCROLL, SB_ENDSCROLL, 0);
    } else {
        const int row = line.number("Up, Down, PageUp, PageDown, Top, Bottom or the first row to show");
        if (row < 0) line.fail("a first row to show from 0, not " + std::to_string(row));
        scrollToRow(control, row);
    }
    pumpMessages(line.dialog.m_hWnd);
}

// The wheel over a list or a tree, as the system sends it: to the window
// under the pointer, a notch WHEEL_DELTA, a turn away from the user
// positive.
void turnWheel(Line& line)
{
    HWND control = scrollingControl(line);
    const int notches = line.number("the notches the wheel turns (positive towards the user)");
    if (notches < -100 || notches > 100) line.fail("at most 100 notches either way, not " + std::to_string(notches));
    const POINT at = centre(control);
    const auto delta = static_cast<WORD>(static_cast<short>(-notches * WHEEL_DELTA));
    ::PostMessage(control, WM_MOUSEWHEEL, MAKELONG(0, delta), MAKELPARAM(at.x, at.y));
    pumpMessages(line.dialog.m_hWnd);
}

std::string describeDialog(CDialog& dialog)
{
    CString caption = dialog.windowText();
    return dialogTable(dialog.m_hWnd, "Dialog " + std::to_string(dialog.templateId()) +
                                          (caption.IsEmpty() ? "" : " \"" + caption.str() + "\""));
}

using Handler = std::function<void(Line&)>;

const std::map<std::string, Handler>& handlers()
{
    static const std::map<std::string, Handler> all{
        {"CLICK", &clickControl},
        {"DBLCLICK", [](Line& l) { Input(l.dialog.m_hWnd).doubleClick(centre(l.control())); }},
        {"TYPE", [](Line& l) { Input(l.dialog.m_hWnd).type(l.text()); }},
        {"TEXT", &replaceText},
        {"KEY", &pressKey},
        {"SELECT", &select},
        {"TICK", [](Line& l) { tick(l, BST_CHECKED); }},
        {"UNTICK", [](Line& l) { tick(l, BST_UNCHECKED); }},
        {"CELL", &clickListCell},
        {"TREE", &clickTreeItem},
        {"EXPAND", &clickExpandBox},
        {"TAB", &clickTab},
        {"SCROLL", &scrollBy},
        {"WHEEL", &turnWheel},
        {"CLOSE",
         [](Line& l) {
             l.dialog.PostMessage(WM_SYSCOMMAND, SC_CLOSE);
             pumpMessages(l.dialog.m_hWnd);
         }},
        {"SHOW", [](Line& l) { ui::Transcript::instance().write(describeDialog(l.dialog)); }},
        {"SNAPSHOT",
         [](Line& l) {
             std::string file = l.remainder();
             if (file.empty()) l.fail("a file name after @snapshot");
             std::string problem = win::writeSnapshot(l.dialog.m_hWnd, file);
             if (!problem.empty()) l.fail("a snapshot file that can be written (" + problem + ")");
         }},
    };
    return all;
}

std::string tagOf(const ui::Action& action)
{
    if (action.literal || action.text.size() < 2 || action.text.front() != '@') return {};
    std::size_t end = action.text.find_first_of(" \t");
    return ui::upperCase(action.text.substr(1, end == std::string::npos ? std::string::npos : end - 1));
}

} // namespace

namespace {

class ScriptDialogLines : public mfc::DialogLines {
public:
    bool isDialogLine(const ui::Action& action) const override { return handlers().count(tagOf(action)) != 0; }

    void perform(CDialog& dialog, const ui::Action& action) const override
    {
        Line line{dialog, action, action.payload()};
        handlers().at(tagOf(action))(line);
    }

    std::string describe(CDialog& dialog) const override { return describeDialog(dialog); }

    std::string known() const override
    {
        return "@click, @type, @text, @key, @select, @tick, @cell, @tree, @expand, @tab, @scroll, @wheel, @show, @close, ...";
    }
};

} // namespace

const mfc::DialogLines& dialogLines()
{
    static const ScriptDialogLines lines;
    return lines;
}

void useDialogLines() { mfc::setDialogLines(&dialogLines()); }

} // namespace host
