#pragma once

#include "mfc/ResourceScript.h"
#include "windows.h"

class CWnd;

namespace mfc {

// The template of the id in the newest module of the resource chain that
// has one, or nullptr.
const mfc::rc::DialogTemplate* findDialogTemplate(UINT id);

// The dialog window of a template, with its controls, attached to `dialog`
// before its creation message; hidden until shown. nullptr when a window
// cannot be made.
HWND createDialogWindow(const mfc::rc::DialogTemplate& dialogTemplate, HWND parent, CWnd& dialog);

} // namespace mfc
