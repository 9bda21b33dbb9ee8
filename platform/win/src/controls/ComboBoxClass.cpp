// The behaviour of the system's "ComboBox" class.

#include "ControlClasses.h"
#include "ControlPaint.h"
#include "ControlWindows.h"
#include "ui/CaselessText.h"
#include "win/ControlExtras.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The selection field of the dialog font: a 15-pixel item and its frame.
constexpr int kItemHeight = 15;
// The window is held at this height whatever height it is given; less the 6 pixels of its frame it
// leaves the 15 that CB_GETITEMHEIGHT answers for the field.
constexpr int kFieldHeight = 21;

struct Item {
    std::string text;
    DWORD_PTR data = 0;
};

// The selection is either CB_ERR or a valid index into items, and code that changes either must
// keep it so, because showSelection and WM_PV_DESCRIBE index with it unchecked. The dropped height
// is only remembered here for CB_GETDROPPEDCONTROLRECT; the window never takes it.
struct ComboState {
    std::vector<Item> items;
    int selected = CB_ERR;
    int droppedHeight = 0;
    int itemHeight = kItemHeight;
};

// The state of each window of the class, kept in the window system's session.
win::StateTable<ComboState>& states() { return win::Session::current().part<win::StateTable<ComboState>>(); }

DWORD styleOf(HWND combo) { return static_cast<DWORD>(::GetWindowLongPtr(combo, GWL_STYLE)); }
// The two low style bits together hold the kind of combo box, and CBS_DROPDOWNLIST (3) has both
// set, so they are compared as one number: testing for any bit would also accept CBS_SIMPLE (1)
// and CBS_DROPDOWN (2).
bool isList(HWND combo) { return (styleOf(combo) & 0x3u) == CBS_DROPDOWNLIST; }

