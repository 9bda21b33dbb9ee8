#include "UI_AppSettings.h"

#include "UI_Registry.h"

UI_AppSettings& UI_AppSettings::getInstance()
{
    // Created on first use; it lives as long as the module is mapped.
    static UI_AppSettings settings;
    return settings;
}

UI_AppSettings::UI_AppSettings()
{
    registryKey = _T("\\TORVEL\\Plotvik");
    // A missing key or value is reported by the registry access in a message
    // box; the module carries on with an empty install folder.
    path = readStringValue(CString(_T("SOFTWARE")) + registryKey, _T("Path"));
    profileExtension = _T("swd");
    defaultProfile = _T("Default");
}
