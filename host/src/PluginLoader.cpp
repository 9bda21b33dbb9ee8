/*
 * Brings applications in shared libraries into the host and takes them out again. A load resolves
 * the path, maps the library, checks its exports and API version, registers it with
 * zcrxDynamicLinker and sends kInitAppMsg; an application enters plugins_ only when it answers
 * kRetOK. Unloading sends kUnloadAppMsg first and then goes through unmap, which removes leftover
 * commands and the linker's entry before dlclose. The order matters because commands and entry
 * point are code inside the mapped library.
 */
#include "host/PluginLoader.h"
#include "ui/CaselessText.h"

#include "afx.h"
#include "win/Modules.h"
#include "rxdlinkr.h"
#include "zccmd.h"
#include "zrx/CommandLine.h"

#include <dlfcn.h>

#include <algorithm>
#include <cctype>
#include <exception>
#include <filesystem>

namespace host {

namespace fs = std::filesystem;

namespace {

// dlerror hands out a message once and then clears it, so this must be called straight after the
// call that failed, and once per failure.
std::string lastError()
{
    const char* error = dlerror();
    return error != nullptr ? error : "unknown error";
}

// The load address of the module that holds the address, or null when it lies in no module; two
// addresses of one module give the same base.
void* baseOf(const void* address)
{
    Dl_info info{};
    return dladdr(address, &info) != 0 ? info.dli_fbase : nullptr;
}

} // namespace

PluginLoader::~PluginLoader() { unloadAll(); }

std::string PluginLoader::resolve(const std::string& path) const
{
    std::error_code ignored;
    // A bare file name means an application of the host's own folder, never
    // one of the current folder: a file that happens to lie where the user
    // works must not be able to stand in for an application.
    if (fs::path(path).filename() == path && !folder_.empty()) {
        fs::path beside = fs::path(folder_) / path;
        return fs::exists(beside, ignored) ? beside.string() : std::string();
    }
    // An absolute path contains a slash, which keeps dlopen from searching the system's library
    // folders for it.
    if (fs::exists(path, ignored)) return fs::absolute(path, ignored).string();
    return {};
}

bool PluginLoader::load(const std::string& requested)
{
    std::string path = resolve(requested);
    if (path.empty()) {
        zrx::printErrorf("Cannot load \"%s\": there is no such file.", requested.c_str());
        return false;
    }
    std::string name = fs::path(path).filename().string();
    // Applications are told apart by file name without regard to case, so a file of the same name
    // in another folder counts as already loaded.
    for (const Plugin& plugin : plugins_) {
        if (ui::sameNoCase(plugin.name, name)) {
            zrx::printErrorf("%s is already loaded.", name.c_str());
            return false;
        }
    }

    dlerror();
    // RTLD_NOW makes a missing symbol fail here with a message instead of later in a running
    // command; RTLD_LOCAL keeps one application's symbols from serving libraries loaded after it.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        zrx::printErrorf("Cannot load \"%s\": %s", path.c_str(), lastError().c_str());
        return false;
    }
    // The mapping can succeed although a module in it failed to initialise, so that is asked for
    // separately. Until the plugin is registered, each failing path closes the handle itself.
    std::string refusing;
    if (win::takeModuleAttachFailure(refusing)) {
        zrx::printErrorf("Cannot load \"%s\": the module %s failed to initialise.", path.c_str(), refusing.c_str());
        dlclose(handle);
        return false;
    }

    // The version is checked before anything of the application runs.
    auto getApiVersion = reinterpret_cast<ZcRxGetApiVersionFunc>(dlsym(handle, "zcrxGetApiVersion"));
    auto entryPoint = reinterpret_cast<ZcRxEntryPointFunc>(dlsym(handle, "zcrxEntryPoint"));
    if (getApiVersion == nullptr || entryPoint == nullptr) {
        zrx::printErrorf("Cannot load \"%s\": it is not a ZRX application (it does not export %s).", path.c_str(),
                   getApiVersion == nullptr ? "zcrxGetApiVersion" : "zcrxEntryPoint");
        dlclose(handle);
        return false;
    }
    std::uint32_t word = 0;
    getApiVersion(&word);
    // Only the bits above the shift are compared; a difference in the lower bits does not refuse
    // the application.
    unsigned version = word >> ZCRX_API_VERSION_SHIFT;
    if (version != ZCRX_API_VERSION) {
        zrx::printErrorf("Cannot load \"%s\": it was built for ZRX API version %u, and this host runs version %d.",
                   path.c_str(), version, ZCRX_API_VERSION);
        dlclose(handle);
        return false;
    }

