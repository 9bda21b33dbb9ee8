// The behaviour of the system's single-line "Edit" class: text, selection,
// caret, typed characters, Back, Delete, Left, Right, Home, End, the
// length limit and horizontal scrolling to keep the caret in view.

#include "ControlClasses.h"
#include "ControlWindows.h"
#include "win/ControlExtras.h"

#include <algorithm>
#include <string>

namespace {

struct EditState {
    int anchor = 0; // where the selection started
    int caret = 0;  // where it ends (the caret)
    int firstVisible = 0;
    int limit = 30000;
};

// The state of each window of the class, kept in the window system's session.
win::StateTable<EditState>& states() { return win::Session::current().part<win::StateTable<EditState>>(); }

std::string textOf(HWND edit)
{
    return win::windowText(edit);
}

int visibleChars(HWND edit)
{
    RECT client;
    ::GetClientRect(edit, &client);
    return std::max(1, (client.right - client.left - 4) / PV_CHAR_WIDTH);
}

void scrollToCaret(HWND edit, EditState& s)
{
    if (s.caret < s.firstVisible) s.firstVisible = s.caret;
    const int shown = visibleChars(edit);
    if (s.caret > s.firstVisible + shown) s.firstVisible = s.caret - shown;
}

void store(HWND edit, EditState& s, const std::string& text, int caret)
{
    ::DefWindowProc(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    s.anchor = s.caret = caret;
    scrollToCaret(edit, s);
    win::notifyParent(edit, EN_UPDATE);
    win::notifyParent(edit, EN_CHANGE);
}

void replaceSelection(HWND edit, EditState& s, const std::string& with)
{
    std::string text = textOf(edit);
    const int start = std::min(s.anchor, s.caret), end = std::max(s.anchor, s.caret);
    std::string inserted = with.substr(0, static_cast<std::size_t>(
        std::max(0, s.limit - (static_cast<int>(text.size()) - (end - start)))));
    text.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start), inserted);
    store(edit, s, text, start + static_cast<int>(inserted.size()));
}

void moveCaret(HWND edit, EditState& s, int to)
{
    const int length = static_cast<int>(textOf(edit).size());
    s.anchor = s.caret = std::clamp(to, 0, length);
    scrollToCaret(edit, s);
}

LRESULT keyDown(HWND edit, EditState& s, UINT key)
{
    const int length = static_cast<int>(textOf(edit).size());
    const int start = std::min(s.anchor, s.caret), end = std::max(s.anchor, s.caret);
    switch (key) {
    case VK_LEFT: moveCaret(edit, s, start == end ? s.caret - 1 : start); break;
    case VK_RIGHT: moveCaret(edit, s, start == end ? s.caret + 1 : end); break;
    case VK_HOME: moveCaret(edit, s, 0); break;
    case VK_END: moveCaret(edit, s, length); break;
    case VK_DELETE:
        if (start == end && end < length) s.caret = end + 1;
        if (std::min(s.anchor, s.caret) != std::max(s.anchor, s.caret)) replaceSelection(edit, s, "");
        break;
    default: break;
    }
    return 0;
}

LRESULT character(HWND edit, EditState& s, UINT ch)
{
    if (ch == VK_BACK) {
        if (s.anchor == s.caret && s.caret > 0) s.anchor = s.caret - 1;
        if (s.anchor != s.caret) replaceSelection(edit, s, "");
    } else if (ch >= 0x20 && ch < 0x100) {
        replaceSelection(edit, s, std::string(1, static_cast<char>(ch)));
    }
    return 0;
}

} // namespace

namespace win {

LRESULT editProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam)
{
    EditState& s = states().of(edit);
    switch (message) {
    case WM_NCDESTROY: states().forget(edit); break;
    case WM_GETDLGCODE: return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    case WM_SETTEXT: {
        LRESULT r = ::DefWindowProc(edit, message, wParam, lParam);
        s = EditState{0, 0, 0, s.limit};
        win::notifyParent(edit, EN_UPDATE);
        win::notifyParent(edit, EN_CHANGE);
        return r;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        ::SetFocus(edit);
        moveCaret(edit, s, s.firstVisible + (GET_X_LPARAM(lParam) - 2 + PV_CHAR_WIDTH / 2) / PV_CHAR_WIDTH);
        return 0;
    case WM_SETFOCUS: notifyParent(edit, EN_SETFOCUS); return 0;
    case WM_KILLFOCUS: notifyParent(edit, EN_KILLFOCUS); return 0;
    case WM_KEYDOWN: return keyDown(edit, s, static_cast<UINT>(wParam));
    case WM_CHAR: return character(edit, s, static_cast<UINT>(wParam));
    case EM_GETSEL: {
        const int start = std::min(s.anchor, s.caret), end = std::max(s.anchor, s.caret);
        if (wParam) *reinterpret_cast<DWORD*>(wParam) = static_cast<DWORD>(start);
        if (lParam) *reinterpret_cast<DWORD*>(lParam) = static_cast<DWORD>(end);
        return static_cast<LRESULT>(MAKELONG(static_cast<WORD>(start), static_cast<WORD>(end)));
    }
    case EM_SETSEL: {
        const int length = static_cast<int>(textOf(edit).size());
        const int start = static_cast<int>(static_cast<LONG_PTR>(wParam)), end = static_cast<int>(lParam);
        if (start < 0) s.anchor = s.caret;
        else {
            s.anchor = std::min(start, length);
            s.caret = end < 0 ? length : std::min(end, length);
        }
        return 0;
    }
    case WM_PV_DESCRIBE:
        *reinterpret_cast<win::Description*>(lParam) = win::Description{"edit", {}, "\"" + textOf(edit) + "\""};
        return TRUE;
    case EM_SCROLLCARET: scrollToCaret(edit, s); return TRUE;
    case EM_LIMITTEXT: s.limit = wParam == 0 ? 30000 : static_cast<int>(wParam); return 0;
    case EM_PV_GETFIRSTVISIBLE: return s.firstVisible;
    default: break;
    }
    return ::DefWindowProc(edit, message, wParam, lParam);
}

namespace {
const SystemClass registered("Edit", &editProc);
}

} // namespace win
