// The module's DLL entry: it joins the class library's resource chain so
// that the module's dialogs and strings are found.

#include <afxwin.h>
#include <afxdllx.h>

#include "PlotvikResources.h"
#include "win/Modules.h"

static AFX_EXTENSION_MODULE PlotvikDLL = {FALSE, nullptr, nullptr};

extern "C" int APIENTRY DllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID lpReserved)
{
    UNREFERENCED_PARAMETER(lpReserved);

    if (dwReason == DLL_PROCESS_ATTACH) {
        // Extension module one-time initialisation; without it the module
        // cannot find its resources, so the load fails.
        if (!AfxInitExtensionModule(PlotvikDLL, hInstance)) return 0;

        // Insert this module into the resource chain. The chain owns the
        // object; AfxTermExtensionModule deletes it.
        new CDynLinkLibrary(PlotvikDLL);
    } else if (dwReason == DLL_PROCESS_DETACH) {
        // Terminate the library before destructors are called.
        AfxTermExtensionModule(PlotvikDLL);
    }
    return 1;
}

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
