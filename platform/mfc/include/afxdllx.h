#pragma once

// Extension modules: a module of the class library's kind joins the
// resource chain, through which strings (and dialog templates) are found,
// newest module first.

#include "afx.h"

struct AFX_EXTENSION_MODULE {
    BOOL bInitialized;
    HMODULE hModule;
    HMODULE hResource;
};

// Reads the module's resources. FALSE (with the reason on the transcript)
// when the handle is not a registered module or its resource script does
// not read; the module must then fail to load.
BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE module);

// Takes the module's entries (every entry with all) out of the chain and
// deletes them; after that the module's resources are not found.
void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL all = FALSE);

// One entry of the resource chain. Created with new by the module's entry
// on attach; AfxTermExtensionModule deletes it.
class CDynLinkLibrary : public CObject {
public:
    explicit CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL system = FALSE);
    ~CDynLinkLibrary() override;
    CDynLinkLibrary(const CDynLinkLibrary&) = delete;
    CDynLinkLibrary& operator=(const CDynLinkLibrary&) = delete;

    HMODULE m_hModule;
    HMODULE m_hResource;
    BOOL m_bSystem;
    CDynLinkLibrary* m_pNextDLL; // the next older entry
};