    Plugin plugin{path, name, handle, entryPoint, baseOf(reinterpret_cast<const void*>(entryPoint))};
    // Registered before kInitAppMsg, so the linker knows the handle while the application
    // initialises; on a refusal unmap takes the entry back along with any commands already added.
    zcrxDynamicLinker->addApplication(handle, name);
    ZcRx::AppRetCode answer = ZcRx::kRetOK;
    if (!sendMessage(plugin, ZcRx::kInitAppMsg, answer) || answer != ZcRx::kRetOK) {
        zrx::printErrorf("%s did not initialise and is unloaded again.", name.c_str());
        unmap(plugin);
        return false;
    }
    plugins_.push_back(plugin);
    return true;
}

bool PluginLoader::unload(const std::string& requested)
{
    // "Draw.zrx" is found as "draw", as "DRAW.ZRX", or by its full path, which must match exactly.
    auto found = std::find_if(plugins_.begin(), plugins_.end(), [&](const Plugin& plugin) {
        return ui::sameNoCase(plugin.name, requested) || ui::sameNoCase(fs::path(plugin.name).stem().string(), requested) ||
               plugin.path == requested;
    });
    if (found == plugins_.end()) {
        zrx::printErrorf("No application named \"%s\" is loaded.", requested.c_str());
        return false;
    }
    if (zcrxDynamicLinker->isApplicationLocked(found->handle)) {
        zrx::printErrorf("%s is locked and cannot be unloaded.", found->name.c_str());
        return false;
    }
    ZcRx::AppRetCode answer = ZcRx::kRetOK;
    if (!sendMessage(*found, ZcRx::kUnloadAppMsg, answer) || answer != ZcRx::kRetOK) {
        zrx::printErrorf("%s refused to unload.", found->name.c_str());
        return false;
    }
    // Copied because erase invalidates found, while unmap and the closing message still need the
    // plugin.
    Plugin plugin = *found;
    plugins_.erase(found);
    unmap(plugin);
    zrx::printLinef("%s unloaded.", plugin.name.c_str());
    return true;
}

void PluginLoader::unloadAll()
{
    // Last loaded goes first. Locks are not asked about and the answer is ignored, so a refusal
    // cannot hold up the loop; each plugin leaves the list before its message is sent.
    while (!plugins_.empty()) {
        Plugin plugin = plugins_.back();
        plugins_.pop_back();
        ZcRx::AppRetCode answer = ZcRx::kRetOK;
        sendMessage(plugin, ZcRx::kUnloadAppMsg, answer);
        unmap(plugin);
    }
}

// The entry point is the application's code: whatever escapes it is caught
// here, reported, and taken as a refusal.
bool PluginLoader::sendMessage(Plugin& plugin, ZcRx::AppMsgCode message, ZcRx::AppRetCode& answer)
{
    try {
        // When the entry point throws, answer keeps the caller's value, often kRetOK, so callers
        // must test the returned bool as well.
        answer = plugin.entryPoint(message, plugin.handle);
        return true;
    } catch (CException* e) {
        // The exception comes as a pointer: its text has to be read before Delete, and both happen
        // while the module is still mapped.
        zrx::printLinef("%s failed on message %d: %s", plugin.name.c_str(), static_cast<int>(message), e->GetMessageText().GetString());
        e->Delete();
    } catch (const std::exception& e) {
        zrx::printLinef("%s failed on message %d: %s", plugin.name.c_str(), static_cast<int>(message), e.what());
    } catch (...) {
        zrx::printLinef("%s failed on message %d with an unknown exception.", plugin.name.c_str(), static_cast<int>(message));
    }
    return false;
}

// Commands whose code lies in the module would be left pointing into
// unmapped memory; the host removes them before it unmaps the module.
void PluginLoader::dropCommandsOf(const Plugin& plugin, bool report)
{
    // baseOf also gives null for an address in no module, so a null base would match commands that
    // are not this plugin's.
    if (plugin.base == nullptr) return;
    // The names are copied first and the commands removed after the iterator is gone, so the
    // registry does not change under the iteration.
    struct Left {
        std::string group;
        std::string name;
    };
    std::vector<Left> left;
    ZcEdCommandIterator* it = zcedRegCmds->iterator();
    for (; !it->done(); it->next()) {
        const ZcEdCommand* command = it->command();
        if (baseOf(reinterpret_cast<const void*>(command->functionAddr())) == plugin.base) {
            left.push_back({command->groupName(), command->globalName()});
        }
    }
    delete it;
    for (const Left& command : left) {
        if (report) {
            zrx::printLinef("%s left its command %s (group %s) registered; the host removes it.", plugin.name.c_str(),
                       command.name.c_str(), command.group.c_str());
        }
        zcedRegCmds->removeCmd(command.group.c_str(), command.name.c_str());
    }
}

void PluginLoader::unmap(Plugin& plugin)
{
    // Must come before dlclose: finding the module's commands by address works only while it is
    // mapped.
    dropCommandsOf(plugin, true);
    zcrxDynamicLinker->removeApplication(plugin.handle);
    dlclose(plugin.handle);
}

} // namespace host
