#pragma once

#include "ui/UserActions.h"

#include <functional>
#include <string>
#include <vector>

namespace host {

// The command loop: takes command names from the user-action stream (a
// script or the terminal) and runs them, the applications' commands first,
// then the host's. Each command runs to completion; whatever escapes it is
// caught here, reported with the line it came from, and the loop goes on
// with the next line that names a command. The driver knows commands and
// lines only, nothing of the drawing.
class ScriptDriver {
public:
    // Called before every command with the name it is run by.
    using BeforeCommandHook = std::function<void(const std::string& command)>;
    void addBeforeCommandHook(BeforeCommandHook hook) { beforeHooks_.push_back(std::move(hook)); }
    // Called after every command, whatever its outcome, with the name it was
    // run by; later pieces of the host check their state there.
    using AfterCommandHook = std::function<void(const std::string& command)>;
    void addAfterCommandHook(AfterCommandHook hook) { hooks_.push_back(std::move(hook)); }

    // Runs commands until the input ends.
    void run();
    void runCommand(const ui::Action& action);

    // Whether the text names a command of an application or of the host.
    static bool isCommandName(const std::string& text);

    // QUIT and EXIT: the loop ends after the command that asks for it.
    void endSession() { endRequested_ = true; }
    bool endedByCommand() const { return endRequested_; }
    // The person did not end the session after all (Cancel at the question
    // about unsaved changes): run() goes on with the next command.
    void resume() { endRequested_ = false; }

private:
    void reportFailure(const ui::Action& action, const std::string& what);
    void report(const std::string& text);
    void skipToNextCommand();

    std::vector<BeforeCommandHook> beforeHooks_;
    std::vector<AfterCommandHook> hooks_;
    bool endRequested_ = false;
};

} // namespace host
