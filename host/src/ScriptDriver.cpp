#include "host/ScriptDriver.h"
#include "host/SetvarCommand.h"

#include "afx.h"
#include "rxdict.h"
#include "zadscodes.h"
#include "zccmd.h"
#include "zrx/CommandLine.h"
#include "zrx/HostCommands.h"

#include "ui/Transcript.h"

#include <exception>

namespace host {

namespace {

// "_LINE" and ".LINE" name LINE: the global-name and built-in prefixes.
std::string withoutPrefixes(const std::string& name)
{
    std::size_t start = name.find_first_not_of("_.");
    return start == std::string::npos ? std::string() : name.substr(start);
}

ZcEdCommand* applicationCommand(const std::string& name)
{
    std::string bare = withoutPrefixes(name);
    return bare.empty() ? nullptr : zcedRegCmds->lookupCmd(bare.c_str());
}

// Empty lines between the commands of a script only make it readable;
// Enter at the command prompt does nothing, so they are passed over quietly.
void dropEmptyScriptLines(ui::UserActions& actions)
{
    if (actions.interactive()) return;
    actions.skipUntil([](const ui::Action& action) { return !action.isEnter(); });
}

} // namespace

bool ScriptDriver::isCommandName(const std::string& text)
{
    if (text.empty() || text.front() == '@') return false;
    return applicationCommand(text) != nullptr || zrx::HostCommands::instance().has(text) || isSystemVariable(text);
}

void ScriptDriver::run()
{
    auto& actions = ui::UserActions::instance();
    for (;;) {
        dropEmptyScriptLines(actions);
        zrx::printLine("Command: ");
        actions.setAtCommandPrompt(true);
        std::optional<ui::Action> action = actions.next();
        actions.setAtCommandPrompt(false);
        if (!action) break;
        // At the command prompt Enter does nothing and Escape only says so.
        if (action->isEnter()) continue;
        if (action->isEscape()) {
            zrx::printLine("*Cancel*");
            continue;
        }
        if (!action->literal && action->text.front() == '@') {
            report(std::string("Script error: ") + ui::ScriptError(*action, "a command name").what());
            skipToNextCommand();
            continue;
        }
        runCommand(*action);
        if (endRequested_) break;
    }
    zrx::startLine();
}

void ScriptDriver::runCommand(const ui::Action& given)
{
    // "HELP LINE", "OPEN my.dxf": a command and its first answer on one
    // line, as a blank ends the command's name in the CAD world's scripts.
    ui::Action action = given;
    if (!isCommandName(action.text)) {
        const std::size_t blank = action.text.find_first_of(" \t");
        if (blank != std::string::npos && isCommandName(action.text.substr(0, blank))) {
            const std::size_t answer = action.text.find_first_not_of(" \t", blank);
            ui::UserActions::instance().putBack(ui::actionOfLine(action.text.substr(answer), action.where));
            action.text.resize(blank);
        }
    }
    const std::string& name = action.text;
    for (const BeforeCommandHook& hook : beforeHooks_) hook(name);
    try {
        if (ZcEdCommand* command = applicationCommand(name)) {
            command->functionAddr()();
        } else if (zrx::HostCommands::instance().has(name)) {
            zrx::UserInput input;
            std::size_t errorsBefore = ui::Transcript::instance().errors().size();
            // A host command that fails has said why on the command line;
            // one that has not said it as an error gets the error line here.
            if (zrx::HostCommands::instance().run(name, input) == RTERROR &&
                ui::Transcript::instance().errors().size() == errorsBefore)
                report("Command " + name + " (" + action.where + ") failed.");
        } else if (isSystemVariable(name)) {
            // A system variable's name at the command prompt shows it and
            // asks for its new value, as SETVAR does.
            zrx::UserInput input;
            setVariable(name, input);
        } else {
            report("Unknown command \"" + name + "\" (" + action.where + "). Type HELP for the list of commands.");
            skipToNextCommand();
        }
    } catch (const ui::ScriptError& e) {
        report(std::string("Script error in ") + name + ": " + e.what());
        skipToNextCommand();
    } catch (CException* e) {
        reportFailure(action, e->GetMessageText().GetString());
        e->Delete();
    } catch (const std::exception& e) {
        reportFailure(action, e.what());
    } catch (...) {
        reportFailure(action, "an unknown exception");
    }
    for (const AfterCommandHook& hook : hooks_) hook(name);
}

void ScriptDriver::reportFailure(const ui::Action& action, const std::string& what)
{
    report("Command " + action.text + " (" + action.where + ") failed: " + what);
    skipToNextCommand();
}

void ScriptDriver::report(const std::string& text)
{
    ui::Transcript::instance().writeError(text);
}

// After a failed command its remaining answers mean nothing: the lines up to
// the next command name are dropped. At the terminal the user sees the
// failure at once, so nothing is dropped there.
void ScriptDriver::skipToNextCommand()
{
    auto& actions = ui::UserActions::instance();
    if (actions.interactive()) return;
    int skipped = 0;
    actions.skipUntil([&skipped](const ui::Action& a) {
        if (isCommandName(a.text)) return true;
        ++skipped;
        return false;
    });
    if (skipped > 0) zrx::printLinef("%d line(s) skipped up to the next command.", skipped);
}

} // namespace host
