#pragma once

// Stand-in only: the delivery of queued messages, as the framework's modal
// loop does it, and the input a person's actions produce.

#include "wnd/CWnd.h"

#include <string>

namespace mfc {

// Delivers every queued message: first PreTranslateMessage of its window
// and of each parent up to `root` (innermost first; TRUE eats it), then
// TranslateMessage and DispatchMessage. Returns the number delivered.
// Throws std::runtime_error naming `root` when more than `limit` messages
// arrive in one go (a window that keeps posting to itself).
int pumpMessages(HWND root, int limit = 100000);

// The deepest visible and enabled window inside `root` under the point
// (screen coordinates), or root itself.
HWND windowAt(HWND root, POINT screen);

// What a person's hand does, as queued input. Points are in screen
// coordinates; mouse messages go to the window under the point (or to the
// window that captured the mouse), keys to the focus window (or to `root`
// when nothing has the focus). Each call pumps the messages it caused.
class Input {
public:
    explicit Input(HWND root) : root_(root) {}
    void click(POINT screen);
    void doubleClick(POINT screen);
    // Key down and its character (0 for none), then key up.
    void key(UINT virtualKey, char character = 0);
    // A key pressed while another is held (VK_SHIFT, or VK_MENU, the Alt
    // key, whose keys come as system keys): the held key down, the key
    // down and up, the held key up.
    void keyWith(UINT held, UINT virtualKey, char character = 0);
    // Each character as its key.
    void type(const std::string& text);

private:
    void mouse(UINT message, POINT screen);
    // A key message to the focus window (or to root), and its delivery.
    void post(UINT message, UINT virtualKey, char character, bool alt = false);
    HWND root_;
};

// The key code of a character's key on the stand-in keyboard.
UINT keyOfCharacter(char c);

} // namespace mfc
