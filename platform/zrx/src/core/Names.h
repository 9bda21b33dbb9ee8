#pragma once

// Names of variables, commands, groups and services compare without case;
// the stand-ins key their tables by the upper-case name.

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace zrx {

inline std::string upperCase(std::string_view name)
{
    std::string key(name);
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return key;
}

inline bool sameName(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
        return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
    });
}

} // namespace zrx
