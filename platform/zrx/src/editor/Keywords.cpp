/*
 * Splits a keyword list into local and global names and finds the one an answer means.
 * KeywordList::parse fills two lists whose entries pair by position, and match depends on that
 * pairing to turn a local name into its global one. How much of a name must be typed is decided by
 * namesKeyword alone, from the capitals in it.
 */
#include "Keywords.h"

#include <cctype>

namespace zrx::editor {

namespace {

// Both helpers go through unsigned char, because the cctype functions are undefined for negative
// char values.
char upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }
bool isUpper(char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; }

std::vector<std::string> words(std::string_view text)
{
    std::vector<std::string> out;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t start = text.find_first_not_of(" \t,", at);
        if (start == std::string_view::npos) break;
        std::size_t end = text.find_first_of(" \t,", start);
        if (end == std::string_view::npos) end = text.size();
        out.emplace_back(text.substr(start, end - start));
        at = end;
    }
    return out;
}

bool equalNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (upper(a[i]) != upper(b[i])) return false;
    return true;
}

} // namespace

// For "eXit" the capitals are "X" and the last one is at index 1: "x" matches as the abbreviation,
// "ex" and "exi" as beginnings, but "e" is too short.
bool namesKeyword(std::string_view answer, std::string_view keyword)
{
    if (answer.empty() || answer.size() > keyword.size()) return false;
    std::string capitals;
    std::size_t lastCapital = 0;
    for (std::size_t i = 0; i < keyword.size(); ++i) {
        if (isUpper(keyword[i])) {
            capitals += keyword[i];
            lastCapital = i;
        }
    }
    bool allCapitals = capitals.size() == keyword.size();
    // Without capitals lastCapital would stay 0 and a single first letter would pass, so such a
    // keyword is compared whole.
    if (capitals.empty() || allCapitals) return equalNoCase(answer, keyword);
    if (equalNoCase(answer, capitals)) return true;
    return answer.size() > lastCapital && equalNoCase(answer, keyword.substr(0, answer.size()));
}

std::optional<KeywordList> KeywordList::parse(std::string_view text)
{
    KeywordList list;
    bool global = false;
    for (std::string& word : words(text)) {
        if (word == "_") {
            // Only one "_" may divide the list; a second makes it invalid.
            if (global) return std::nullopt;
            global = true;
            continue;
        }
        (global ? list.global_ : list.local_).push_back(std::move(word));
    }
    // match uses one index for both lists, so unequal lengths must not get through.
    if (global && list.global_.size() != list.local_.size()) return std::nullopt;
    return list;
}

std::optional<std::string> KeywordList::match(std::string_view answer) const
{
    // "_Name" asks for a global name, whatever the language of the local ones.
    if (answer.starts_with('_')) {
        // A bare "_" leaves an empty answer, which names no keyword.
        answer.remove_prefix(1);
        const std::vector<std::string>& names = global_.empty() ? local_ : global_;
        for (const std::string& name : names)
            if (namesKeyword(answer, name)) return name;
        return std::nullopt;
    }
    // The first match in list order wins when an answer fits several keywords.
    for (std::size_t i = 0; i < local_.size(); ++i)
        if (namesKeyword(answer, local_[i])) return global_.empty() ? local_[i] : global_[i];
    return std::nullopt;
}

std::string KeywordList::describe() const
{
    std::string text;
    for (const std::string& name : local_) text += (text.empty() ? "" : "/") + name;
    return text;
}

} // namespace zrx::editor
