#pragma once

#include "windows.h"

class CDialog;

namespace mfc {

// A dialog opens: the next line may name it ("@dialog 25007"); a line that
// names another dialog is a script error, and so, in strict mode, is a
// dialog that the script does not name.
void expectDialog(UINT templateId);

// The modal loop: queued messages are delivered (with pre-translation up
// to the dialog), then the next line of the user-action stream is done in
// the dialog, until the dialog ends. At the end of the stream the dialog
// is closed as by its close box (in strict mode that is a script error).
void runModalLoop(CDialog& dialog);

} // namespace mfc
