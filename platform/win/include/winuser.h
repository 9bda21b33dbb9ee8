#pragma once

#include "windef.h"

// A message number that every window of the process agrees on for the same
// name (compared without case), from 0xC000 up. Returns 0 with
// ERROR_INVALID_PARAMETER for a missing or empty name.
UINT RegisterWindowMessage(LPCTSTR name);

// ---------------------------------------------------------------------------
// Windows. A window is a record with a parent, children, a class, a text,
// a style, a rectangle in pixels (relative to its parent's client area,
// which is the whole parent), visibility, an enabled state and a window
// procedure. Each window paints itself on WM_PAINT; everything a person
// does arrives as the messages that action produces.

typedef LRESULT (*WNDPROC)(HWND, UINT, WPARAM, LPARAM);

struct MSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};
typedef MSG* LPMSG;

// The part of a window class that the stand-in uses: its name and its
// procedure, which holds the behaviour of every window of the class.
struct WNDCLASS {
    LPCTSTR lpszClassName;
    WNDPROC lpfnWndProc;
};
BOOL RegisterClass(const WNDCLASS* windowClass);

// The second parameter of WM_CREATE.
struct CREATESTRUCT {
    LPVOID lpCreateParams;
    HWND hwndParent;
    UINT id;
    int x, y, cx, cy;
    DWORD style;
    LPCTSTR lpszName;
    LPCTSTR lpszClass;
    DWORD dwExStyle;
};

#define WM_NULL 0x0000u
#define WM_CREATE 0x0001u
#define WM_DESTROY 0x0002u
#define WM_MOVE 0x0003u
#define WM_SIZE 0x0005u
#define WM_SETFOCUS 0x0007u
#define WM_KILLFOCUS 0x0008u
#define WM_ENABLE 0x000Au
#define WM_SETREDRAW 0x000Bu
#define WM_SETTEXT 0x000Cu
#define WM_GETTEXT 0x000Du
#define WM_GETTEXTLENGTH 0x000Eu
#define WM_PAINT 0x000Fu
#define WM_CLOSE 0x0010u
#define WM_ERASEBKGND 0x0014u
#define WM_SHOWWINDOW 0x0018u
#define WM_DRAWITEM 0x002Bu
#define WM_SETFONT 0x0030u
#define WM_GETFONT 0x0031u
#define WM_NOTIFY 0x004Eu
#define WM_NCDESTROY 0x0082u
#define WM_GETDLGCODE 0x0087u
#define WM_KEYDOWN 0x0100u
#define WM_KEYUP 0x0101u
#define WM_CHAR 0x0102u
#define WM_SYSKEYDOWN 0x0104u
#define WM_SYSKEYUP 0x0105u
#define WM_SYSCHAR 0x0106u
#define WM_INITDIALOG 0x0110u
#define WM_COMMAND 0x0111u
#define WM_SYSCOMMAND 0x0112u
#define WM_HSCROLL 0x0114u
#define WM_VSCROLL 0x0115u
#define WM_CTLCOLOREDIT 0x0133u
#define WM_CTLCOLORBTN 0x0135u
#define WM_CTLCOLORSTATIC 0x0138u
#define WM_MOUSEMOVE 0x0200u
#define WM_MOUSEWHEEL 0x020Au
#define WM_LBUTTONDOWN 0x0201u
#define WM_LBUTTONUP 0x0202u
#define WM_LBUTTONDBLCLK 0x0203u
#define WM_RBUTTONDOWN 0x0204u
#define WM_RBUTTONUP 0x0205u
#define WM_MBUTTONDOWN 0x0207u
#define WM_MBUTTONUP 0x0208u
#define WM_CAPTURECHANGED 0x0215u
#define WM_USER 0x0400u

#define SC_CLOSE 0xF060u

// The wheel's turn in the high word of WM_MOUSEWHEEL's first parameter:
// one notch is WHEEL_DELTA, away from the user positive.
#define WHEEL_DELTA 120
constexpr short GET_WHEEL_DELTA_WPARAM(WPARAM value) { return static_cast<short>((value >> 16) & 0xFFFF); }

// Scroll bar requests (low word of WM_VSCROLL's first parameter; with
// SB_THUMBPOSITION the high word is the position).
#define SB_LINEUP 0
#define SB_LINEDOWN 1
#define SB_PAGEUP 2
#define SB_PAGEDOWN 3
#define SB_THUMBPOSITION 4
#define SB_THUMBTRACK 5
#define SB_TOP 6
#define SB_BOTTOM 7
#define SB_ENDSCROLL 8

// Mouse key flags of the first parameter of mouse messages.
#define MK_LBUTTON 0x0001u

// Key codes.
#define VK_BACK 0x08u
#define VK_TAB 0x09u
#define VK_RETURN 0x0Du
#define VK_SHIFT 0x10u
#define VK_CONTROL 0x11u
#define VK_MENU 0x12u
#define VK_ESCAPE 0x1Bu
#define VK_SPACE 0x20u
#define VK_PRIOR 0x21u
#define VK_NEXT 0x22u
#define VK_END 0x23u
#define VK_HOME 0x24u
#define VK_LEFT 0x25u
#define VK_UP 0x26u
#define VK_RIGHT 0x27u
#define VK_DOWN 0x28u
#define VK_DELETE 0x2Eu
#define VK_F2 0x71u
#define VK_LCONTROL 0xA2u

