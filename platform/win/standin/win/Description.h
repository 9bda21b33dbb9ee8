#pragma once

// Stand-in only: what a person sees of a window, in words, as a reader of
// the screen tells it: its kind, its caption or text and its value. Every
// window answers WM_PV_DESCRIBE (the second parameter a Description to
// fill); each control class tells its own, the default is the class name
// and the window's text.

#include "windows.h"

#include <string>

#define WM_PV_DESCRIBE 0x04F2u

namespace win {

struct Description {
    std::string kind;
    std::string text;  // the caption, with "&" marking its mnemonic letter
    std::string value; // what the control holds now: "ticked", "\"text\"", "3 rows"
};

inline Description describe(HWND window)
{
    Description d;
    ::SendMessage(window, WM_PV_DESCRIBE, 0, reinterpret_cast<LPARAM>(&d));
    return d;
}

} // namespace win
