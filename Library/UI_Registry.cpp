#include "UI_Registry.h"

#include <cstring>

namespace {

// The messages of the registry access are the module's own, in Polish.
const char* const kCloseKeyFirst = "Przed otwarciem nowego klucza, zamknij klucz otwarty wczesniej";
const char* const kOpenKeyCaption = "Błąd otwarcia klucza";
const char* const kRegistryErrorCaption = "Błąd podczas operacji na rejestrach";

// The buffer readString reads into; a value of this size or more does not fit.
constexpr DWORD kValueBufferSize = 1024;

} // namespace

UI_Registry::UI_Registry(HKEY rootKey, REGSAM accessMask, BOOL showErrorBoxes)
    : key(nullptr), root(rootKey), access(accessMask), showErrors(showErrorBoxes ? 1 : 0)
{
}

bool UI_Registry::open(LPCTSTR subKey)
{
    if (key != nullptr) {
        if (showErrors) MessageBox(nullptr, kCloseKeyFirst, kOpenKeyCaption, MB_OK);
        return false;
    }
    HKEY opened = nullptr;
    LONG result = RegOpenKeyEx(root, subKey, 0, access, &opened);
    if (result != ERROR_SUCCESS) {
        reportError(result);
        return false;
    }
    key = opened;
    return true;
}

CString UI_Registry::readString(LPCTSTR valueName)
{
    if (key == nullptr) return CString();

    BYTE buffer[kValueBufferSize];
    DWORD size = sizeof(buffer);
    LONG result = RegQueryValueEx(key, valueName, nullptr, nullptr, buffer, &size);
    if (result != ERROR_SUCCESS) {
        reportError(result);
        return CString();
    }
    // The text ends at the first zero, but never beyond the bytes the value
    // filled: a value stored without its closing zero must not run past them.
    const char* text = reinterpret_cast<const char*>(buffer);
    const void* zero = std::memchr(text, 0, size);
    return CString(text, zero ? static_cast<int>(static_cast<const char*>(zero) - text) : static_cast<int>(size));
}

bool UI_Registry::close()
{
    LONG result = RegCloseKey(key);
    if (result != ERROR_SUCCESS) {
        reportError(result);
        return false;
    }
    key = nullptr;
    return true;
}

void UI_Registry::closeIfOpen()
{
    if (key != nullptr) close();
}

void UI_Registry::reportError(LONG errorCode) const
{
    if (!showErrors) return;
    LPTSTR message = nullptr;
    DWORD length = FormatMessage(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                 nullptr, static_cast<DWORD>(errorCode), MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT),
                                 reinterpret_cast<LPTSTR>(&message), 0, nullptr);
    if (length == 0 || message == nullptr) {
        // The system has no text for this code; the user still learns which error it was.
        CString fallback;
        fallback.Format("Error %ld", static_cast<long>(errorCode));
        MessageBox(nullptr, fallback, kRegistryErrorCaption, MB_ICONERROR);
        return;
    }
    MessageBox(nullptr, message, kRegistryErrorCaption, MB_ICONERROR);
    LocalFree(message);
}

CString readStringValue(LPCTSTR subKey, LPCTSTR valueName)
{
    UI_Registry registry(HKEY_LOCAL_MACHINE, KEY_READ, TRUE);
    CString value;
    if (registry.open(subKey)) {
        value = registry.readString(valueName);
        registry.close();
    }
    return value;
}
