// The behaviour of the system's single-line "Edit" class: text, selection,
// caret, typed characters, Back, Delete, Left, Right, Home, End, the
// length limit and horizontal scrolling to keep the caret in view.

#include "ControlClasses.h"
#include "ControlPaint.h"
#include "ControlWindows.h"
#include "win/ControlExtras.h"

#include <algorithm>
#include <string>

namespace {

// Anchor and caret are positions between characters, from 0 to the text's length, and may stand in
// either order, so code needing the selection's start and end takes their minimum and maximum.
// Equal values mean no selection.
struct EditState {
    int anchor = 0; // where the selection started
    int caret = 0;  // where it ends (the caret)
    int firstVisible = 0;
    int limit = 30000;
};

// The state of each window of the class, kept in the window system's session.
win::StateTable<EditState>& states() { return win::Session::current().part<win::StateTable<EditState>>(); }

// The text is not part of EditState: the window holds it, and each call fetches a fresh copy.
std::string textOf(HWND edit)
{
    return win::windowText(edit);
}

int visibleChars(HWND edit)
{
    RECT client;
    ::GetClientRect(edit, &client);
    // At least one character counts as visible, so scrolling still works out in a field narrower
    // than its margins.
    return std::max(1, (client.right - client.left - 4) / PV_CHAR_WIDTH);
}

void scrollToCaret(HWND edit, EditState& s)
{
    // Whatever moves the caret changes what the field shows.
    ::InvalidateRect(edit, nullptr, FALSE);
    // The view moves only as far as the caret requires. With 10 characters visible from 0, a caret
    // at 14 makes the first one 4; a caret then set to 2 makes it 2.
    if (s.caret < s.firstVisible) s.firstVisible = s.caret;
    const int shown = visibleChars(edit);
    if (s.caret > s.firstVisible + shown) s.firstVisible = s.caret - shown;
}

// Writes through DefWindowProc because the class's own WM_SETTEXT would put the caret back to 0.
// Text and caret are in place before the parent hears of the change, so its handlers see the new
// state. The caret given must lie within the new text.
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
    // The limit applies to the text as it will be without the selection: with limit 10, 9
    // characters and 2 of them selected, there is room for 3. Text already over the limit leaves
    // room for 0, so deleting still works.
    std::string inserted = with.substr(0, static_cast<std::size_t>(
        std::max(0, s.limit - (static_cast<int>(text.size()) - (end - start)))));
    text.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start), inserted);
    store(edit, s, text, start + static_cast<int>(inserted.size()));
}

// Drops any selection and clamps the target, so callers may pass one step before the start or past
// the end.
void moveCaret(HWND edit, EditState& s, int to)
{
    const int length = static_cast<int>(textOf(edit).size());
    s.anchor = s.caret = std::clamp(to, 0, length);
    scrollToCaret(edit, s);
}

