#pragma once

// The keywords of zcedInitGet and how a typed answer is matched to one.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zrx::editor {

class KeywordList {
public:
    // "Close Undo" or "Close Undo _ Close Undo" (local names, then the
    // global ones); nothing when the global names do not pair with the
    // local ones.
    static std::optional<KeywordList> parse(std::string_view text);

    bool empty() const { return local_.empty(); }
    // The keyword the answer names, as the program listed it (the global
    // name when there are global names); nothing when it names none.
    std::optional<std::string> match(std::string_view answer) const;
    // "Close/Undo", for messages.
    std::string describe() const;

private:
    std::vector<std::string> local_;
    std::vector<std::string> global_; // empty, or one per local keyword
};

// Whether the answer names the keyword: its capitals (the abbreviation),
// or a beginning of it at least as long as its last capital; a keyword
// without capitals, or in capitals only, must be typed whole. Case is
// ignored.
bool namesKeyword(std::string_view answer, std::string_view keyword);

} // namespace zrx::editor
