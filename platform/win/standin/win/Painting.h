#pragma once

// Stand-in only: the window system paints a window and everything shown in
// it into a cairo context, each window through its own WM_ERASEBKGND and
// WM_PAINT: a window on screen and a snapshot of it are the same painting.

#include "windows.h"

#include <string>

typedef struct _cairo cairo_t;

namespace win {

// The frame around the client area: the caption bar of a window with a
// caption, which a snapshot shows and a window of the screen's own frame
// does not.
enum class Frame { Caption, None };

// The size of the picture of the window: its window rectangle, and the
// caption bar above it with Frame::Caption.
SIZE pictureSize(HWND window, Frame frame);

// Paints the window (its frame as asked, its client area) and every
// visible child, each clipped to the client areas of the windows above
// it, into cr with the picture's top left at cr's origin. Every window
// painted is valid afterwards.
void paintWindow(HWND window, cairo_t* cr, Frame frame);

// A PNG of the window with its caption, written through a temporary file
// beside the path; an empty text on success, else what went wrong.
std::string writeSnapshot(HWND window, const std::string& path);

// The colour a person sees at a point of the window (client coordinates),
// as its top-level window paints it.
COLORREF colourAt(HWND window, POINT client);

// The font caches of cairo and fontconfig are given back when the process
// ends, so that a leak check sees none of them; every painter of text
// calls this before its first text.
void releaseFontCachesAtExit();
// A toolkit that shares those caches and ends after them keeps them: the
// release then leaves them alone.
void keepFontCachesForToolkit();

} // namespace win
