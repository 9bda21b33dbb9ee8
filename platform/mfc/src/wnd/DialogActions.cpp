// The lines of the user-action stream that are done in an open dialog.
//
//   @click CONTROL          @dblclick CONTROL       @type TEXT
//   @key NAME               @select CONTROL ITEM    @tick CONTROL / @untick CONTROL
//   @cell CONTROL ROW COL   @tree CONTROL A/B/C     @tab CONTROL TAB
//   @close                  @snapshot FILE
//
// CONTROL is a control id (25022) or the control's text in quotes ("Draw
// graph"); only visible controls of the dialog and its pages count.

#include "DialogActions.h"

#include "afxwin.h"
#include "mfc/MessagePump.h"
#include "mfc/WindowSnapshot.h"

#include "ui/CaselessText.h"

#include <cctype>
#include <charconv>
#include <functional>
#include <map>

namespace mfc {

namespace {

struct Line {
    CDialog& dialog;
    const ui::Action& action;
    std::string rest; // the payload not yet read

    // Takes the description of what was expected, adds the dialog's number and throws, so code
    // after a call can rely on the condition it checked.
    [[noreturn]] void fail(const std::string& expected) const
    {
        throw DialogActionError(action, expected + " in dialog " + std::to_string(dialog.templateId()));
    }

    // Takes the next argument off the line. A quoted one may contain blanks and keeps its quotes,
    // so callers can tell a text from a number: from "Draw graph" 3 it returns "Draw graph" with
    // the quotes and leaves the 3. If only blanks are left it returns an empty string.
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
            // Steps past the closing quote, so that it is not left in rest.
            ++end;
        } else {
            end = rest.find_first_of(" \t", start);
            if (end == std::string::npos) end = rest.size();
            w = rest.substr(start, end - start);
        }
        rest = rest.substr(end);
        return w;
    }

    // Drops the blanks in front but keeps those at the end.
    std::string remainder() const
    {
        std::size_t start = rest.find_first_not_of(" \t");
        return start == std::string::npos ? std::string() : rest.substr(start);
    }

    int number(const char* what)
    {
        std::string w = word();
        int value = 0;
        auto [end, error] = std::from_chars(w.data(), w.data() + w.size(), value);
        // The whole word must be a number: "3x" stops before the end and fails. Negative numbers
        // pass, so callers check the range.
        if (w.empty() || error != std::errc() || end != w.data() + w.size()) fail(std::string(what) + " (a number)");
        return value;
    }

    HWND control();
};

// Removes the marks of keyboard shortcuts, so "&Apply" is found as "Apply".
std::string withoutAccelerator(std::string text)
{
    std::erase(text, '&');
    return text;
}

