#pragma once

// Stand-in only: the class library's view of module resources.

#include "afxdllx.h"
#include "mfc/ResourceScript.h"

namespace mfc {

// The read resources of a module whose extension-module state is
// initialised, or nullptr. Dialog templates will be looked up here.
const rc::ResourceScript* moduleResources(HMODULE module);

// The modules of the resource chain, newest first.
std::vector<HMODULE> resourceChain();

// For unit tests of plug-in code: puts a module with the given resource
// texts into the resource chain for the life of the object, as the
// module's entry would on attach. ok() is false when the script does not
// read (the reason is on the transcript).
//
//   mfc::ResourceModule plotvik("Plotvik.zrx", plotvikResourceScript(), plotvikResourceHeader());
class ResourceModule {
public:
    ResourceModule(const char* name, const char* script, const char* header);
    ~ResourceModule();
    ResourceModule(const ResourceModule&) = delete;
    ResourceModule& operator=(const ResourceModule&) = delete;

    bool ok() const { return state_.bInitialized != FALSE; }
    HMODULE handle() const { return handle_; }

private:
    AFX_EXTENSION_MODULE state_{};
    HMODULE handle_;
};

} // namespace mfc