// Sets the window text through DefWindowProc directly, since comboProc refuses WM_SETTEXT for a
// drop-down list. With no selection the field becomes empty.
void showSelection(HWND combo, ComboState& s)
{
    std::string text = s.selected >= 0 ? s.items[static_cast<std::size_t>(s.selected)].text : std::string();
    ::DefWindowProc(combo, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

// Returns the index the item really got. An index outside the list, such as the -1 of
// CB_ADDSTRING, appends, and with CBS_SORT the requested index is ignored.
int insert(HWND combo, ComboState& s, int index, const char* text)
{
    Item item{text ? text : "", 0};
    if (index < 0 || index > static_cast<int>(s.items.size())) index = static_cast<int>(s.items.size());
    if (styleOf(combo) & CBS_SORT) {
        // The binary search needs the items already in upper-case order. An item equal to others
        // goes behind them, so equal texts keep the order they were added in.
        auto at = std::upper_bound(s.items.begin(), s.items.end(), item,
                                   [](const Item& a, const Item& b) { return ui::upperCase(a.text) < ui::upperCase(b.text); });
        index = static_cast<int>(at - s.items.begin());
    }
    s.items.insert(s.items.begin() + index, std::move(item));
    // Keeps the same item selected when one is put at or before it: with item 2 selected, an
    // insert at 1 makes the selection 3. CB_ERR is below every index and stays.
    if (s.selected >= index) ++s.selected;
    return index;
}

// Searches the whole list once, beginning after startAfter and wrapping round to end on it: with 3
// items and startAfter 1 the order is 2, 0, 1. An empty list skips the loop, so the remainder by
// zero is never taken.
int findExact(const ComboState& s, int startAfter, const char* text)
{
    const int n = static_cast<int>(s.items.size());
    for (int k = 1; k <= n; ++k) {
        int i = (startAfter + k + n) % n;
        // A negative start means from the first item; the remainder above could itself be
        // negative, as for -5 with 3 items.
        if (startAfter < 0) i = k - 1;
        if (ui::sameNoCase(s.items[static_cast<std::size_t>(i)].text, text ? text : "")) return i;
    }
    return CB_ERR;
}

LRESULT editKey(HWND combo, UINT message, WPARAM wParam)
{
    // A drop-down takes typed text into its selection field.
    std::string text = win::windowText(combo);
    if (message == WM_CHAR && wParam == VK_BACK && !text.empty()) text.pop_back();
    else if (message == WM_CHAR && wParam >= 0x20 && wParam < 0x100) text += static_cast<char>(wParam);
    else return 0;
    ::DefWindowProc(combo, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    // Typed text belongs to no item, even if it equals one. The selection is cleared before the
    // parent is told, so a handler asking for it gets CB_ERR.
    states().of(combo).selected = CB_ERR;
    win::notifyParent(combo, CBN_EDITCHANGE);
    return 0;
}

// The selection field with its text and the button that drops the list.
void paint(HWND combo)
{
    win::ControlPaint p(combo);
    const RECT r = p.client;
    p.fill(r, ::GetSysColor(COLOR_WINDOW));
    p.frame(r, ::GetSysColor(COLOR_BTNSHADOW));
    const bool enabled = ::IsWindowEnabled(combo) != FALSE;
    const bool focused = ::GetFocus() == combo;
    // The right 18 pixels are kept for the button: in a client 100 wide the text runs from 3 to 82
    // and the button from 83 to 99.
    const RECT field{r.left + 3, r.top, r.right - 18, r.bottom};
    if (focused && isList(combo)) p.fill(RECT{r.left + 2, r.top + 2, r.right - 18, r.bottom - 2}, ::GetSysColor(COLOR_HIGHLIGHT));
    p.text(field, win::windowText(combo), ::GetSysColor(!enabled ? COLOR_GRAYTEXT : focused && isList(combo) ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT),
           DT_NOPREFIX);
    RECT button{r.right - 17, r.top + 1, r.right - 1, r.bottom - 1};
    ::DrawFrameControl(p.dc, &button, DFC_SCROLL, DFCS_SCROLLDOWN | (enabled ? 0u : DFCS_INACTIVE));
}

} // namespace

namespace win {

LRESULT comboProc(HWND combo, UINT message, WPARAM wParam, LPARAM lParam)
{
    ComboState& s = states().of(combo);
    const auto count = static_cast<int>(s.items.size());
    // The cast through a signed type keeps a wParam of -1 as -1, which valid() refuses and
    // findExact takes as a search from the start.
    const int index = static_cast<int>(static_cast<LONG_PTR>(wParam));
    auto valid = [&](int i) { return i >= 0 && i < count; };
    switch (message) {
    case WM_CREATE: {
        auto* create = reinterpret_cast<CREATESTRUCT*>(lParam);
        // The height asked for at creation is that of the open list, so it is saved before the
        // window shrinks to its field: a combo created 200 high remembers 200 and stands 21 high.
        s.droppedHeight = create->cy;
        ::MoveWindow(combo, create->x, create->y, create->cx, kFieldHeight, FALSE);
        return 0;
    }
    // The state s refers to is gone after this, so the case may only go on to DefWindowProc, which
    // does not need it.
    case WM_NCDESTROY: states().forget(combo); break;
    case WM_GETDLGCODE: return DLGC_WANTCHARS | DLGC_WANTARROWS;
    case WM_LBUTTONDOWN: ::SetFocus(combo); return 0;
    case WM_SETFOCUS:
        ::InvalidateRect(combo, nullptr, TRUE);
        notifyParent(combo, CBN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        ::InvalidateRect(combo, nullptr, TRUE);
        notifyParent(combo, CBN_KILLFOCUS);
        return 0;
    case WM_PAINT: paint(combo); return 0;
    case WM_CHAR: return isList(combo) ? 0 : editKey(combo, message, wParam);
    case WM_SETTEXT:
        if (isList(combo)) return CB_ERR;
        break;
    case WM_PV_DESCRIBE:
        *reinterpret_cast<win::Description*>(lParam) = win::Description{
            "combo box", std::to_string(count) + " items",
            s.selected >= 0 ? "\"" + s.items[static_cast<std::size_t>(s.selected)].text + "\"" : "none"};
        return TRUE;
    case CB_ADDSTRING: return insert(combo, s, -1, reinterpret_cast<const char*>(lParam));
    case CB_GETCOUNT: return count;
    case CB_GETCURSEL: return s.selected;
    case CB_SETCURSEL:
        // An index out of range clears both selection and text. The parent is not notified here,
        // unlike for CB_PV_PICKITEM.
        s.selected = valid(index) ? index : CB_ERR;
        showSelection(combo, s);
        return s.selected;
    case CB_GETLBTEXTLEN: return valid(index) ? static_cast<LRESULT>(s.items[static_cast<std::size_t>(index)].text.size()) : CB_ERR;
    case CB_GETLBTEXT: {
        if (!valid(index)) return CB_ERR;
        const std::string& text = s.items[static_cast<std::size_t>(index)].text;
        // The caller's buffer must hold the length CB_GETLBTEXTLEN gives plus one byte for the
        // closing zero; nothing here can check its size.
        std::copy(text.begin(), text.end(), reinterpret_cast<char*>(lParam));
        reinterpret_cast<char*>(lParam)[text.size()] = '\0';
        return static_cast<LRESULT>(text.size());
    }
    case CB_FINDSTRINGEXACT: return findExact(s, index, reinterpret_cast<const char*>(lParam));
    case CB_SELECTSTRING: {
        int found = findExact(s, index, reinterpret_cast<const char*>(lParam));
        // A failed search leaves the selection and the shown text as they were.
        if (found != CB_ERR) { s.selected = found; showSelection(combo, s); }
        return found;
    }
    case CB_GETITEMDATA: return valid(index) ? static_cast<LRESULT>(s.items[static_cast<std::size_t>(index)].data) : CB_ERR;
    case CB_SETITEMDATA:
        if (!valid(index)) return CB_ERR;
        s.items[static_cast<std::size_t>(index)].data = static_cast<DWORD_PTR>(lParam);
        return 0;
    case CB_GETITEMHEIGHT: return index == -1 ? kFieldHeight - 6 : s.itemHeight;
    case CB_GETDROPPEDCONTROLRECT: {
        RECT r;
        ::GetWindowRect(combo, &r);
        r.bottom = r.top + s.droppedHeight;
        *reinterpret_cast<RECT*>(lParam) = r;
        return TRUE;
    }
    case CB_PV_PICKITEM:
        if (!valid(index)) return CB_ERR;
        // Selection and text are both up to date before CBN_SELCHANGE goes out, so the parent can
        // read either while handling it.
        s.selected = index;
        showSelection(combo, s);
        notifyParent(combo, CBN_SELCHANGE);
        return index;
    case WM_SIZE: {
        // The height a program gives the window is the height of the open
        // list; the window itself stays as high as its selection field.
        const int height = GET_Y_LPARAM(lParam);
        // Setting the window back to its field height can bring another WM_SIZE; that one carries
        // 21 and is passed over, which ends the recursion and keeps the remembered list height.
        if (height != kFieldHeight) {
            s.droppedHeight = height;
            RECT r;
            ::GetWindowRect(combo, &r);
            // GetWindowRect answers in screen coordinates but MoveWindow places a child in its
            // parent's client area; without the conversion the control would jump by the parent's
            // position on the screen.
            POINT topLeft{r.left, r.top};
            ::ScreenToClient(::GetParent(combo), &topLeft);
            ::MoveWindow(combo, topLeft.x, topLeft.y, r.right - r.left, kFieldHeight, FALSE);
        }
        return 0;
    }
    default: break;
    }
    return ::DefWindowProc(combo, message, wParam, lParam);
}

namespace {
const SystemClass registered("ComboBox", &comboProc);
}

} // namespace win
