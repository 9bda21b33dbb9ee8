/*
 * Decides whether a whole text, not just a part of it, fits a wildcard pattern.
 */
#include "ui/CaselessText.h"

bool ui::matchesWildcard(std::string_view text, std::string_view pattern)
{
    // Iterative matching with one back-tracking point for the last "*".
    std::size_t t = 0, p = 0, star = std::string_view::npos, afterStar = 0;
    auto same = [](char a, char b) {
        return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
    };
    while (t < text.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || same(pattern[p], text[t]))) {
            ++t;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            afterStar = t;
        } else if (star != std::string_view::npos) {
            // The last star takes one more character and matching resumes behind it. For "abcbd"
            // and "a*bd" it grows from nothing to "bc" before the rest fits.
            p = star + 1;
            t = ++afterStar;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}
