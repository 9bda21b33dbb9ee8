// The module's DLL entry: it joins the class library's resource chain so
// that the module's dialogs and strings are found.

#include <afxwin.h>
#include <afxdllx.h>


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
