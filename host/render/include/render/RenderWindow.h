#pragma once

// Pictures of dialogs: a window's picture (the shapes the class library
// makes of it) written as a PNG with cairo.

#include "mfc/WindowSnapshot.h"

#include <string>

namespace render {

// Writes the picture to a PNG file (through a temporary file beside it);
// an empty text on success, else what went wrong.
std::string writeWindowPicture(const mfc::WindowPicture& picture, const std::string& path);

// Cairo and fontconfig keep the fonts they loaded for the life of the
// process; the host gives them back when it ends, so that the leak checker
// of sanitizer builds sees only leaks of its own.
void releaseFontCaches();

} // namespace render