// Window styles.
#define WS_OVERLAPPED 0x00000000u
#define WS_TABSTOP 0x00010000u
#define WS_GROUP 0x00020000u
#define WS_SYSMENU 0x00080000u
#define WS_HSCROLL 0x00100000u
#define WS_VSCROLL 0x00200000u
#define WS_BORDER 0x00800000u
#define WS_CAPTION 0x00C00000u
#define WS_DISABLED 0x08000000u
#define WS_VISIBLE 0x10000000u
#define WS_CHILD 0x40000000u
#define WS_POPUP 0x80000000u
#define WS_EX_CLIENTEDGE 0x00000200u

// ShowWindow codes.
#define SW_HIDE 0
#define SW_SHOWNORMAL 1
#define SW_SHOW 5

// GetWindow codes.
#define GW_HWNDNEXT 2u
#define GW_CHILD 5u

// Get/SetWindowLongPtr indices.
#define GWLP_WNDPROC (-4)
#define GWLP_ID (-12)
#define GWL_STYLE (-16)
#define GWL_EXSTYLE (-20)
#define GWLP_USERDATA (-21)

// PeekMessage options.
#define PM_NOREMOVE 0x0000u
#define PM_REMOVE 0x0001u

// A window of the class, or nullptr (with ERROR_CANNOT_FIND_WND_CLASS or
// ERROR_INVALID_WINDOW_HANDLE for a parent that is not a window). The
// class's procedure gets WM_CREATE; a result of -1 destroys the window
// again and nullptr is returned. A child's id is passed as the menu.
HWND CreateWindowEx(DWORD exStyle, LPCTSTR className, LPCTSTR text, DWORD style, int x, int y, int width, int height,
                    HWND parent, UINT id, HINSTANCE instance, LPVOID param);
// WM_DESTROY to the window, then to its children (each child's subtree in
// turn), then WM_NCDESTROY from the innermost child up; the handles are
// dead afterwards. A window that holds the focus gets WM_KILLFOCUS first.
// A child destroyed by a WM_DESTROY handler before its own turn is
// destroyed whole at once; a window that has had its WM_DESTROY already
// is left to the destruction under way (TRUE).
BOOL DestroyWindow(HWND window);
BOOL IsWindow(HWND window);

LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Queued for the window; the modal loop delivers it. FALSE for a dead window.
BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// The oldest queued message (of any window, the filter arguments must be
// nullptr and 0); with PM_REMOVE it leaves the queue. A message whose window
// died while it waited is dropped.
BOOL PeekMessage(LPMSG message, HWND window, UINT first, UINT last, UINT remove);
LRESULT DispatchMessage(const MSG* message);
// The behaviour every window shares: its text and font, WM_CLOSE destroys
// it, the close command sends WM_CLOSE, painting validates.
LRESULT DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CallWindowProc(WNDPROC procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LONG_PTR GetWindowLongPtr(HWND window, int index);
LONG_PTR SetWindowLongPtr(HWND window, int index, LONG_PTR value);
int GetClassName(HWND window, LPTSTR buffer, int size);

// The focus moves with WM_KILLFOCUS to the old window (wParam the new one),
// then WM_SETFOCUS to the new one (wParam the old one). Returns the old one.
HWND SetFocus(HWND window);
HWND GetFocus();
HWND SetCapture(HWND window);
BOOL ReleaseCapture();
HWND GetCapture();
// Whether a key is down, as the messages taken from the queue so far say
// (a key-down or a system key-down taken, its key-up not yet): the high
// bit set (a negative value) while it is down.
short GetKeyState(int virtualKey);

BOOL ShowWindow(HWND window, int command);
BOOL IsWindowVisible(HWND window); // it and every parent are shown
BOOL EnableWindow(HWND window, BOOL enable);
BOOL IsWindowEnabled(HWND window);

BOOL SetWindowText(HWND window, LPCTSTR text);
int GetWindowText(HWND window, LPTSTR buffer, int size);
int GetWindowTextLength(HWND window);

HWND GetParent(HWND window);
HWND GetWindow(HWND window, UINT command);
HWND GetDlgItem(HWND dialog, int id);
int GetDlgCtrlID(HWND window);
BOOL IsChild(HWND parent, HWND window);

// Rectangles: MoveWindow and the client rectangle are in the parent's
// coordinates and the window's own; GetWindowRect gives screen coordinates.
BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint);
BOOL GetWindowRect(HWND window, LPRECT rect);
BOOL GetClientRect(HWND window, LPRECT rect);
BOOL ScreenToClient(HWND window, POINT* point);
BOOL ClientToScreen(HWND window, POINT* point);

