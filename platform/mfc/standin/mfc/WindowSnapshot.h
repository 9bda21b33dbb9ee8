#pragma once

// Stand-in only: a picture of an open window and everything shown in it,
// as a list of simple shapes in pixels (screen coordinates with the
// window's top left at 0,0). The host turns it into a PNG; the class
// library knows nothing of image files.

#include "windows.h"

#include <functional>
#include <string>
#include <vector>

namespace mfc {

struct Shape {
    enum Kind { Fill, Frame, Text, Line, Check };
    Kind kind = Fill;
    // Fill, Frame, Check: the box; Text: the box the text is fitted in
    // (vertically centred, cut at its edges); Line: from the top-left to the
    // bottom-right corner.
    RECT rect{};
    COLORREF colour = 0;
    std::string text; // Text
    bool centred = false; // Text: centred across the box, else from its left edge
    bool on = false;      // Check: ticked
    // What of the shape shows: a child window shows only inside the client
    // area of its parent and of every window above it.
    RECT clip{};
};

struct WindowPicture {
    int width = 0;
    int height = 0;
    std::vector<Shape> shapes; // painted in order
};

// The picture of a window: its frame and caption, then every visible child
// the way its class shows it, clipped to its parents; a child wholly
// outside them is not in the picture.
WindowPicture pictureOf(HWND window);

// The program that can write pictures sets this; it returns an empty text
// on success, or what went wrong.
using SnapshotWriter = std::function<std::string(const WindowPicture&, const std::string& path)>;
void setSnapshotWriter(SnapshotWriter writer);

// Writes the picture of the window; an empty text on success.
std::string writeSnapshot(HWND window, const std::string& path);

} // namespace mfc
