#pragma once

// The tokens of a resource script. Preprocessor lines come whole, as one
// token, because they end at the line's end while everything else in a
// script flows freely over lines.

#include <string>
#include <string_view>

namespace mfc::rc {

enum class TokenKind { Name, Number, String, Punct, Directive, End };

struct Token {
    TokenKind kind = TokenKind::End;
    std::string text; // names and punctuation as written; strings decoded; directives without '#'
    long number = 0;
    int line = 0;

    bool is(TokenKind k, std::string_view t) const { return kind == k && text == t; }
    bool isName(std::string_view t) const;      // names compare without case, like rc keywords
    bool opensBlock() const { return isName("BEGIN") || is(TokenKind::Punct, "{"); }
    bool closesBlock() const { return isName("END") || is(TokenKind::Punct, "}"); }
};

class Lexer {
public:
    Lexer(std::string_view text, std::string file, int firstLine = 1);
    Token next();
    const std::string& file() const { return file_; }

private:
    [[noreturn]] void fail(int line, const std::string& expected) const;
    void skipBlanksAndComments();
    Token readString(int line);
    Token readNumber(int line);
    Token readDirective(int line);

    std::string_view text_;
    std::string file_;
    std::size_t pos_ = 0;
    int line_;
    bool atLineStart_ = true;
};

} // namespace mfc::rc
