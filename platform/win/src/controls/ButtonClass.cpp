// The behaviour of the system's "Button" class. An owner-drawn button
// (BS_OWNERDRAW) draws nothing itself: whenever it must be painted, or its
// pressed or focus state changes, it asks its parent to draw it with
// WM_DRAWITEM.

#include "ControlClasses.h"
#include "ControlPaint.h"
#include "ControlWindows.h"

#include <algorithm>
#include <string>

namespace {

struct ButtonState {
    int check = BST_UNCHECKED;
    bool pressed = false;
};

// The state of each window of the class, kept in the window system's session.
win::StateTable<ButtonState>& states() { return win::Session::current().part<win::StateTable<ButtonState>>(); }

// The button types are numbers within the masked bits, not separate flags, so they have to be
// compared as a whole.
UINT kind(HWND button) { return static_cast<UINT>(::GetWindowLongPtr(button, GWL_STYLE)) & BS_TYPEMASK; }

bool ownerDrawn(HWND button) { return kind(button) == BS_OWNERDRAW; }

void drawItem(HWND button, UINT action)
{
    HWND parent = ::GetParent(button);
    if (!parent) return;
    HDC dc = ::GetDC(button);
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_BUTTON;
    item.CtlID = static_cast<UINT>(::GetDlgCtrlID(button));
    item.itemAction = action;
    if (states().of(button).pressed) item.itemState |= ODS_SELECTED;
    if (::GetFocus() == button) item.itemState |= ODS_FOCUS;
    if (!::IsWindowEnabled(button)) item.itemState |= ODS_DISABLED;
    item.hwndItem = button;
    item.hDC = dc;
    ::GetClientRect(button, &item.rcItem);
    ::SendMessage(parent, WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
    ::ReleaseDC(button, dc);
}

void setPressed(HWND button, bool pressed)
{
    ButtonState& s = states().of(button);
    if (s.pressed == pressed) return;
    s.pressed = pressed;
    if (ownerDrawn(button)) drawItem(button, ODA_SELECT);
    else ::InvalidateRect(button, nullptr, TRUE);
}

// A group frame, a check box with its text, or a push button: the system's
// classic look.
void paint(HWND button)
{
    win::ControlPaint p(button);
    const RECT r = p.client;
    const auto style = static_cast<DWORD>(::GetWindowLongPtr(button, GWL_STYLE));
    const UINT k = style & BS_TYPEMASK;
    const std::string caption = win::windowText(button);
    const bool enabled = ::IsWindowEnabled(button) != FALSE;
    const COLORREF ink = ::GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
    if (k == BS_GROUPBOX) {
        p.frame(RECT{r.left, r.top + 6, r.right, r.bottom}, ::GetSysColor(COLOR_BTNSHADOW));
        const int width = static_cast<int>(caption.size()) * PV_CHAR_WIDTH + 4;
        p.fill(RECT{r.left + 6, r.top, r.left + 6 + width, r.top + 13}, ::GetSysColor(COLOR_BTNFACE));
        p.text(RECT{r.left + 8, r.top, r.left + 8 + width, r.top + 13}, caption, ink);
        return;
    }
    if (k == BS_AUTOCHECKBOX || k == BS_CHECKBOX) {
        const bool left = (style & BS_LEFTTEXT) != 0;
        const int boxX = left ? r.right - 13 : r.left;
        const int top = (r.top + r.bottom) / 2 - 6;
        RECT box{boxX, top, boxX + 13, top + 13};
        ::DrawFrameControl(p.dc, &box, DFC_BUTTON,
                           DFCS_BUTTONCHECK | (states().of(button).check == BST_CHECKED ? DFCS_CHECKED : 0u) | (enabled ? 0u : DFCS_INACTIVE));
        const RECT label = left ? RECT{r.left, r.top, r.right - 17, r.bottom} : RECT{r.left + 17, r.top, r.right, r.bottom};
        p.text(label, caption, ink);
        if (::GetFocus() == button) {
            RECT focus{label.left - 1, r.top, std::min<LONG>(label.right, label.left + static_cast<LONG>(caption.size()) * PV_CHAR_WIDTH + 3), r.bottom};
            ::DrawFocusRect(p.dc, &focus);
        }
        return;
    }
    p.fill(r, states().of(button).pressed ? RGB(204, 228, 247) : ::GetSysColor(COLOR_3DLIGHT));
    p.frame(r, k == BS_DEFPUSHBUTTON ? ::GetSysColor(COLOR_HIGHLIGHT) : ::GetSysColor(COLOR_BTNSHADOW));
    p.text(r, caption, ink, DT_CENTER);
    if (::GetFocus() == button) {
        RECT focus{r.left + 3, r.top + 3, r.right - 3, r.bottom - 3};
        ::DrawFocusRect(p.dc, &focus);
    }
}

void clicked(HWND button)
{
    if (kind(button) == BS_AUTOCHECKBOX) {
        ButtonState& s = states().of(button);
        s.check = s.check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
        ::InvalidateRect(button, nullptr, TRUE);
    }
    win::notifyParent(button, BN_CLICKED);
}

} // namespace

namespace win {

LRESULT buttonProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_NCDESTROY: states().forget(button); break;
    case WM_GETDLGCODE: {
        UINT k = kind(button);
        if (k == BS_DEFPUSHBUTTON) return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
        if (k == BS_PUSHBUTTON || k == BS_OWNERDRAW) return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
        return DLGC_BUTTON;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if (kind(button) == BS_GROUPBOX) return 0;
        ::SetFocus(button);
        ::SetCapture(button);
        setPressed(button, true);
        return 0;
    case WM_LBUTTONUP: {
        if (!states().of(button).pressed) return 0;
        setPressed(button, false);
        if (::GetCapture() == button) ::ReleaseCapture();
        RECT client;
        ::GetClientRect(button, &client);
        POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        if (p.x >= client.left && p.x < client.right && p.y >= client.top && p.y < client.bottom) clicked(button);
        return 0;
    }
    case WM_CHAR:
        if (wParam == VK_SPACE && kind(button) != BS_GROUPBOX) clicked(button);
        return 0;
    case BM_CLICK: clicked(button); return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        if (ownerDrawn(button)) drawItem(button, ODA_FOCUS);
        else ::InvalidateRect(button, nullptr, TRUE);
        return 0;
    case WM_PAINT:
        if (!ownerDrawn(button)) {
            paint(button);
            return 0;
        }
        drawItem(button, ODA_DRAWENTIRE);
        ::ValidateRect(button, nullptr);
        return 0;
    case WM_PV_DESCRIBE: {
        auto& d = *reinterpret_cast<win::Description*>(lParam);
        d.text = win::windowText(button);
        const UINT k = kind(button);
        if (k == BS_AUTOCHECKBOX || k == BS_CHECKBOX) {
            d.kind = "check box";
            d.value = states().of(button).check == BST_CHECKED ? "ticked" : "not ticked";
        } else {
            // An owner-drawn button of the plug-in's dialogs is a colour button.
            d.kind = k == BS_GROUPBOX ? "group" : k == BS_OWNERDRAW ? "colour button" : "button";
        }
        return TRUE;
    }
    case BM_GETCHECK: return states().of(button).check;
    case BM_SETCHECK:
        states().of(button).check = static_cast<int>(wParam);
        ::InvalidateRect(button, nullptr, TRUE);
        return 0;
    default: break;
    }
    return ::DefWindowProc(button, message, wParam, lParam);
}

namespace {
const SystemClass registered("Button", &buttonProc);
}

} // namespace win
