/*
 * Gives the user two commands over one PluginLoader, ZRXLOAD and ZRXUNLOAD; each asks for a name,
 * hands it to the loader and turns the loader's true or false into RTNORM or RTERROR.
 */
#include "host/PluginCommands.h"

#include "host/PluginLoader.h"

#include "zadscodes.h"
#include "zrx/CommandLine.h"
#include "zrx/HostCommands.h"

namespace host {

void addPluginCommands(zrx::HostCommands& commands, PluginLoader& loader)
{
    // The loader is captured by reference, so it must outlive the registered commands.
    commands.add("ZRXLOAD", [&loader](zrx::CommandInput& input) {
        std::optional<std::string> file = input.answer("\nApplication file to load: ");
        if (!file || file->empty()) {
            zrx::printLinef("*Cancel*");
            return RTCAN;
        }
        return loader.load(*file) ? RTNORM : RTERROR;
    });
    commands.add("ZRXUNLOAD", [&loader](zrx::CommandInput& input) {
        std::optional<std::string> name = input.answer("\nApplication to unload: ");
        if (!name || name->empty()) {
            zrx::printLinef("*Cancel*");
            return RTCAN;
        }
        return loader.unload(*name) ? RTNORM : RTERROR;
    });
}

} // namespace host
