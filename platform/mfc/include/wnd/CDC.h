#pragma once

// A device context of a window, and a solid brush, over the system's
// (wingdi.h).

#include "windows.h"

class CBrush {
public:
    CBrush() = default;
    explicit CBrush(COLORREF colour) { CreateSolidBrush(colour); }
    BOOL CreateSolidBrush(COLORREF colour);
    BOOL DeleteObject();
    COLORREF colour() const { return colour_; }
    operator HBRUSH() const { return handle_; }
    static CBrush* FromHandle(HBRUSH brush);

private:
    COLORREF colour_ = 0;
    HBRUSH handle_ = nullptr;
};

// A font: the stand-in keeps only its handle; every text is measured with
// the dialog font's fixed character cell.
class CFont {
public:
    HFONT m_hObject = nullptr;
    operator HFONT() const { return m_hObject; }
    static CFont* FromHandle(HFONT font);
};

// A device context lives as long as its object; its handle leads back to
// it while it lives (the handle a WM_DRAWITEM record carries).
class CDC {
public:
    explicit CDC(HWND window);
    ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;
    HWND window() const { return window_; }
    // The living device context of the handle, or nullptr.
    static CDC* FromHandle(HDC dc);

    HDC m_hDC = nullptr;

    void FillSolidRect(LPCRECT rect, COLORREF colour);
    COLORREF SetTextColor(COLORREF colour);
    COLORREF SetBkColor(COLORREF colour);
    int SetBkMode(int mode);

private:
    CDC(HDC dc, HWND window); // attached to a context it does not release
    HWND window_;
    bool owned_;
};
