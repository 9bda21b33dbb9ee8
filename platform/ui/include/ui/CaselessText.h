#pragma once

// Names the user types (commands, keywords, buttons, layers, variables,
// groups) compare without case everywhere in the stand-ins; tables key them
// by their upper-case form. Single-byte text, as everywhere here.

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace ui {

inline std::string upperCase(std::string_view text)
{
    std::string key(text);
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return key;
}

inline bool sameNoCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
        return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
    });
}

// The search patterns of file names and layer filters: "*" any run of
// characters, "?" any one character, everything else itself without regard
// to case.
bool matchesWildcard(std::string_view text, std::string_view pattern);

} // namespace ui