HWND findControl(HWND parent, bool byText, int id, const std::string& text)
{
    for (HWND child = ::GetWindow(parent, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (!::IsWindowVisible(child)) continue;
        bool match = byText ? ui::sameNoCase(withoutAccelerator(CWnd::FromHandle(child)->windowText().str()), text)
                            : ::GetDlgCtrlID(child) == id;
        if (match) return child;
        if (HWND inner = findControl(child, byText, id, text)) return inner;
    }
    return nullptr;
}

HWND Line::control()
{
    std::string w = word();
    if (w.empty()) fail("a control id or a control's text in quotes");
    // The quotes that word keeps decide between the two forms: 25022 is looked up as an id,
    // "25022" as a text.
    const bool byText = w.front() == '"';
    int id = 0;
    if (!byText) {
        auto [end, error] = std::from_chars(w.data(), w.data() + w.size(), id);
        if (error != std::errc() || end != w.data() + w.size()) fail("a control id or a control's text in quotes, not " + w);
    }
    // word has made sure of the closing quote, so cutting one character from each end is valid
    // here.
    HWND found = findControl(dialog.m_hWnd, byText, id, byText ? w.substr(1, w.size() - 2) : std::string());
    if (!found) fail("a visible control " + w);
    return found;
}

POINT centre(HWND window)
{
    RECT r;
    ::GetWindowRect(window, &r);
    // In screen coordinates, which is what the clicks below are given.
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

std::string classOf(HWND window)
{
    char name[32] = {};
    ::GetClassName(window, name, sizeof name);
    return name;
}

// A key as it is pressed: its virtual key code and the character it types, 0 for keys that type
// none.
struct Key {
    UINT code;
    char character;
};

const std::map<std::string, Key>& keys()
{
    // The names are in upper case, so a name must be converted before it is looked up.
    static const std::map<std::string, Key> all{
        {"ENTER", {VK_RETURN, '\r'}}, {"ESCAPE", {VK_ESCAPE, 0x1B}}, {"TAB", {VK_TAB, '\t'}},
        {"BACK", {VK_BACK, 0x08}},    {"DELETE", {VK_DELETE, 0}},   {"LEFT", {VK_LEFT, 0}},
        {"RIGHT", {VK_RIGHT, 0}},     {"UP", {VK_UP, 0}},           {"DOWN", {VK_DOWN, 0}},
        {"HOME", {VK_HOME, 0}},       {"END", {VK_END, 0}},         {"SPACE", {VK_SPACE, ' '}},
        {"F2", {VK_F2, 0}},           {"LCONTROL", {VK_LCONTROL, 0}}};
    return all;
}

void tick(Line& line, int wanted)
{
    HWND box = line.control();
    // The button type is a number in the low bits of the style, not a flag, so it is masked out
    // before comparing.
    const auto style = static_cast<UINT>(::GetWindowLongPtr(box, GWL_STYLE)) & BS_TYPEMASK;
    if (classOf(box) != "Button" || (style != BS_AUTOCHECKBOX && style != BS_CHECKBOX))
        line.fail("a check box, not control " + std::to_string(::GetDlgCtrlID(box)));
    // Clicks only if the state differs, so ticking a box that is already ticked leaves it ticked.
    // A BS_CHECKBOX does not change by itself; there the click relies on the dialog's own handler.
    if (static_cast<int>(::SendMessage(box, BM_GETCHECK, 0, 0)) != wanted) Input(line.dialog.m_hWnd).click(centre(box));
}

void select(Line& line)
{
    HWND combo = line.control();
    if (classOf(combo) != "ComboBox") line.fail("a combo box, not control " + std::to_string(::GetDlgCtrlID(combo)));
    // The item is the whole rest of the line, so its text may contain blanks even without quotes.
    std::string item = line.remainder();
    if (item.size() >= 2 && item.front() == '"' && item.back() == '"') item = item.substr(1, item.size() - 2);
    // Starting at -1 searches from the first item. This is done before the click, so an unknown
    // item fails with the combo box untouched.
    const int index = static_cast<int>(::SendMessage(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                                     reinterpret_cast<LPARAM>(item.c_str())));
    if (index < 0) line.fail("an item \"" + item + "\" of combo box " + std::to_string(::GetDlgCtrlID(combo)));
    // The click comes first, as a person would do it; the item is then picked by message, and the
    // pump lets the dialog react before the next action.
    Input(line.dialog.m_hWnd).click(centre(combo));
    ::SendMessage(combo, CB_PV_PICKITEM, static_cast<WPARAM>(index), 0);
    pumpMessages(line.dialog.m_hWnd);
}

using Handler = std::function<void(Line&)>;

const std::map<std::string, Handler>& handlers()
{
    static const std::map<std::string, Handler> all{
        {"CLICK", [](Line& l) { Input(l.dialog.m_hWnd).click(centre(l.control())); }},
        {"DBLCLICK", [](Line& l) { Input(l.dialog.m_hWnd).doubleClick(centre(l.control())); }},
        {"TYPE", [](Line& l) { Input(l.dialog.m_hWnd).type(l.remainder()); }},
        {"KEY",
         [](Line& l) {
             std::string name = ui::upperCase(l.remainder());
             auto key = keys().find(name);
             if (key == keys().end())
                 l.fail("a key name (Enter, Escape, Tab, Back, Delete, Left, Right, Up, Down, Home, End, Space, F2, "
                        "LControl)");
             Input(l.dialog.m_hWnd).key(key->second.code, key->second.character);
         }},
        {"SELECT", &select},
        {"TICK", [](Line& l) { tick(l, BST_CHECKED); }},
        {"UNTICK", [](Line& l) { tick(l, BST_UNCHECKED); }},
        {"CLOSE",
         [](Line& l) {
             l.dialog.PostMessage(WM_SYSCOMMAND, SC_CLOSE);
             pumpMessages(l.dialog.m_hWnd);
         }},
        {"SNAPSHOT",
         [](Line& l) {
             std::string file = l.remainder();
             if (file.empty()) l.fail("a file name after @snapshot");
             std::string problem = writeSnapshot(l.dialog.m_hWnd, file);
             if (!problem.empty()) l.fail("a snapshot file that can be written (" + problem + ")");
         }},
    };
    return all;
}

std::string tagOf(const ui::Action& action)
{
    if (action.text.size() < 2 || action.text.front() != '@') return {};
    std::size_t end = action.text.find_first_of(" \t");
    return ui::upperCase(action.text.substr(1, end == std::string::npos ? std::string::npos : end - 1));
}

} // namespace

bool isDialogAction(const ui::Action& action)
{
    return handlers().count(tagOf(action)) != 0;
}

void performDialogAction(CDialog& dialog, const ui::Action& action)
{
    Line line{dialog, action, action.payload()};
    // at throws std::out_of_range for an unknown tag, so callers ask isDialogAction first. Input
    // that does not fit the dialog comes out as a DialogActionError.
    handlers().at(tagOf(action))(line);
}

} // namespace mfc
