#pragma once

// The registry's contents, kept in memory. Internal to the stand-in.

#include "windef.h"

#include <map>
#include <string>
#include <string_view>

namespace win::reg {

struct Value {
    DWORD type = 1;    // REG_SZ or REG_DWORD
    std::string bytes; // as RegQueryValueEx hands them out (strings with their closing zero)
};

struct Key {
    std::map<std::string, Key> subKeys;  // by lower-case name
    std::map<std::string, Value> values; // by lower-case name; "" is the default value
    bool denyRead = false;
    bool denyWrite = false;
};

// The four roots by their predefined handle values.
struct Tree {
    std::map<ULONG_PTR, Key> roots;
};

std::string lower(std::string_view text);

// The root handle value for a root name as the file writes it, or 0.
ULONG_PTR rootNamed(std::string_view name);

// Reads the text of a registry file; throws std::runtime_error
// "name:line: what was expected" at the first line that does not fit.
Tree parseRegistry(std::string_view text, const std::string& name);

} // namespace win::reg
