#pragma once

// Stand-in only: what the modal loop of a dialog does with the lines of
// the user-action stream. The loop itself knows only "@dialog" (which
// dialog is expected); every other line is handed to the dialog lines that
// the program set, which do it as a person's hand would.

#include "ui/UserActions.h"

#include <string>

class CDialog;

namespace mfc {

// A dialog line that cannot be done: the line, the dialog's id and what was
// expected. The dialog stays open and the loop goes on.
class DialogActionError : public ui::ScriptError {
public:
    using ui::ScriptError::ScriptError;
};

class DialogLines {
public:
    virtual ~DialogLines() = default;
    // True for the lines that are done in a dialog ("@click", "@text", ...).
    virtual bool isDialogLine(const ui::Action& action) const = 0;
    // Does one line in the open dialog; throws DialogActionError when the
    // line cannot be done there.
    virtual void perform(CDialog& dialog, const ui::Action& action) const = 0;
    // What a person sees of the open dialog, as text (its caption and its
    // controls), for the terminal.
    virtual std::string describe(CDialog& dialog) const = 0;
    // The lines there are, for the message that names a wrong one.
    virtual std::string known() const = 0;
};

// The program's dialog lines, set once at its start (nullptr: a dialog takes
// no line, and each is a script error).
void setDialogLines(const DialogLines* lines);
const DialogLines* dialogLines();

} // namespace mfc
