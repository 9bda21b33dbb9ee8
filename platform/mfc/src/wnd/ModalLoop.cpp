#include "ModalLoop.h"

#include "WindowMaps.h"
#include "afxwin.h"
#include "mfc/DialogLines.h"
#include "mfc/MessagePump.h"

#include "ui/CaselessText.h"
#include "ui/Transcript.h"
#include "ui/UserActions.h"

#include <charconv>

namespace mfc {

namespace {

// The program's setting, made once at its start: not part of a session.
const DialogLines* programLines = nullptr;

void say(const std::string& text) { ui::Transcript::instance().write(text); }

// 25000 "Plotvik"
std::string idAndCaption(CDialog& dialog)
{
    CString caption = dialog.windowText();
    return std::to_string(dialog.templateId()) + (caption.IsEmpty() ? "" : " \"" + caption.str() + "\"");
}

std::string nameOf(CDialog& dialog) { return "dialog " + idAndCaption(dialog); }

void closeAtEnd(CDialog& dialog)
{
    say("  (end of the script: the " + nameOf(dialog) + " is closed by its close box)\n");
    // Posted rather than acted on directly, so the request passes through the pump and the
    // dialog's own handlers may refuse it.
    dialog.PostMessage(WM_SYSCOMMAND, SC_CLOSE);
    pumpMessages(dialog.m_hWnd);
    if (!dialog.hasEnded()) {
        // A dialog that refuses its close box must not keep the host waiting.
        say("  (the dialog did not close; it is ended with Cancel)\n");
        dialog.EndDialog(IDCANCEL);
    }
    // Comes last, so that the dialog has been told to end before the exception leaves.
    if (ui::UserActions::instance().strict())
        throw ui::ScriptError("the end of the script: the " + nameOf(dialog) + " was still open");
}

// What a person's keys at the terminal do to the open dialog: Escape and
// Ctrl-C (*cancel*) its cancel command, which closes it as its Close
// button does; QUIT and EXIT (Ctrl-D gives QUIT) close it by its close box
// and go to the command prompt, which ends the session. True when the
// line was one of these.
bool atTerminal(CDialog& dialog, const ui::Action& action)
{
    auto& actions = ui::UserActions::instance();
    if (action.isEscape()) {
        dialog.SendMessage(WM_COMMAND, IDCANCEL, 0);
        pumpMessages(dialog.m_hWnd);
        return true;
    }
    if (action.literal || !(ui::sameNoCase(action.text, "QUIT") || ui::sameNoCase(action.text, "EXIT"))) return false;
    dialog.PostMessage(WM_SYSCOMMAND, SC_CLOSE);
    pumpMessages(dialog.m_hWnd);
    if (!dialog.hasEnded()) dialog.EndDialog(IDCANCEL);
    actions.putBack(action);
    return true;
}

} // namespace

void setDialogLines(const DialogLines* lines) { programLines = lines; }
const DialogLines* dialogLines() { return programLines; }

void expectDialog(UINT templateId)
{
    auto& actions = ui::UserActions::instance();
    auto named = actions.answerFor("dialog", "dialog " + std::to_string(templateId));
    // A person sees the dialog open; the record names it as a script does.
    if (!named && actions.interactive()) actions.noteTaken(ui::Action{"@dialog " + std::to_string(templateId), "the window"});
    if (!named) return;
    const std::string id = named->payload();
    unsigned expected = 0;
    auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), expected);
    if (error != std::errc() || end != id.data() + id.size() || expected != templateId)
        throw ui::ScriptError(*named, "the dialog that opened here, \"@dialog " + std::to_string(templateId) + "\"");
}

void runModalLoop(CDialog& dialog)
{
    auto& actions = ui::UserActions::instance();
    say("\n[" + nameOf(dialog) + "]\n");
    // A person at a terminal sees what the dialog shows, and a prompt that
    // says the lines go to the dialog.
    bool shown = false;
    while (!dialog.hasEnded() && dialog.m_hWnd) {
        pumpMessages(dialog.m_hWnd);
        deleteTemporaryWindows();
        if (dialog.hasEnded()) break;
        if (actions.interactive()) {
            if (!shown && programLines) say(programLines->describe(dialog));
            shown = true;
            // The prompt only when the person is asked: a line already
            // there is taken without one.
            const std::string& kept = ui::Transcript::instance().text();
            if (!actions.hasLineWaiting() && !kept.empty() && kept.back() != '\n') say("\n");
            if (!actions.hasLineWaiting()) say("Dialog " + idAndCaption(dialog) + "> ");
        }
        if (!actions.peek()) {
            closeAtEnd(dialog);
            break;
        }
        ui::Action action = *actions.next();
        if (actions.interactive() && atTerminal(dialog, action)) continue;
        try {
            if (!programLines || !programLines->isDialogLine(action))
                throw DialogActionError(action, "an action in the open dialog " + std::to_string(dialog.templateId()) +
                                                    (programLines ? " (" + programLines->known() + ")" : std::string()));
            programLines->perform(dialog, action);
        } catch (const DialogActionError& e) {
            ui::Transcript::instance().writeError(std::string("Script error: ") + e.what());
        }
    }
    say("  [" + nameOf(dialog) + " closed with " + std::to_string(dialog.result()) + "]\n");
}

} // namespace mfc
