#pragma once

// A window of the class library: a C++ object attached to a system window
// (HWND). The handle map leads from a handle to its object; messages to an
// attached window go through the object's message map first and then to
// the behaviour of the window's class.

#include "afx.h"
#include "wnd/CDC.h"
#include "wnd/Geometry.h"
#include "wnd/MessageMap.h"

#include <array>

struct WINDOWPLACEMENT {
    UINT length;
    UINT flags;
    UINT showCmd;
    POINT ptMinPosition;
    POINT ptMaxPosition;
    RECT rcNormalPosition;
};
typedef CREATESTRUCT* LPCREATESTRUCT;

#define CTLCOLOR_EDIT 1u
#define CTLCOLOR_BTN 3u
#define CTLCOLOR_STATIC 6u

class CWnd : public CObject {
public:
    CWnd() = default;
    // A window still attached is destroyed with its object.
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND m_hWnd = nullptr;
    operator HWND() const { return m_hWnd; }
    HWND GetSafeHwnd() const { return m_hWnd; }

    // The object of a handle: the attached one, or a temporary object that
    // lives until the modal loop next goes idle. nullptr for nullptr.
    static CWnd* FromHandle(HWND window);
    // Only the attached object, or nullptr.
    static CWnd* FromHandlePermanent(HWND window);

    BOOL Attach(HWND window);
    HWND Detach();
    // Attaches and routes the window's messages through this object; the
    // class's behaviour stays below as the default handling.
    BOOL SubclassWindow(HWND window);
    BOOL SubclassDlgItem(UINT id, CWnd* parent);
    HWND UnsubclassWindow();

    virtual BOOL Create(LPCTSTR className, LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                        LPVOID param = nullptr);
    BOOL CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent,
                  UINT id, LPVOID param = nullptr);
    virtual BOOL DestroyWindow();

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

    void SetWindowText(LPCTSTR text);
    void GetWindowText(CString& text) const;
    CString windowText() const;
    int GetWindowTextLength() const;
    DWORD GetStyle() const;
    int GetDlgCtrlID() const;
    CWnd* GetDlgItem(int id) const;
    CWnd* GetParent() const;
    void SetFont(CFont* font, BOOL redraw = TRUE);
    CFont* GetFont() const;

    BOOL ShowWindow(int command);
    // Sends WM_SETREDRAW: a window may hold off its repainting, and what it
    // arranges after each change, until redraw is on again.
    void SetRedraw(BOOL redraw = TRUE);
    BOOL IsWindowVisible() const;
    BOOL EnableWindow(BOOL enable = TRUE);
    BOOL IsWindowEnabled() const;
    CWnd* SetFocus();
    static CWnd* GetFocus();

    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
    void MoveWindow(LPCRECT rect, BOOL repaint = TRUE);
    void GetWindowRect(LPRECT rect) const;
    void GetClientRect(LPRECT rect) const;
    void ScreenToClient(LPPOINT point) const;
    void ScreenToClient(LPRECT rect) const;
    void ClientToScreen(LPPOINT point) const;
    void ClientToScreen(LPRECT rect) const;
    BOOL GetWindowPlacement(WINDOWPLACEMENT* placement) const;
    BOOL SetWindowPlacement(const WINDOWPLACEMENT* placement);

    void Invalidate(BOOL erase = TRUE);
    void InvalidateRect(LPCRECT rect, BOOL erase = TRUE);
    void ValidateRect(LPCRECT rect);
    void UpdateWindow();
    BOOL RedrawWindow(LPCRECT rect = nullptr, void* region = nullptr, UINT flags = 0);

    // Called for every message of the modal loop aimed at this window or a
    // window inside it, innermost first; TRUE eats the message.
    virtual BOOL PreTranslateMessage(MSG* message);
    // The message's way through the object: the message map, then
    // DefWindowProc (the class's behaviour).
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
    // A notification this control sent its parent, offered back to the
    // control (reflection); TRUE when the control ate it.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);

protected:
    // The default handling of the message being handled now.
    LRESULT Default();
    virtual void PreSubclassWindow() {}
    // After the window is gone; a window that owns itself deletes itself here.
    virtual void PostNcDestroy() {}

    virtual const AFX_MSGMAP* GetMessageMap() const;
    static const AFX_MSGMAP* GetThisMessageMap();

    // The handlers of the standard messages; each gives the message its
    // default handling.
    int OnCreate(LPCREATESTRUCT create);
    void OnDestroy();
    void OnClose();
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnLButtonDblClk(UINT flags, CPoint point);
    void OnMButtonDown(UINT flags, CPoint point);
    void OnKeyDown(UINT key, UINT repeat, UINT flags);
    void OnChar(UINT key, UINT repeat, UINT flags);
    void OnSetFocus(CWnd* oldWindow);
    void OnKillFocus(CWnd* newWindow);
    BOOL OnEraseBkgnd(CDC* dc);
    void OnPaint();

private:
    friend LRESULT AfxWndProc(HWND, UINT, WPARAM, LPARAM);
    const AFX_MSGMAP_ENTRY* findEntry(UINT message, UINT code, UINT id) const;
    const AFX_MSGMAP_ENTRY* searchEntry(UINT message, UINT code, UINT id) const;
    struct EntryCacheSlot {
        const AFX_MSGMAP* map = nullptr;
        UINT message = 0;
        const AFX_MSGMAP_ENTRY* entry = nullptr;
    };
    mutable std::array<EntryCacheSlot, 16> entryCache_{};
    BOOL reflect(UINT message, UINT code, WPARAM wParam, LPARAM lParam, LRESULT* result);

    WNDPROC superProc_ = nullptr;
};

// The window procedure of every window with an object: the object's WindowProc.
LRESULT AfxWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
