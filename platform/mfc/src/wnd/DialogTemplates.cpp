/*
 * Finds a dialog template by id and builds its windows: the dialog first, then the controls as its
 * children in template order. Template rectangles go through MapDialogRect before they reach
 * CreateWindowEx. The C++ object is attached by a creation hook, so it can already handle messages
 * sent while the dialog window is being created.
 */
#include "DialogTemplates.h"

#include "afxwin.h"
#include "mfc/Resources.h"
#include "win/Windows.h"

namespace mfc {

const mfc::rc::DialogTemplate* findDialogTemplate(UINT id)
{
    for (HMODULE module : resourceChain()) {
        if (const mfc::rc::ResourceScript* script = moduleResources(module)) {
            if (const mfc::rc::DialogTemplate* found = script->findDialog(id)) return found;
        }
    }
    return nullptr;
}

namespace {

// The pointer must be the CWnd address given to the hook, because it is cast straight back.
void attach(HWND window, void* dialog)
{
    static_cast<CWnd*>(dialog)->SubclassWindow(window);
}

// The dialog font, the same for every dialog; the stand-in measures text by
// its fixed character cell.
HFONT dialogFont() { return reinterpret_cast<HFONT>(static_cast<std::uintptr_t>(0xD1A1)); }

} // namespace

HWND createDialogWindow(const mfc::rc::DialogTemplate& t, HWND parent, CWnd& dialog)
{
    CRect rect(t.x, t.y, t.x + t.cx, t.y + t.cy);
    CDialog::MapDialogRect(rect);
    const DWORD style = t.style & ~WS_VISIBLE;
    win::hookNextCreation(&attach, &dialog);
    HWND window = ::CreateWindowEx(t.exStyle, "#32770", t.caption.c_str(), style, rect.left, rect.top, rect.Width(),
                                   rect.Height(), parent, 0, nullptr, nullptr);
    // Cleared even after a failed creation, so that no later window, such as the first control, is
    // attached to this object.
    win::hookNextCreation(nullptr, nullptr);
    if (!window) return nullptr;
    ::SendMessage(window, WM_SETFONT, reinterpret_cast<WPARAM>(dialogFont()), FALSE);
    for (const mfc::rc::DialogControl& c : t.controls) {
        CRect r(c.x, c.y, c.x + c.cx, c.y + c.cy);
        CDialog::MapDialogRect(r);
        HWND control = ::CreateWindowEx(c.exStyle, c.className.c_str(), c.text.c_str(), c.style, r.left, r.top,
                                        r.Width(), r.Height(), window, c.id, nullptr, nullptr);
        // One failed control gives up the whole dialog; destroying the parent also destroys the
        // controls already made.
        if (!control) {
            ::DestroyWindow(window);
            return nullptr;
        }
        ::SendMessage(control, WM_SETFONT, reinterpret_cast<WPARAM>(dialogFont()), FALSE);
    }
    return window;
}

} // namespace mfc
