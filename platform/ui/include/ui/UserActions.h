#pragma once

#include <deque>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/LineSource.h"

namespace ui {

// One thing the user did, as one line of a script or of the terminal:
// a command name, a prompt answer, Enter (an empty line), Escape
// ("*cancel*"), or an answer to a dialog, a file chooser or a message box
// ("@tag payload", for instance "@msgbox Yes" or "@file C:\data\a.csv").
struct Action {
    std::string text;   // the line without surrounding blanks
    std::string where;  // "demo.scr:12", "terminal:3", ...
    // A line in double quotes whose text begins with "#" or "@" is that
    // text as typed: no comment and no "@tag" line.
    bool literal = false;
    // Part of an action taken before and put back (the answer that followed
    // a command's name on its line): the taken hooks saw it already.
    bool putBack = false;

    bool isEnter() const { return text.empty() && !literal; }
    bool isEscape() const;
    // True for "@tag" and "@tag payload"; tags compare without case.
    bool hasTag(std::string_view tag) const;
    // What follows "@tag " (empty for a plain "@tag").
    std::string payload() const;
};

// A line that does not fit what was asked. It names the line and says what
// was expected; the host reports it at the command boundary and goes on
// with the next command.
// The action of one line as read: blanks at its ends removed; a line
// "\"#1\"" or "\"@home\"" is the literal text #1 or @home.
Action actionOfLine(std::string_view line, std::string where);

class ScriptError : public std::runtime_error {
public:
    ScriptError(const Action& action, std::string_view expected);
    explicit ScriptError(const std::string& message) : std::runtime_error(message) {}
};

// The one ordered stream of user actions. The host fills it from a script
// or the terminal, tests from a text. Prompts, message boxes and dialogs
// take their answers from it; at the end of the input nothing is returned,
// which every taker treats as Escape, so nothing ever waits forever.
class UserActions {
public:
    static UserActions& instance();

    // Replace whatever input there was. A script file that cannot be read
    // throws std::runtime_error naming the file.
    void useScriptFile(const std::string& path);
    void useText(std::string_view text, std::string name = "input");
    void useTerminal(std::istream& in);
    // A terminal with a line editor; the transcript then holds its open
    // line for the editor to show as the prompt.
    void useLineSource(std::unique_ptr<LineSource> source);
    // The line source takes over when the lines given so far (a script)
    // have all been taken.
    void continueWithLineSource(std::unique_ptr<LineSource> source);
    void clear();

    bool interactive() const { return terminal_ != nullptr || lineSource_ != nullptr; }
    // Whether a line is there to be taken without asking for one (the rest
    // of a script the window goes on from, an answer put back).
    bool hasLineWaiting() const { return !pending_.empty(); }
    // The command loop says when it waits for a command name: Ctrl-D ends
    // the session there only.
    void setAtCommandPrompt(bool atCommandPrompt) { atCommandPrompt_ = atCommandPrompt; }
    // Whether the input ended by the person's Ctrl-D (or the end of the
    // terminal's input) rather than by a script's end.
    bool endedAtTerminal() const { return endedAtTerminal_; }
    // The person chose to go on after Ctrl-D: the terminal is read again.
    void resumeAtTerminal() { endedAtTerminal_ = false; }

    // The next action, with comment lines ("# ...") skipped. The action is
    // written to the transcript as the user's input.
    std::optional<Action> next();
    // An action to be taken next, before the lines still to come.
    void putBack(Action action)
    {
        action.putBack = true;
        pending_.push_front(std::move(action));
    }
    // The next action without taking it.
    const Action* peek();
    // Take the next action only if it is "@tag ...".
    std::optional<Action> takeTagged(std::string_view tag);
    // The one rule of every modal window (message box, file chooser, colour
    // dialog, dialog): it takes the next line when that line is its answer
    // ("@tag ..."). Otherwise the window takes its default (nothing is
    // returned), except in strict mode, where a window the script does not
    // answer is a script error naming the line (or the end of the script)
    // and the window.
    std::optional<Action> answerFor(std::string_view tag, std::string_view window);
    void setStrict(bool strict) { strict_ = strict; }
    bool strict() const { return strict_; }
    // Called with every action as it is taken (the host's timing log, the
    // record of a session); the number given back removes the hook again.
    int addTakenHook(std::function<void(const Action&)> hook);
    // An action the person's window took for granted (the dialog that
    // opened, as a script names it), told to the taken hooks so that a
    // record of the session holds it.
    void noteTaken(const Action& action);
    void removeTakenHook(int number);
    // "demo.scr:12" of the next line, or "the end of the script".
    std::string whereNext();

    // Drop lines up to (not including) the first for which isCommand holds;
    // used after a script error to go on with the next command.
    template <class Pred> void skipUntil(Pred isCommand)
    {
        while (const Action* a = peek()) {
            if (isCommand(*a)) return;
            pending_.pop_front();
        }
    }

private:
    UserActions() = default;
    bool fill();
    void startLineOfTranscript();

    std::deque<Action> pending_;
    std::istream* terminal_ = nullptr;
    std::unique_ptr<LineSource> lineSource_;
    bool atCommandPrompt_ = false;
    bool endedAtTerminal_ = false;
    int terminalLine_ = 0;
    bool strict_ = false;
    std::vector<std::pair<int, std::function<void(const Action&)>>> takenHooks_;
    int lastHook_ = 0;
};

} // namespace ui