// An invalid window gets WM_ERASEBKGND (when asked to erase, with a device
// context) and WM_PAINT on UpdateWindow; what it paints shows where the
// window system paints its picture (wingdi.h, win/Painting.h).
BOOL InvalidateRect(HWND window, LPCRECT rect, BOOL erase);
BOOL ValidateRect(HWND window, LPCRECT rect);
BOOL UpdateWindow(HWND window);

// A device context of a window's client area, valid until ReleaseDC
// (drawing: wingdi.h).
HDC GetDC(HWND window);
int ReleaseDC(HWND window, HDC dc);
HWND WindowFromDC(HDC dc); // nullptr once released

// What an owner-drawn control asks its parent to draw (WM_DRAWITEM): the
// control, the part of it to draw again and its state, the device context
// to draw with and the rectangle, in the control's client coordinates.
struct DRAWITEMSTRUCT {
    UINT CtlType;
    UINT CtlID;
    UINT itemID;
    UINT itemAction;
    UINT itemState;
    HWND hwndItem;
    HDC hDC;
    RECT rcItem;
    ULONG_PTR itemData;
};
typedef DRAWITEMSTRUCT* LPDRAWITEMSTRUCT;
#define ODT_BUTTON 4u
#define ODA_DRAWENTIRE 0x1u
#define ODA_SELECT 0x2u
#define ODA_FOCUS 0x4u
#define ODS_SELECTED 0x1u
#define ODS_DISABLED 0x4u
#define ODS_FOCUS 0x10u

// The header of a WM_NOTIFY message's parameter.
struct NMHDR {
    HWND hwndFrom;
    UINT_PTR idFrom;
    UINT code;
};

// Notification codes of WM_COMMAND (high word of the first parameter).
#define BN_CLICKED 0u
#define BN_DOUBLECLICKED 5u
#define EN_SETFOCUS 0x0100u
#define EN_KILLFOCUS 0x0200u
#define EN_CHANGE 0x0300u
#define EN_UPDATE 0x0400u
#define CBN_SELCHANGE 1u
#define CBN_DBLCLK 2u
#define CBN_SETFOCUS 3u
#define CBN_KILLFOCUS 4u
#define CBN_EDITCHANGE 5u
#define CBN_DROPDOWN 7u

// Dialog codes of WM_GETDLGCODE.
#define DLGC_WANTARROWS 0x0001u
#define DLGC_WANTTAB 0x0002u
#define DLGC_WANTALLKEYS 0x0004u
#define DLGC_HASSETSEL 0x0008u
#define DLGC_DEFPUSHBUTTON 0x0010u
#define DLGC_UNDEFPUSHBUTTON 0x0020u
#define DLGC_BUTTON 0x2000u
#define DLGC_WANTCHARS 0x0080u

// Background modes.
#define TRANSPARENT 1
#define OPAQUE 2

// Button styles, messages and states.
#define BS_PUSHBUTTON 0x0u
#define BS_DEFPUSHBUTTON 0x1u
#define BS_CHECKBOX 0x2u
#define BS_AUTOCHECKBOX 0x3u
#define BS_GROUPBOX 0x7u
#define BS_OWNERDRAW 0xBu
#define BS_TYPEMASK 0xFu
#define BS_LEFTTEXT 0x20u
#define BS_FLAT 0x8000u
#define BM_GETCHECK 0x00F0u
#define BM_SETCHECK 0x00F1u
#define BM_CLICK 0x00F5u
#define BST_UNCHECKED 0
#define BST_CHECKED 1

// Edit control messages and styles.
#define ES_LEFT 0x0000u
#define ES_AUTOHSCROLL 0x0080u
#define EM_GETSEL 0x00B0u
#define EM_SETSEL 0x00B1u
#define EM_SCROLLCARET 0x00B7u
#define EM_LIMITTEXT 0x00C5u
#define EM_SETLIMITTEXT EM_LIMITTEXT
// A key-down whose key makes a character is followed by WM_CHAR, which is
// put at the front of the queue. The stand-in keyboard's scan code (bits 16
// to 23 of the second parameter) is the character the key makes; a key-down
// whose key code a filter replaced by 0 makes none. A system key-down (a key
// with Alt held) is followed by WM_SYSCHAR the same way.
BOOL TranslateMessage(const MSG* message);

// Dialog styles.
#define DS_MODALFRAME 0x0080u
#define DS_CONTROL 0x0400u

// Combo box styles and messages.
#define CBS_SIMPLE 0x0001u
#define CBS_DROPDOWN 0x0002u
#define CBS_DROPDOWNLIST 0x0003u
#define CBS_SORT 0x0100u
#define CB_ERR (-1)
#define CB_ADDSTRING 0x0143u
#define CB_GETCOUNT 0x0146u
#define CB_GETCURSEL 0x0147u
#define CB_GETLBTEXT 0x0148u
#define CB_GETLBTEXTLEN 0x0149u
#define CB_SELECTSTRING 0x014Du
#define CB_SETCURSEL 0x014Eu
#define CB_GETITEMDATA 0x0150u
#define CB_SETITEMDATA 0x0151u
#define CB_GETDROPPEDCONTROLRECT 0x0152u
#define CB_GETITEMHEIGHT 0x0154u
#define CB_FINDSTRINGEXACT 0x0158u
