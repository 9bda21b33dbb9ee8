#include "host/HelpCommand.h"

#include "rxdict.h"
#include "zadscodes.h"
#include "zccmd.h"
#include "zrx/CommandLine.h"
#include "zrx/HostCommands.h"

#include <string>

namespace host {

void addHelpCommand(zrx::HostCommands& commands)
{
    commands.add("HELP", [&commands](zrx::CommandInput&) {
        std::string groups;
        ZcEdCommandIterator* it = zcedRegCmds->iterator();
        for (std::string group; !it->done(); it->next()) {
            if (group != it->commandGroup()) {
                group = it->commandGroup();
                groups += (groups.empty() ? "" : "\n") + std::string("Commands of ") + group + ":";
            }
            groups += " ";
            groups += it->command()->globalName();
        }
        delete it;
        std::string host = std::string(groups.empty() ? "" : "\n") + "Commands of the host:";
        for (const std::string& name : commands.names()) host += " " + name;
        zrx::printLine(groups + host);
        return RTNORM;
    });
}

} // namespace host
