// The system's part in mapping the module, which a real system's loader
// plays: the module's resources (the script and header bound into it by the
// build) are made known, and the module's entry is called. This file is the
// stand-in system's, not the plug-in's; it alone of the module sees the
// stand-in's own headers.

#include <afxwin.h>

#include "PlotvikResources.h"
#include "win/Modules.h"

extern "C" int APIENTRY DllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID lpReserved);

namespace {

// The system loader's calls of the entry, played by a static object: the
// host's dlopen constructs it and dlclose destroys it. The module's
// resources are the script and header bound into it by the build.
class SystemLoader {
public:
    SystemLoader()
        : instance_(win::registerModule("Plotvik.zrx", plotvikResourceScript(), plotvikResourceHeader()))
    {
        attached_ = DllMain(instance_, DLL_PROCESS_ATTACH, nullptr) != 0;
        win::reportModuleAttach(instance_, attached_ ? TRUE : FALSE);
    }

    ~SystemLoader()
    {
        // A module whose attach failed is never detached: the system unloads it at once.
        if (attached_) DllMain(instance_, DLL_PROCESS_DETACH, nullptr);
    }

    SystemLoader(const SystemLoader&) = delete;
    SystemLoader& operator=(const SystemLoader&) = delete;

private:
    HINSTANCE instance_;
    bool attached_ = false;
};

SystemLoader systemLoader;

} // namespace
