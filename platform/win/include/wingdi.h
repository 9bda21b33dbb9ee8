#pragma once

// Painting: device contexts of windows and the few drawing calls the
// window classes and the plug-in's painting use. A device context draws
// into the picture being made of its window (the window on screen, or a
// snapshot of it) while the window system paints it; outside such a paint
// it draws nothing, as a window that is not on screen shows nothing.
// Coordinates are the window's client coordinates.

#include "windef.h"

struct HPEN__;
typedef HPEN__* HPEN;
typedef void* HGDIOBJ;

struct PAINTSTRUCT {
    HDC hdc;
    BOOL fErase;
    RECT rcPaint;
};
typedef PAINTSTRUCT* LPPAINTSTRUCT;

// The context of the window's client area for its WM_PAINT; EndPaint
// releases it and the window is valid again.
HDC BeginPaint(HWND window, LPPAINTSTRUCT paint);
BOOL EndPaint(HWND window, const PAINTSTRUCT* paint);

HBRUSH CreateSolidBrush(COLORREF colour);
HPEN CreatePen(int style, int width, COLORREF colour);
#define PS_SOLID 0
BOOL DeleteObject(HGDIOBJ object);
// The pen or brush to draw with from now on; returns the one it replaces.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
#define WHITE_BRUSH 0
#define NULL_BRUSH 5
#define BLACK_PEN 7
#define NULL_PEN 8
HGDIOBJ GetStockObject(int which);

// The system's colours of windows and controls.
#define COLOR_ACTIVECAPTION 2
#define COLOR_WINDOW 5
#define COLOR_WINDOWTEXT 8
#define COLOR_CAPTIONTEXT 9
#define COLOR_HIGHLIGHT 13
#define COLOR_HIGHLIGHTTEXT 14
#define COLOR_BTNFACE 15
#define COLOR_BTNSHADOW 16
#define COLOR_GRAYTEXT 17
#define COLOR_BTNTEXT 18
#define COLOR_3DLIGHT 22
DWORD GetSysColor(int index);
HBRUSH GetSysColorBrush(int index);

COLORREF SetTextColor(HDC dc, COLORREF colour);
COLORREF GetTextColor(HDC dc);
COLORREF SetBkColor(HDC dc, COLORREF colour);
COLORREF GetBkColor(HDC dc);
int SetBkMode(HDC dc, int mode);
int GetBkMode(HDC dc);

int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
int FrameRect(HDC dc, const RECT* rect, HBRUSH brush);
// The outline with the pen, the inside with the brush.
BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);
BOOL MoveToEx(HDC dc, int x, int y, LPPOINT previous);
// A line from the current position up to (not including) the point.
BOOL LineTo(HDC dc, int x, int y);
BOOL DrawFocusRect(HDC dc, const RECT* rect);

// Text in the dialog font, cut at the rectangle. With DT_SINGLELINE |
// DT_VCENTER the text is centred in the rectangle's height; without
// DT_SINGLELINE each line of the text is a line from the top. "&" marks the
// next letter, which is underlined ("&&" is "&"), unless DT_NOPREFIX.
// Returns the height of the text.
#define DT_LEFT 0x0000u
#define DT_CENTER 0x0001u
#define DT_RIGHT 0x0002u
#define DT_VCENTER 0x0004u
#define DT_SINGLELINE 0x0020u
#define DT_NOPREFIX 0x0800u
int DrawText(HDC dc, LPCTSTR text, int length, LPRECT rect, UINT format);
BOOL TextOut(HDC dc, int x, int y, LPCTSTR text, int length);
BOOL GetTextExtentPoint32(HDC dc, LPCTSTR text, int length, SIZE* size);

// Painting is cut to the rectangle from now on (with what was cut before).
#define NULLREGION 1
#define SIMPLEREGION 2
int IntersectClipRect(HDC dc, int left, int top, int right, int bottom);
int SaveDC(HDC dc);
BOOL RestoreDC(HDC dc, int saved);

// The frames of the system's controls.
#define DFC_BUTTON 4u
#define DFCS_BUTTONCHECK 0x0000u
#define DFCS_BUTTONPUSH 0x0010u
#define DFCS_INACTIVE 0x0100u
#define DFCS_PUSHED 0x0200u
#define DFCS_CHECKED 0x0400u
#define DFC_SCROLL 3u
#define DFCS_SCROLLDOWN 0x0001u
BOOL DrawFrameControl(HDC dc, LPRECT rect, UINT type, UINT state);
