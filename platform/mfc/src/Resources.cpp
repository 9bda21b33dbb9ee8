/*
 * Keeps the resource scripts of initialised extension modules and answers lookups in them. A
 * ResourceModule registers its texts, AfxInitExtensionModule parses the script into a map keyed by
 * module handle, and a CDynLinkLibrary entry then puts the module at the front of a linked chain.
 * String lookups walk that chain and fetch each entry's script from the map.
 * AfxTermExtensionModule undoes both parts.
 */
#include "afx.h"
#include "afxdllx.h"
#include "win/Modules.h"
#include "mfc/Resources.h"

#include "ui/Transcript.h"

#include <map>
#include <memory>

namespace {

// The read scripts of initialised modules, by module handle.
std::map<HMODULE, std::unique_ptr<mfc::rc::ResourceScript>>& readModules()
{
    // Built on the first call, so a ResourceModule that is itself a global can use it whatever the
    // order in which files are initialised.
    static std::map<HMODULE, std::unique_ptr<mfc::rc::ResourceScript>> modules;
    return modules;
}

// The newest entry of the resource chain.
CDynLinkLibrary*& chainHead()
{
    static CDynLinkLibrary* head = nullptr;
    return head;
}

// "Plotvik.zrx" has the script "Plotvik.rc", for messages.
std::string scriptNameOf(const std::string& moduleName)
{
    auto dot = moduleName.rfind('.');
    return (dot == std::string::npos ? moduleName : moduleName.substr(0, dot)) + ".rc";
}

} // namespace

BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE module)
{
    if (state.bInitialized) return TRUE; // a module initialises once
    const win::ModuleTexts* texts = win::moduleTexts(module);
    auto& transcript = ui::Transcript::instance();
    if (!texts) {
        transcript.write("\nAfxInitExtensionModule: the handle is not a loaded module\n");
        return FALSE;
    }
    try {
        auto script = std::make_unique<mfc::rc::ResourceScript>(
            mfc::rc::readResourceScript(texts->resourceScript, scriptNameOf(texts->name), texts->resourceHeader, "resource.h"));
        readModules()[module] = std::move(script);
    } catch (const mfc::rc::ScriptError& error) {
        transcript.write("\n" + texts->name + ": the resources cannot be read: " + error.what() + "\n");
        return FALSE;
    }
    // Set only after the script was read, so a failure leaves bInitialized unset. CDynLinkLibrary
    // copies these handles and therefore has to be created later.
    state.hModule = module;
    state.hResource = module;
    state.bInitialized = TRUE;
    return TRUE;
}

void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL all)
{
    CDynLinkLibrary* entry = chainHead();
    while (entry) {
        // Read before the delete, which frees the entry holding the link.
        CDynLinkLibrary* next = entry->m_pNextDLL;
        if (all || entry->m_hModule == state.hModule) delete entry; // the destructor unlinks it
        entry = next;
    }
    if (all) readModules().clear();
    else readModules().erase(state.hModule);
    state.bInitialized = FALSE;
}

CDynLinkLibrary::CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL system)
    : m_hModule(state.hModule), m_hResource(state.hResource), m_bSystem(system), m_pNextDLL(chainHead())
{
    // m_pNextDLL already holds the old head; assigning the head first would make the entry point
    // to itself. Modules A then B give the chain B, A.
    chainHead() = this;
}

CDynLinkLibrary::~CDynLinkLibrary()
{
    // link is the address of the pointer leading to an entry, so the head and a middle entry are
    // unlinked by the same assignment.
    for (CDynLinkLibrary** link = &chainHead(); *link; link = &(*link)->m_pNextDLL) {
        if (*link == this) {
            *link = m_pNextDLL;
            break;
        }
    }
}

BOOL AfxLoadStringResource(UINT id, CString& text)
{
    for (CDynLinkLibrary* entry = chainHead(); entry; entry = entry->m_pNextDLL) {
        const mfc::rc::ResourceScript* script = mfc::moduleResources(entry->m_hResource);
        if (!script) continue;
        // The newest module wins when several define the id; text stays as it was when none does.
        if (const std::string* found = script->findString(id)) {
            text = CString(*found);
            return TRUE;
        }
    }
    return FALSE;
}

namespace mfc {

const mfc::rc::ResourceScript* moduleResources(HMODULE module)
{
    auto found = readModules().find(module);
    return found == readModules().end() ? nullptr : found->second.get();
}

std::vector<HMODULE> resourceChain()
{
    std::vector<HMODULE> chain;
    for (CDynLinkLibrary* entry = chainHead(); entry; entry = entry->m_pNextDLL) chain.push_back(entry->m_hModule);
    return chain;
}

ResourceModule::ResourceModule(const char* name, const char* script, const char* header)
    : handle_(win::registerModule(name, script, header))
{
    // The entry is not stored here: the chain holds it and AfxTermExtensionModule deletes it, so
    // it must come from new.
    if (AfxInitExtensionModule(state_, handle_)) new CDynLinkLibrary(state_);
}

ResourceModule::~ResourceModule()
{
    if (state_.bInitialized) AfxTermExtensionModule(state_);
}

} // namespace mfc
