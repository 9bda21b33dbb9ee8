#include "SeparatorGuess.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// A field that is a number and nothing else; "," is a decimal mark unless
// it separates the fields.
bool wholeNumber(std::string_view field, char separator)
{
    std::string text(field);
    if (separator != ',')
        for (char& c : text)
            if (c == ',') c = '.';
    if (text.empty()) return false;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size() && std::isfinite(value);
}

bool cutsIntoNumbers(std::string_view line, char separator)
{
    int fields = 0;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == separator) ++i;
        if (i == line.size()) break;
        const std::size_t start = i;
        while (i < line.size() && line[i] != separator) ++i;
        // The fourth field is the label, which may be any text.
        if (fields < 3 && !wholeNumber(line.substr(start, i - start), separator)) return false;
        ++fields;
    }
    return fields >= 2;
}

} // namespace

int guessedSeparator(std::string_view line)
{
    for (int k = 0; k < kSeparatorCandidateCount; ++k)
        if (cutsIntoNumbers(line, kSeparatorCandidates[k])) return k;
    return -1;
}