int widthOf(HDC dc, const std::string& text)
{
    SIZE size{};
    ::GetTextExtentPoint32(dc, text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
}

// The field (in the colours the parent gives: a brush, or none for a
// transparent one), its frame, the text from the first character shown,
// and with the focus the selection or the caret.
void paint(HWND edit, const EditState& s)
{
    win::ControlPaint p(edit);
    ::SetBkMode(p.dc, OPAQUE);
    ::SetBkColor(p.dc, ::GetSysColor(COLOR_WINDOW));
    ::SetTextColor(p.dc, ::GetSysColor(COLOR_WINDOWTEXT));
    HWND parent = ::GetParent(edit);
    // The parent may change the context's colours and background mode while answering, so the
    // defaults are set before the message and the results read after it. No brush together with
    // TRANSPARENT leaves the background unpainted.
    auto brush = parent ? reinterpret_cast<HBRUSH>(::SendMessage(parent, WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(p.dc),
                                                                 reinterpret_cast<LPARAM>(edit)))
                        : nullptr;
    if (brush) ::FillRect(p.dc, &p.client, brush);
    else if (::GetBkMode(p.dc) != TRANSPARENT) ::FillRect(p.dc, &p.client, ::GetSysColorBrush(COLOR_WINDOW));
    p.frame(p.client, ::GetSysColor(COLOR_BTNSHADOW));
    const std::string text = textOf(edit);
    // Bounded by the text's length because substr throws for a start past the end.
    const auto first = static_cast<std::size_t>(std::min<int>(s.firstVisible, static_cast<int>(text.size())));
    const std::string shown = text.substr(first);
    const COLORREF ink = ::GetTextColor(p.dc);
    ::SetBkMode(p.dc, TRANSPARENT);
    RECT area{p.client.left + 3, p.client.top, p.client.right - 2, p.client.bottom};
    ::IntersectClipRect(p.dc, area.left, area.top, area.right, area.bottom);
    // The selection is made relative to the first character shown, and what is scrolled off to the
    // left is cut away: with first 4, a selection from 2 to 7 becomes 0 to 3.
    const int start = std::max(std::min(s.anchor, s.caret) - static_cast<int>(first), 0);
    const int end = std::max(std::max(s.anchor, s.caret) - static_cast<int>(first), 0);
    // Measures the text before the position, so that the highlight lines up with the characters as
    // drawn.
    auto xAt = [&](int i) { return area.left + widthOf(p.dc, shown.substr(0, static_cast<std::size_t>(std::min<int>(i, static_cast<int>(shown.size()))))); };
    const bool focused = ::GetFocus() == edit;
    if (focused && start < end) p.fill(RECT{xAt(start), area.top + 3, xAt(end), area.bottom - 3}, ::GetSysColor(COLOR_HIGHLIGHT));
    ::SetTextColor(p.dc, ink);
    ::DrawText(p.dc, shown.c_str(), static_cast<int>(shown.size()), &area, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    if (focused && start < end) {
        // The selected characters in the highlight's text colour.
        RECT selected{xAt(start), area.top, xAt(end), area.bottom};
        // The narrower clip must cover the selected characters only. The whole text is drawn again
        // from the same origin, so they land exactly on the first drawing, and restoring the
        // context lifts the clip.
        const int saved = ::SaveDC(p.dc);
        ::IntersectClipRect(p.dc, selected.left, selected.top, selected.right, selected.bottom);
        p.text(area, shown, ::GetSysColor(COLOR_HIGHLIGHTTEXT), DT_NOPREFIX);
        ::RestoreDC(p.dc, saved);
    } else if (focused) {
        const int x = xAt(s.caret - static_cast<int>(first));
        p.line(x, area.top + 3, x, area.bottom - 3, ::GetSysColor(COLOR_WINDOWTEXT));
    }
}

LRESULT keyDown(HWND edit, EditState& s, UINT key)
{
    const int length = static_cast<int>(textOf(edit).size());
    const int start = std::min(s.anchor, s.caret), end = std::max(s.anchor, s.caret);
    switch (key) {
    // With a selection the arrows do not step but collapse it to its edge: for 2 to 5, Left goes
    // to 2 and Right to 5.
    case VK_LEFT: moveCaret(edit, s, start == end ? s.caret - 1 : start); break;
    case VK_RIGHT: moveCaret(edit, s, start == end ? s.caret + 1 : end); break;
    case VK_HOME: moveCaret(edit, s, 0); break;
    case VK_END: moveCaret(edit, s, length); break;
    case VK_DELETE:
        // Without a selection, Delete first selects the next character and then removes it like
        // any other: a caret at 3 goes to 4 with the anchor at 3, and store puts both back to 3.
        // At the end of the text nothing is selected and no notification is sent.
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
        // Back selects the character before the caret by moving the anchor, then shares the
        // removal with a real selection. At position 0 nothing happens.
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
        // New text starts with caret, selection and scrolling at 0; only the length limit outlives
        // it.
        s = EditState{0, 0, 0, s.limit};
        win::notifyParent(edit, EN_UPDATE);
        win::notifyParent(edit, EN_CHANGE);
        return r;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        ::SetFocus(edit);
        // Adding half a character rounds a click to the nearest gap: 1.6 widths past the margin
        // gives 2.1 and so position 2. A click beyond the text is clamped by moveCaret.
        moveCaret(edit, s, s.firstVisible + (GET_X_LPARAM(lParam) - 2 + PV_CHAR_WIDTH / 2) / PV_CHAR_WIDTH);
        return 0;
    case WM_SETFOCUS:
        ::InvalidateRect(edit, nullptr, FALSE);
        notifyParent(edit, EN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        ::InvalidateRect(edit, nullptr, FALSE);
        notifyParent(edit, EN_KILLFOCUS);
        return 0;
    case WM_KEYDOWN: return keyDown(edit, s, static_cast<UINT>(wParam));
    case WM_CHAR: return character(edit, s, static_cast<UINT>(wParam));
    case EM_GETSEL: {
        const int start = std::min(s.anchor, s.caret), end = std::max(s.anchor, s.caret);
        // Either pointer may be null. The return value has only 16 bits for each position, so
        // larger ones are whole only through the pointers.
        if (wParam) *reinterpret_cast<DWORD*>(wParam) = static_cast<DWORD>(start);
        if (lParam) *reinterpret_cast<DWORD*>(lParam) = static_cast<DWORD>(end);
        return static_cast<LRESULT>(MAKELONG(static_cast<WORD>(start), static_cast<WORD>(end)));
    }
    case EM_SETSEL: {
        const int length = static_cast<int>(textOf(edit).size());
        const int start = static_cast<int>(static_cast<LONG_PTR>(wParam)), end = static_cast<int>(lParam);
        // A negative start drops the selection at the caret, and a negative end means the end of
        // the text, so 0 and -1 select everything. The view is not scrolled; that takes
        // EM_SCROLLCARET.
        if (start < 0) s.anchor = s.caret;
        else {
            s.anchor = std::min(start, length);
            s.caret = end < 0 ? length : std::min(end, length);
        }
        ::InvalidateRect(edit, nullptr, FALSE);
        return 0;
    }
    case WM_PV_DESCRIBE:
        *reinterpret_cast<win::Description*>(lParam) = win::Description{"edit", {}, "\"" + textOf(edit) + "\""};
        return TRUE;
    case WM_PAINT: paint(edit, s); return 0;
    case EM_SCROLLCARET: scrollToCaret(edit, s); return TRUE;
    // Zero restores the default. Text already in the field is not shortened; the limit is applied
    // when replaceSelection next inserts.
    case EM_LIMITTEXT: s.limit = wParam == 0 ? 30000 : static_cast<int>(wParam); return 0;
    case EM_PV_GETFIRSTVISIBLE: return s.firstVisible;
    default: break;
    }
    return ::DefWindowProc(edit, message, wParam, lParam);
}

namespace {
// Its constructor enters the class while the library loads, which must come before a session
// builds its class table.
const SystemClass registered("Edit", &editProc);
}

} // namespace win
