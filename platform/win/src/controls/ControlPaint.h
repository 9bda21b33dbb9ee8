#pragma once

// What the control classes share for painting themselves: the paint of a
// WM_PAINT (its context and the client rectangle) and fills, frames, lines
// and texts in a colour.

#include "windows.h"
#include "win/ControlExtras.h"

#include <string>

namespace win {

class ControlPaint {
public:
    explicit ControlPaint(HWND window) : window_(window)
    {
        dc = ::BeginPaint(window, &paint_);
        ::GetClientRect(window, &client);
        ::SetBkMode(dc, TRANSPARENT);
    }
    ~ControlPaint() { ::EndPaint(window_, &paint_); }
    ControlPaint(const ControlPaint&) = delete;
    ControlPaint& operator=(const ControlPaint&) = delete;

    HDC dc = nullptr;
    RECT client{};

    void fill(const RECT& r, COLORREF colour) const
    {
        HBRUSH brush = ::CreateSolidBrush(colour);
        ::FillRect(dc, &r, brush);
        ::DeleteObject(brush);
    }
    void frame(const RECT& r, COLORREF colour) const
    {
        HBRUSH brush = ::CreateSolidBrush(colour);
        ::FrameRect(dc, &r, brush);
        ::DeleteObject(brush);
    }
    void line(int x1, int y1, int x2, int y2, COLORREF colour) const
    {
        HPEN pen = ::CreatePen(PS_SOLID, 1, colour);
        HGDIOBJ old = ::SelectObject(dc, pen);
        ::MoveToEx(dc, x1, y1, nullptr);
        ::LineTo(dc, x2, y2);
        ::SelectObject(dc, old);
        ::DeleteObject(pen);
    }
    // One line of text centred in the rectangle's height.
    void text(RECT r, const std::string& t, COLORREF colour, UINT format = DT_LEFT) const
    {
        ::SetTextColor(dc, colour);
        ::DrawText(dc, t.c_str(), static_cast<int>(t.size()), &r, format | DT_SINGLELINE | DT_VCENTER);
    }

private:
    HWND window_;
    PAINTSTRUCT paint_{};
};

// The light blue behind the selected rows of lists and trees.
constexpr COLORREF kRowSelected = 0xFFE8CC; // RGB(204, 232, 255)
// The lines between the cells of a list with grid lines.
constexpr COLORREF kGridLine = 0xDCDCDC; // RGB(220, 220, 220)

} // namespace win

namespace win {

// The list view and the tree paint in files of their own.
void paintListView(HWND list);
void paintTreeView(HWND tree);

} // namespace win
