#pragma once

#include "ui/UserActions.h"

class CDialog;

namespace mfc {

// A dialog line that cannot be done: the line, the dialog's id and what was
// expected. The dialog stays open and the loop goes on.
class DialogActionError : public ui::ScriptError {
public:
    using ui::ScriptError::ScriptError;
};

// True for the lines that are dialog actions ("@click", "@type", ...).
bool isDialogAction(const ui::Action& action);

// Does one line in the open dialog: the messages a person's action would
// produce, delivered through the modal loop's pump.
void performDialogAction(CDialog& dialog, const ui::Action& action);

} // namespace mfc
