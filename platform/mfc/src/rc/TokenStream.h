#pragma once

#include "Lexer.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace mfc::rc {

// The names the preprocessor knows: numbers from #define lines, and names
// defined without a number (include guards, text macros).
struct Symbols {
    std::map<std::string, long> numbers;
    std::set<std::string> defined;

    bool isDefined(const std::string& name) const { return numbers.count(name) || defined.count(name); }
};

// Tokens with one token of look-ahead.
class TokenStream {
public:
    virtual ~TokenStream() = default;
    virtual const Token& peek() = 0;
    virtual Token next() = 0;
    virtual const std::string& file() const = 0;
};

// The tokens of one directive line.
class LineTokens : public TokenStream {
public:
    LineTokens(const std::string& text, const std::string& file, int line);
    const Token& peek() override { return tokens_[pos_]; }
    Token next() override { return pos_ + 1 < tokens_.size() ? tokens_[pos_++] : tokens_.back(); }
    const std::string& file() const override { return file_; }
    bool atEnd() const { return tokens_[pos_].kind == TokenKind::End; }

private:
    std::vector<Token> tokens_;
    std::size_t pos_ = 0;
    std::string file_;
};

// The script's tokens after the preprocessor: directives are carried out
// (defines, conditionals) and only the tokens of active regions come out.
class Preprocessor : public TokenStream {
public:
    Preprocessor(std::string_view text, const std::string& file, Symbols& symbols);
    const Token& peek() override;
    Token next() override;
    const std::string& file() const override { return lexer_.file(); }

private:
    struct Condition {
        bool parentActive;
        bool active;
        bool taken; // a branch of this #if was active already
        int line;
    };

    void fill();
    void directive(const Token& token);
    bool active() const { return conditions_.empty() || conditions_.back().active; }

    Lexer lexer_;
    Symbols& symbols_;
    std::vector<Condition> conditions_;
    Token lookahead_;
    bool filled_ = false;
};

// Numeric expressions as ids and #define values use them: numbers, names
// of #defines, ( ), unary - and ~, binary + - |. An unknown name is an
// error naming it.
long evaluate(TokenStream& in, const Symbols& symbols);

// The conditions of #if and #elif: numbers, names (0 when not a number),
// defined(NAME), !, &&, ||, ( ).
bool evaluateCondition(TokenStream& in, const Symbols& symbols);

} // namespace mfc::rc

namespace mfc::rc {

// The names the system headers of a real build give every script: the
// standard button ids and the window, dialog and control styles.
void addSystemSymbols(Symbols& symbols);

} // namespace mfc::rc
