#include "host/Host.h"

#include "host/DialogLines.h"
#include "host/DialogPreview.h"
#include "host/DrawingCommands.h"
#include "host/DrawingFiles.h"
#include "host/HelpCommand.h"
#include "host/HostOptions.h"
#include "host/PluginCommands.h"
#include "host/PluginLoader.h"
#include "host/SaveQuestion.h"
#include "host/ScriptDriver.h"
#include "host/SessionRecord.h"
#include "host/SetvarCommand.h"
#include "host/TimingLog.h"
#include "terminal/Completions.h"
#include "terminal/LineEditor.h"

#include "zadscodes.h"
#include "zrx/OpenObjects.h"
#include "zrx/Undo.h"
#include "win/RegistryFile.h"
#include "zrx/CommandLine.h"
#include "zrx/HostCommands.h"

#include "ui/Transcript.h"
#include "ui/UserActions.h"

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <sstream>
#include <stdexcept>

#include <unistd.h>

namespace host {

namespace fs = std::filesystem;

std::string programFolder()
{
    std::error_code error;
    fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? std::string() : self.parent_path().string();
}

namespace {

// The last line of a session with errors counts them, on standard error as
// well; the exit code is 2 when the drawing could not be saved or rendered,
// else 3 when the session had errors.
int endSession(bool written)
{
    auto& transcript = ui::Transcript::instance();
    std::size_t errors = transcript.errors().size();
    if (errors > 0) {
        std::string line = "The session had " + std::to_string(errors) + (errors == 1 ? " error." : " errors.");
        zrx::printLine(line + "\n");
        if (transcript.echo() && ui::copyToStandardError()) std::fprintf(stderr, "%s\n", line.c_str());
    }
    if (!written) return 2;
    return errors > 0 ? 3 : 0;
}

// Runs the commands until the input ends or QUIT, EXIT or Ctrl-D ends the
// session. A person at the terminal with objects added since the drawing
// was opened or saved is asked whether to save them first, and Cancel goes
// on with the session; a script is never asked, and the changes --save
// writes are not lost.
void runUntilThePersonEnds(ScriptDriver& driver, bool savedAtTheEnd)
{
    auto& actions = ui::UserActions::instance();
    for (;;) {
        driver.run();
        if (!driver.endedByCommand() && !actions.endedAtTerminal()) return;
        if (!savedAtTheEnd && actions.interactive()) {
            const SaveQuestionResult answer = askToSaveChanges();
            // The input may have ended at the question itself.
            if (!sessionEnds(answer) && actions.interactive()) {
                driver.resume();
                actions.resumeAtTerminal();
                continue;
            }
        }
        break;
    }
    std::optional<std::string> unsaved = savedAtTheEnd ? std::nullopt : DrawingFiles::instance().unsavedDrawing();
    std::string note;
    if (unsaved) note = *unsaved == "the new drawing" ? " The new drawing is not saved."
                                                      : " The changes to " + *unsaved + " since it was opened or saved are not saved.";
    zrx::printLine("End of the session." + note);
}

} // namespace

int Host::run(int argc, char** argv)
{
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
    return run(arguments);
}

int Host::run(const std::vector<std::string>& arguments)
{
    auto& transcript = ui::Transcript::instance();
    ParsedOptions parsed = parseOptions(arguments);
    if (!parsed.error.empty()) {
        transcript.writeError("cadhost: " + parsed.error);
        transcript.write(usageText());
        return 1;
    }
    const HostOptions& options = parsed.options;
    if (options.help) {
        transcript.write(usageText());
        return 0;
    }
    if (options.version) {
        transcript.write(versionText());
        return 0;
    }

    std::string folder = programFolder();
    std::error_code ignored;
    std::string registry = options.registry.value_or((fs::path(folder).parent_path() / "cadhost.reg").string());
    if (options.registry && !fs::is_regular_file(registry, ignored)) {
        transcript.writeError("cadhost: there is no registry file \"" + registry + "\"");
        return 2;
    }
    try {
        // Without a registry file of its own the host starts with an empty registry.
        if (fs::is_regular_file(registry, ignored)) win::useRegistryFile(registry);
        auto& actions = ui::UserActions::instance();
        if (options.gui) {
            std::string error = "this cadhost has no window";
            std::unique_ptr<ui::LineSource> window = openWindow_ ? openWindow_(options, error) : nullptr;
            if (!window) {
                transcript.writeError("cadhost: " + error);
                return 2;
            }
            // The window's script runs in the window; then the user goes on there.
            if (options.script) actions.useScriptFile(*options.script);
            actions.continueWithLineSource(std::move(window));
        } else if (options.script == "-" || (!options.script && !::isatty(STDIN_FILENO))) {
            // A script piped in (or "--script -") is a script like a file's.
            std::stringstream piped;
            piped << std::cin.rdbuf();
            actions.useText(piped.str(), "stdin");
        } else if (options.script) {
            actions.useScriptFile(*options.script);
        } else if (options.save || options.render) {
            // A conversion: the terminal is not read.
        } else {
            actions.useLineSource(std::make_unique<LineEditor>(&completions));
        }
        actions.setStrict(options.strict);
    } catch (const std::exception& e) {
        transcript.writeError(std::string("cadhost: ") + e.what());
        return 2;
    }

    PluginLoader loader(folder);
    auto& commands = zrx::HostCommands::instance();
    addPluginCommands(commands, loader);
    addHelpCommand(commands);
    addSetvarCommand(commands);
    addDrawingCommands(commands);
    addDrawingFileCommands(commands);
    addDialogPreviewCommand(commands);
    useDialogLines();
    // The loading commands refer to this session's loader.
    struct RemoveLoaderCommands {
        zrx::HostCommands& commands;
        ~RemoveLoaderCommands()
        {
            commands.remove("ZRXLOAD");
            commands.remove("ZRXUNLOAD");
        }
    } removeLoaderCommands{commands};

    std::vector<std::string> plugins = options.plugins;
    if (plugins.empty() && !options.noPlugin) plugins.push_back("Plotvik.zrx");
    for (const std::string& plugin : plugins) {
        if (!loader.load(plugin)) {
            transcript.writeError("cadhost: cannot start without " + plugin);
            return 2;
        }
    }

    if (options.open && !DrawingFiles::instance().open(*options.open)) return 2;

    DrawingFiles::instance().markUnchanged();
    ScriptDriver driver;
    for (const char* name : {"QUIT", "EXIT"}) {
        commands.add(name, [&driver](zrx::CommandInput&) {
            driver.endSession();
            return RTNORM;
        });
    }
    struct RemoveSessionCommands {
        zrx::HostCommands& commands;
        ~RemoveSessionCommands()
        {
            commands.remove("QUIT");
            commands.remove("EXIT");
        }
    } removeSessionCommands{commands};
    // Each command that changes the drawing is one step of undo; the drawing
    // records it, the host says where it begins and ends.
    addUndoneSettings();
    driver.addBeforeCommandHook([](const std::string& command) { zrx::beginUndoStep(command); });
    driver.addAfterCommandHook([](const std::string&) { zrx::endUndoStep(); });
    // A command must close every object it opens; what one leaves open is
    // reported and closed, so that it does not lock objects for the rest
    // of the session. In strict mode it is an error of the session.
    driver.addAfterCommandHook([strict = options.strict](const std::string& command) {
        for (const zrx::OpenObjectReport& report : zrx::closeOpenObjects()) {
            std::string line = command + " left " + report.describe() + "; it was closed.";
            if (strict) zrx::printError(line);
            else zrx::printLine(line);
        }
    });
    TimingLog timing(options.timing);
    SessionRecord record(options.record);
    // Saving or rendering a drawing without a script is a conversion: no
    // terminal session (a script piped in still runs).
    runUntilThePersonEnds(driver, options.save.has_value());
    timing.mark("end of the script");
    record.write();
    // The window goes before the applications that filled its menus.
    if (options.gui) ui::UserActions::instance().clear();
    bool written = !options.save || DrawingFiles::instance().save(*options.save);
    timing.mark("saved");
    written = written && (!options.render || DrawingFiles::instance().render(*options.render, options.width, options.height));
    timing.mark("rendered");
    zrx::startLine();
    loader.unloadAll();
    // What a line editor would have shown as its prompt is written out.
    ui::Transcript::instance().setHoldOpenLine(false);
    return endSession(written);
}

} // namespace host
