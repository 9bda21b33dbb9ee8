#pragma once

namespace zrx {
class HostCommands;
}

namespace host {

class PluginLoader;

// ZRXLOAD (asks for the file of an application and loads it) and ZRXUNLOAD
// (asks for the name of a loaded application and unloads it).
void addPluginCommands(zrx::HostCommands& commands, PluginLoader& loader);

} // namespace host
