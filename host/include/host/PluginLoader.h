#pragma once

#include "rxdefs.h"

#include <string>
#include <vector>

namespace host {

// Maps runtime-extension applications (.zrx shared objects) into the host
// and speaks the entry protocol with them: the API version is checked
// before anything of the application runs, message 1 follows the mapping,
// message 2 comes before the unmapping. Everything it reports goes to the
// command line.
class PluginLoader {
public:
    // folder: where a bare file name ("Plotvik.zrx") is looked for when it
    // is not found in the working folder.
    explicit PluginLoader(std::string folder) : folder_(std::move(folder)) {}
    ~PluginLoader();
    PluginLoader(const PluginLoader&) = delete;
    PluginLoader& operator=(const PluginLoader&) = delete;

    bool load(const std::string& path);
    // By file name, with or without its extension, or by the path it was
    // loaded from. A locked application stays.
    bool unload(const std::string& name);
    // At the end of the session every application gets message 2 and is
    // unmapped, locked or not.
    void unloadAll();


private:
    struct Plugin {
        std::string path;
        std::string name; // the file name
        void* handle;
        ZcRxEntryPointFunc entryPoint;
        void* base; // where the module is mapped, to recognise its functions
    };
    std::string resolve(const std::string& path) const;
    bool sendMessage(Plugin& plugin, ZcRx::AppMsgCode message, ZcRx::AppRetCode& answer);
    void dropCommandsOf(const Plugin& plugin, bool report);
    void unmap(Plugin& plugin);

    std::string folder_;
    std::vector<Plugin> plugins_;
};

} // namespace host
