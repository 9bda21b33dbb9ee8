/*
 * Loads the window module from the program's own folder when a window is first asked for, and has
 * its entry function open the window. Failures come back as a null pointer with the reason in
 * error.
 */
#include "host/WindowModule.h"

#include "host/Host.h"

#include <filesystem>

#include <dlfcn.h>

namespace host {

std::unique_ptr<ui::LineSource> openWindowFromModule(const HostOptions& options, std::string& error)
{
    // Kept after the first success, so later calls skip the loading; after a failure it is still
    // null and the next call tries again.
    static OpenWindowEntry open = nullptr;
    if (open == nullptr) {
        const std::string path = (std::filesystem::path(programFolder()) / kWindowModuleName).string();
        // Clears any older error, so that the reason read below belongs to this dlopen.
        dlerror();
        void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (module == nullptr) {
            const char* reason = dlerror();
            error = "the window cannot be loaded from \"" + path + "\": " + (reason ? reason : "no reason given");
            return nullptr;
        }
        open = reinterpret_cast<OpenWindowEntry>(dlsym(module, kOpenWindowEntryName));
        if (open == nullptr) {
            error = "\"" + path + "\" is not the window module (it does not export " + kOpenWindowEntryName + ")";
            dlclose(module);
            return nullptr;
        }
    }
    // The module stays loaded from here on, as the code of the returned object may lie in it.
    return std::unique_ptr<ui::LineSource>(open(options, error));
}

} // namespace host
