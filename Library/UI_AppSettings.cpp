#include "UI_AppSettings.h"

#include "UI_Registry.h"

#include <memory>

namespace {

std::unique_ptr<UI_AppSettings>& record()
{
    static std::unique_ptr<UI_AppSettings> settings;
    return settings;
}

} // namespace

UI_AppSettings& UI_AppSettings::getInstance()
{
    // Created on first use; it lives as long as the module is loaded.
    std::unique_ptr<UI_AppSettings>& settings = record();
    if (!settings) settings.reset(new UI_AppSettings);
    return *settings;
}

void UI_AppSettings::releaseInstance() { record().reset(); }

UI_AppSettings::UI_AppSettings()
{
    registryKey = _T("\\TORVEL\\Plotvik");
    // A missing key or value is reported by the registry access in a message
    // box; the module carries on with an empty install folder.
    path = readStringValue(CString(_T("SOFTWARE")) + registryKey, _T("Path"));
    profileExtension = _T("swd");
    defaultProfile = _T("Default");
}
