#pragma once

#include <afx.h>

// The install settings of the module: its install folder (from the
// registry), its registry key, and the extension and name of the default
// settings profile. There is one record while the module is loaded, filled
// on first use and never read again, so a change of the registry value takes
// effect only after the module is loaded again.
class UI_AppSettings {
public:
    static UI_AppSettings& getInstance();
    // The module's unload lets the record go, as unmapping the module would;
    // a module loaded again reads the registry again.
    static void releaseInstance();

    CString getPath() const { return path; }
    // The folder of the menu file: the install folder followed by "\Menu".
    CString getMenuPath() const { return path + _T("\\Menu"); }
    CString getProfileExtension() const { return profileExtension; }
    CString getDefaultProfile() const { return defaultProfile; }

    UI_AppSettings(const UI_AppSettings&) = delete;
    UI_AppSettings& operator=(const UI_AppSettings&) = delete;

private:
    UI_AppSettings();

    CString path;             // install folder, as stored in the registry
    CString registryKey;      // the product's key below "SOFTWARE"
    CString profileExtension; // extension of settings profile files
    CString defaultProfile;   // name of the default settings profile
};
