/*
 * Turns a person's clicks and keys into queued window messages and delivers them. Input picks a
 * target window, posts one message and drains the queue before it posts the next, so each step
 * meets the windows as the handlers of the step before left them. Delivery offers a message to the
 * attached window objects on the way up to the root before it is dispatched.
 */
#include "mfc/MessagePump.h"

#include "WindowMaps.h"

#include <cctype>
#include <stdexcept>

namespace mfc {

namespace {

// A message without a window skips the loop and is never eaten here. Only permanently attached
// objects are asked; windows without one are passed over.
BOOL walkPreTranslateTree(HWND root, MSG* message)
{
    for (HWND h = message->hwnd; h; h = ::GetParent(h)) {
        if (CWnd* object = CWnd::FromHandlePermanent(h)) {
            if (object->PreTranslateMessage(message)) return TRUE;
        }
        if (h == root) break;
    }
    return FALSE;
}

// Right and bottom lie outside, so a point on the edge between two adjoining windows belongs to
// one of them only.
bool contains(HWND window, POINT screen)
{
    RECT r;
    ::GetWindowRect(window, &r);
    return screen.x >= r.left && screen.x < r.right && screen.y >= r.top && screen.y < r.bottom;
}

} // namespace

int pumpMessages(HWND root, int limit)
{
    int delivered = 0;
    MSG message;
    while (::PeekMessage(&message, nullptr, 0, 0, PM_REMOVE)) {
        // Eaten messages count too, and the message that breaks the limit has left the queue
        // undelivered.
        if (++delivered > limit)
            throw std::runtime_error("more than " + std::to_string(limit) +
                                     " messages without an end in the modal loop of window " +
                                     std::to_string(::GetDlgCtrlID(root)));
        if (walkPreTranslateTree(root, &message)) continue;
        ::TranslateMessage(&message);
        ::DispatchMessage(&message);
    }
    return delivered;
}

HWND windowAt(HWND root, POINT screen)
{
    // Later children lie on top of earlier ones.
    HWND found = root;
    for (bool deeper = true; deeper;) {
        deeper = false;
        HWND topmost = nullptr;
        for (HWND child = ::GetWindow(found, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
            if (::IsWindowVisible(child) && contains(child, screen)) topmost = child;
        }
        // A disabled window on top ends the search at its parent; enabled siblings beneath it get
        // nothing.
        if (topmost && ::IsWindowEnabled(topmost)) {
            found = topmost;
            deeper = true;
        } else if (topmost) {
            return found;
        }
    }
    return found;
}

void Input::mouse(UINT message, POINT screen)
{
    HWND target = ::GetCapture();
    // The target is looked up afresh for each message, so a capture taken on button down also
    // receives the button up.
    if (!target) target = windowAt(root_, screen);
    POINT client = screen;
    ::ScreenToClient(target, &client);
    ::PostMessage(target, message, message == WM_LBUTTONUP ? 0 : MK_LBUTTON, MAKELPARAM(client.x, client.y));
    pumpMessages(root_);
}

void Input::click(POINT screen)
{
    mouse(WM_LBUTTONDOWN, screen);
    mouse(WM_LBUTTONUP, screen);
}

void Input::doubleClick(POINT screen)
{
    click(screen);
    mouse(WM_LBUTTONDBLCLK, screen);
    mouse(WM_LBUTTONUP, screen);
}

void Input::post(UINT message, UINT virtualKey, char character, bool alt)
{
    HWND target = ::GetFocus();
    // A focus outside root does not count, or keys would leave the dialog. For 'a' with Alt the
    // flags below become 0x20610001.
    if (!target || (target != root_ && !::IsChild(root_, target))) target = root_;
    // The character in the scan code's place; with Alt held, the context bit.
    const LPARAM flags = (static_cast<LPARAM>(static_cast<unsigned char>(character)) << 16) | (alt ? LPARAM{1} << 29 : 0) | 1;
    ::PostMessage(target, message, virtualKey, flags);
    pumpMessages(root_);
}

void Input::key(UINT virtualKey, char character)
{
    post(WM_KEYDOWN, virtualKey, character);
    // The key down may have closed the dialog or moved the focus out of it; then no key up
    // follows.
    HWND target = ::GetFocus();
    if (target && (target == root_ || ::IsChild(root_, target))) post(WM_KEYUP, virtualKey, character);
}

void Input::keyWith(UINT held, UINT virtualKey, char character)
{
    const bool alt = held == VK_MENU;
    post(alt ? WM_SYSKEYDOWN : WM_KEYDOWN, held, 0, alt);
    if (alt) {
        post(WM_SYSKEYDOWN, virtualKey, character, true);
        post(WM_SYSKEYUP, virtualKey, character, true);
    } else {
        key(virtualKey, character);
    }
    post(alt ? WM_SYSKEYUP : WM_KEYUP, held, 0, alt);
}

void Input::type(const std::string& text)
{
    for (char c : text) key(keyOfCharacter(c), c);
}

UINT keyOfCharacter(char c)
{
    const auto u = static_cast<unsigned char>(c);
    if (std::isalnum(u)) return static_cast<UINT>(std::toupper(u));
    switch (c) {
    case ' ': return VK_SPACE;
    case ',': return 0xBC;
    case '-': return 0xBD;
    case '.': return 0xBE;
    default: return 0xDF; // a key of its own for every other character
    }
}

} // namespace mfc
