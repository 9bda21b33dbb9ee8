#include "winbase.h"
#include "ui/CaselessText.h"
#include "winerror.h"
#include "winuser.h"

#include <cctype>
#include <map>
#include <string>

UINT RegisterWindowMessage(LPCTSTR name)
{
    if (!name || !*name) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // Registered messages live as long as the process, like the system's
    // atom table; the range 0xC000 to 0xFFFF is theirs.
    static std::map<std::string, UINT> registered;
    const std::string key = ui::upperCase(name);
    auto found = registered.find(key);
    if (found != registered.end()) return found->second;
    const UINT next = 0xC000u + static_cast<UINT>(registered.size());
    if (next > 0xFFFFu) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return 0;
    }
    registered.emplace(std::move(key), next);
    return next;
}
