#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/HostOptions.h"
#include "ui/LineSource.h"

namespace host {

// The host program: reads its options, selects the registry, maps the
// applications, runs the command loop on the script or the terminal, and
// unloads the applications at the end. Exit code 0 when the session ran
// without errors, 1 for a command line it does not understand, 2 when it
// cannot start
// (a bad registry file, an unreadable script, an application that cannot
// be loaded, a drawing that cannot be opened) or cannot save or render
// the drawing at the end, 3 when the session had errors (a script error,
// an unknown command, a command that failed, a file it could not read; in
// strict mode also a window the script did not answer and an object a
// command left open).
class Host {
public:
    // What --gui opens: the window, as the source of the user's lines; it
    // gives nothing, with the reason in `error`, when the display cannot
    // be opened. The window lives outside the host's core, so that only
    // the window's module links the toolkit (host/WindowModule.h).
    using WindowOpener = std::function<std::unique_ptr<ui::LineSource>(const HostOptions& options, std::string& error)>;
    void setWindowOpener(WindowOpener opener) { openWindow_ = std::move(opener); }

    int run(int argc, char** argv);
    int run(const std::vector<std::string>& arguments);

private:
    WindowOpener openWindow_;
};

// The folder cadhost was started from (build/bin): applications and the
// registry file of the build are looked for beside it.
std::string programFolder();

} // namespace host
