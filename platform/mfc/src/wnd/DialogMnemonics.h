#pragma once

#include "windows.h"

namespace mfc {

// What Alt and a letter do in a dialog: the control whose caption marks
// that letter with "&" (its pages' controls too) takes the focus, and a
// button is then pressed; a static or a group box gives the focus to the
// control after it instead. Where several captions mark the letter, each
// press moves the focus to the next of them and presses none.
struct Mnemonic {
    HWND focus = nullptr; // nullptr: no caption marks the letter
    bool press = false;
};
Mnemonic mnemonicIn(HWND dialog, char letter);

// The letter a caption marks with "&" ("&&" is an "&" shown), in lower
// case; 0 for none.
char mnemonicOf(const char* caption);

} // namespace mfc
