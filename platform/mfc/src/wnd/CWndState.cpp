// The window's text, style, family, visibility, focus and placement.

#include "afxwin.h"
#include "win/Session.h"

#include <memory>
#include <vector>

void CWnd::SetWindowText(LPCTSTR text) { ::SetWindowText(m_hWnd, text); }

void CWnd::GetWindowText(CString& text) const { text = windowText(); }

// Reads the text in two steps, its length first and then the characters. The buffer has one byte
// more than the length for the terminator and starts filled with zeros, so a window without text,
// or one that copies nothing, gives an empty string.
CString CWnd::windowText() const
{
    int length = ::GetWindowTextLength(m_hWnd);
    std::vector<char> buffer(static_cast<std::size_t>(length) + 1, '\0');
    ::GetWindowText(m_hWnd, buffer.data(), length + 1);
    return CString(buffer.data());
}

int CWnd::GetWindowTextLength() const { return ::GetWindowTextLength(m_hWnd); }
DWORD CWnd::GetStyle() const { return static_cast<DWORD>(::GetWindowLongPtr(m_hWnd, GWL_STYLE)); }

int CWnd::GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
// The result may be a temporary object, or null when there is no such control, as FromHandle
// decides.
CWnd* CWnd::GetDlgItem(int id) const { return FromHandle(::GetDlgItem(m_hWnd, id)); }
CWnd* CWnd::GetParent() const { return FromHandle(::GetParent(m_hWnd)); }

void CWnd::SetFont(CFont* font, BOOL redraw)
{
    // A null font sends a zero handle, which asks the control for the system font.
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font ? font->m_hObject : nullptr), redraw);
}

CFont* CWnd::GetFont() const
{
    return CFont::FromHandle(reinterpret_cast<HFONT>(SendMessage(WM_GETFONT)));
}

BOOL CWnd::ShowWindow(int command) { return ::ShowWindow(m_hWnd, command); }
void CWnd::SetRedraw(BOOL redraw) { SendMessage(WM_SETREDRAW, static_cast<WPARAM>(redraw)); }
BOOL CWnd::IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
BOOL CWnd::EnableWindow(BOOL enable) { return ::EnableWindow(m_hWnd, enable); }
BOOL CWnd::IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
// Returns the window that had the focus before, or null if there was none.
CWnd* CWnd::SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }
CWnd* CWnd::GetFocus() { return FromHandle(::GetFocus()); }

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint)
{
    ::MoveWindow(m_hWnd, x, y, width, height, repaint);
}

// Turns corners into a size: left 10 and right 110 become a width of 100.
void CWnd::MoveWindow(LPCRECT rect, BOOL repaint)
{
    ::MoveWindow(m_hWnd, rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}

void CWnd::GetWindowRect(LPRECT rect) const { ::GetWindowRect(m_hWnd, rect); }
void CWnd::GetClientRect(LPRECT rect) const { ::GetClientRect(m_hWnd, rect); }
void CWnd::ScreenToClient(LPPOINT point) const { ::ScreenToClient(m_hWnd, point); }
void CWnd::ClientToScreen(LPPOINT point) const { ::ClientToScreen(m_hWnd, point); }

void CWnd::ScreenToClient(LPRECT rect) const
{
    // The client area's corner is found on the screen and subtracted from both corners, so the
    // size stays the same. With the corner at (100, 50), a left edge of 130 becomes 30.
    POINT origin{0, 0};
    ::ClientToScreen(m_hWnd, &origin);
    *rect = RECT{rect->left - origin.x, rect->top - origin.y, rect->right - origin.x, rect->bottom - origin.y};
}

void CWnd::ClientToScreen(LPRECT rect) const
{
    // The reverse of ScreenToClient: the corner's screen position is added to both corners.
    POINT origin{0, 0};
    ::ClientToScreen(m_hWnd, &origin);
    *rect = RECT{rect->left + origin.x, rect->top + origin.y, rect->right + origin.x, rect->bottom + origin.y};
}

// The normal position is the rectangle in the parent's coordinates.
BOOL CWnd::GetWindowPlacement(WINDOWPLACEMENT* placement) const
{
    // Only showCmd and rcNormalPosition are filled in; the other fields keep what the caller put
    // there.
    if (!placement || !::IsWindow(m_hWnd)) return FALSE;
    CRect rect;
    GetWindowRect(rect);
    // GetWindowRect answers in screen coordinates, while MoveWindow expects a child's position
    // relative to its parent. Converting here lets SetWindowPlacement take the rectangle back
    // unchanged. A window without a parent stays in screen coordinates.
    if (HWND parent = ::GetParent(m_hWnd)) FromHandle(parent)->ScreenToClient(rect);
    placement->showCmd = IsWindowVisible() ? SW_SHOWNORMAL : SW_HIDE;
    placement->rcNormalPosition = rect;
    return TRUE;
}

BOOL CWnd::SetWindowPlacement(const WINDOWPLACEMENT* placement)
{
    if (!placement || !::IsWindow(m_hWnd)) return FALSE;
    // Only the rectangle is applied; showCmd does not change whether the window is shown.
    MoveWindow(&placement->rcNormalPosition, TRUE);
    return TRUE;
}

// A null rectangle stands for the whole client area.
void CWnd::Invalidate(BOOL erase) { ::InvalidateRect(m_hWnd, nullptr, erase); }
void CWnd::InvalidateRect(LPCRECT rect, BOOL erase) { ::InvalidateRect(m_hWnd, rect, erase); }
void CWnd::ValidateRect(LPCRECT rect) { ::ValidateRect(m_hWnd, rect); }
void CWnd::UpdateWindow() { ::UpdateWindow(m_hWnd); }

BOOL CWnd::RedrawWindow(LPCRECT rect, void*, UINT)
{
    ::InvalidateRect(m_hWnd, rect, TRUE);
    // Paints at once instead of waiting for the next WM_PAINT from the queue. The region and flags
    // arguments play no part: the background is erased in every case.
    return ::UpdateWindow(m_hWnd);
}

namespace {

struct Fonts {
    std::vector<std::unique_ptr<CFont>> objects;
};

} // namespace

CFont* CFont::FromHandle(HFONT font)
{
    // One object per handle, kept for the session like the framework's
    // permanent font objects.
    auto& fonts = win::Session::current().part<Fonts>().objects;
    if (!font) return nullptr;
    for (auto& f : fonts)
        if (f->m_hObject == font) return f.get();
    fonts.push_back(std::make_unique<CFont>());
    fonts.back()->m_hObject = font;
    return fonts.back().get();
}
