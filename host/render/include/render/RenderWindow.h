#pragma once

// Pictures of dialogs: a window's picture (the shapes the class library
// makes of it) written as a PNG with cairo.

#include "mfc/WindowSnapshot.h"

#include <string>

namespace render {

// Writes the picture to a PNG file (through a temporary file beside it);
// an empty text on success, else what went wrong.
std::string writeWindowPicture(const mfc::WindowPicture& picture, const std::string& path);


} // namespace render
