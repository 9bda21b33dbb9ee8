#include "RegistryTree.h"

#include "win/RegistryFile.h"
#include "winbase.h"
#include "winreg.h"
#include "ui/Utf8.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace {

// An open key remembers its path rather than a pointer, so that replacing
// the registry never leaves a handle pointing into freed memory.
struct OpenKey {
    ULONG_PTR root;
    std::vector<std::string> path; // lower-case names below the root
    REGSAM access;
};

struct Registry {
    win::reg::Tree tree;
    std::map<ULONG_PTR, OpenKey> handles;
    ULONG_PTR nextHandle = 0x1000;

    static Registry& instance()
    {
        static Registry registry;
        return registry;
    }

    static bool isRoot(ULONG_PTR handle) { return handle >= 0x80000000u && handle <= 0x80000003u; }

    // Walks down from the root and gives nullptr at the first missing name. Names are looked up as
    // given, so they must already be in lower case. The pointer leads into the tree and must not
    // be kept across its replacement.
    win::reg::Key* resolve(ULONG_PTR root, const std::vector<std::string>& path)
    {
        auto r = tree.roots.find(root);
        if (r == tree.roots.end()) {
            // Nothing can lie below a root the tree lacks, but the root itself is added empty so
            // that it can still be opened and queried.
            if (!path.empty()) return nullptr;
            r = tree.roots.emplace(root, win::reg::Key{}).first; // roots always exist
        }
        win::reg::Key* key = &r->second;
        for (const auto& name : path) {
            auto next = key->subKeys.find(name);
            if (next == key->subKeys.end()) return nullptr;
            key = &next->second;
        }
        return key;
    }

    // The root and path a handle stands for; false for a handle that is not open.
    bool describe(HKEY handle, ULONG_PTR& root, std::vector<std::string>& path) const
    {
        auto value = reinterpret_cast<ULONG_PTR>(handle);
        if (isRoot(value)) {
            root = value;
            path.clear();
            return true;
        }
        auto open = handles.find(value);
        if (open == handles.end()) return false;
        root = open->second.root;
        path = open->second.path;
        return true;
    }
};

// READ_CONTROL is in neither group because KEY_READ and KEY_WRITE both contain it; counted as a
// write right, it would make denyWrite refuse plain reading.
constexpr REGSAM readRights = KEY_QUERY_VALUE | KEY_ENUMERATE_SUB_KEYS | KEY_NOTIFY;
constexpr REGSAM writeRights = KEY_SET_VALUE | KEY_CREATE_SUB_KEY | KEY_CREATE_LINK;

} // namespace

LONG RegOpenKeyEx(HKEY key, LPCTSTR subKey, DWORD, REGSAM access, PHKEY result)
{
    if (!result) return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    auto& registry = Registry::instance();
    ULONG_PTR root = 0;
    std::vector<std::string> path;
    // Starts from the path of the key passed in, so opening "B\C" through a handle on "a" ends at
    // a, b, c.
    if (!registry.describe(key, root, path)) return ERROR_INVALID_HANDLE;

    std::string_view rest = subKey ? subKey : "";
    while (!rest.empty()) {
        std::size_t slash = rest.find('\\');
        std::string_view part = rest.substr(0, slash);
        // An empty name (a leading, doubled or trailing backslash) names no key.
        if (part.empty()) return ERROR_FILE_NOT_FOUND;
        path.push_back(win::reg::lower(part));
        if (slash == std::string_view::npos) break;
        rest.remove_prefix(slash + 1);
        // Catches a trailing backslash: for "Software\" the rest is now empty, and the loop would
        // otherwise end and open "Software".
        if (rest.empty()) return ERROR_FILE_NOT_FOUND;
    }

    const win::reg::Key* found = registry.resolve(root, path);
    if (!found) return ERROR_FILE_NOT_FOUND;
    // Only the flags of the key being opened count; those of its parents are not looked at.
    if ((found->denyRead && (access & readRights)) || (found->denyWrite && (access & writeRights)))
        return ERROR_ACCESS_DENIED;

    ULONG_PTR handle = registry.nextHandle;
    // The counter only moves on (0x1000, 0x1004), so a closed handle does not come to name a key
    // opened later.
    registry.nextHandle += 4;
    registry.handles.emplace(handle, OpenKey{root, std::move(path), access});
    *result = reinterpret_cast<HKEY>(handle);
    return ERROR_SUCCESS;
}

LONG RegQueryValueEx(HKEY key, LPCTSTR valueName, LPDWORD reserved, LPDWORD type, LPBYTE data, LPDWORD size)
{
    if (reserved || (data && !size)) return ERROR_INVALID_PARAMETER;
    auto& registry = Registry::instance();
    auto value = reinterpret_cast<ULONG_PTR>(key);
    ULONG_PTR root = 0;
    std::vector<std::string> path;
    if (!registry.describe(key, root, path)) return ERROR_INVALID_HANDLE;
    // Roots have no entry in handles and may always be queried, so they must be ruled out before
    // at(). For other handles, describe has just found the entry.
    if (!Registry::isRoot(value) && !(registry.handles.at(value).access & KEY_QUERY_VALUE)) return ERROR_ACCESS_DENIED;

    const win::reg::Key* found = registry.resolve(root, path);
    // The key was there when the handle was opened, so the tree has been replaced since.
    if (!found) return ERROR_KEY_DELETED;
    auto it = found->values.find(win::reg::lower(valueName ? valueName : ""));
    if (it == found->values.end()) return ERROR_FILE_NOT_FOUND;

    const auto& stored = it->second;
    // Set before the size check, so the caller learns the type even with ERROR_MORE_DATA.
    if (type) *type = stored.type;
    const auto needed = static_cast<DWORD>(stored.bytes.size());
    if (!size) return ERROR_SUCCESS;
    if (!data) {
        *size = needed;
        return ERROR_SUCCESS;
    }
    // Nothing is copied in part: a 4-byte value with a size of 2 leaves data untouched and sets
    // the size to 4.
    if (*size < needed) {
        *size = needed;
        return ERROR_MORE_DATA;
    }
    std::memcpy(data, stored.bytes.data(), needed);
    *size = needed;
    return ERROR_SUCCESS;
}

LONG RegCloseKey(HKEY key)
{
    auto& registry = Registry::instance();
    auto value = reinterpret_cast<ULONG_PTR>(key);
    if (Registry::isRoot(value)) return ERROR_SUCCESS;
    // NULL or a second close erases no entry, which gives the error.
    return registry.handles.erase(value) == 1 ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

namespace win {

void useRegistryText(std::string_view text, const std::string& name)
{
    // Parse first, so that a bad file leaves the registry as it was.
    auto tree = reg::parseRegistry(ui::withoutByteOrderMark(text), name);
    Registry::instance().tree = std::move(tree);
}

void useRegistryFile(const std::string& path)
{
    std::error_code error;
    // A file that does not exist means an empty registry, not an error.
    if (!std::filesystem::exists(path, error)) {
        Registry::instance().tree = reg::Tree{};
        return;
    }
    std::ifstream in(path, std::ios::binary);
    // On some platforms a directory opens as a stream without error, hence the separate test.
    if (!in || std::filesystem::is_directory(path, error))
        throw std::runtime_error(path + ": the registry file cannot be read");
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Thrown before the text is parsed, so a failed read leaves the present tree in place.
    if (in.bad()) throw std::runtime_error(path + ": the registry file cannot be read");
    useRegistryText(text, path);
}

void clearRegistry()
{
    // Handles stay open; a query through one below a root then gives ERROR_KEY_DELETED.
    Registry::instance().tree = reg::Tree{};
}

} // namespace win
