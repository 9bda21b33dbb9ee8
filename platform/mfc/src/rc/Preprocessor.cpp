/*
 * Turns raw lexer tokens into the stream a resource script reader consumes, carrying out
 * directives on the way, and evaluates the expressions found in directives and in the script
 * itself. A directive line is lexed again as its own small stream, so the same recursive-descent
 * evaluators serve both sources through TokenStream. Defines go into a Symbols object shared by
 * reference with the caller, which lets one preprocessor's names reach the next. Directives run
 * only as the reader pulls tokens, so a name has the value it holds at that point of the script.
 */
#include "TokenStream.h"

#include "mfc/ResourceScript.h"

#include <cctype>
#include <string>

namespace mfc::rc {

// Lexes the whole line at once. The End token is stored too, so tokens_ is never empty and peek()
// and atEnd() always have an element to look at.
LineTokens::LineTokens(const std::string& text, const std::string& file, int line) : file_(file)
{
    Lexer lexer(text, file, line);
    do {
        tokens_.push_back(lexer.next());
    } while (tokens_.back().kind != TokenKind::End);
}

Preprocessor::Preprocessor(std::string_view text, const std::string& file, Symbols& symbols)
    : lexer_(text, file), symbols_(symbols)
{
}

const Token& Preprocessor::peek()
{
    fill();
    return lookahead_;
}

Token Preprocessor::next()
{
    fill();
    filled_ = false;
    return lookahead_;
}

// Reads on until one active token or the end is held in lookahead_. next() only clears filled_ and
// does not read ahead, so directives behind a token run at the following peek() or next(), after
// the caller could look that token up.
void Preprocessor::fill()
{
    if (filled_) return;
    while (true) {
        Token token = lexer_.next();
        if (token.kind == TokenKind::Directive) {
            directive(token);
            continue;
        }
        if (token.kind == TokenKind::End) {
            // The innermost open conditional is the one reported, by the line it began on.
            if (!conditions_.empty()) throw ScriptError(file(), conditions_.back().line, "#endif for the #if that starts here");
            lookahead_ = token;
            break;
        }
        if (active()) {
            lookahead_ = token;
            break;
        }
    }
    filled_ = true;
}

void Preprocessor::directive(const Token& token)
{
    LineTokens line(token.text, file(), token.line);
    Token keyword = line.next();
    const std::string word = keyword.kind == TokenKind::Name ? keyword.text : "";

    auto expectName = [&](const char* after) {
        Token name = line.next();
        if (name.kind != TokenKind::Name) throw ScriptError(file(), token.line, std::string("a name after #") + after);
        return name.text;
    };

    // Conditionals are followed even inside an inactive region, to find
    // where it ends.
    if (word == "ifdef" || word == "ifndef" || word == "if") {
        bool parent = active();
        bool value = false;
        // Under an inactive parent the condition is not evaluated, so unknown syntax or a missing
        // name there raises no error. The entry is still pushed, or the matching #endif would
        // close the wrong conditional.
        if (parent) {
            if (word == "if") value = evaluateCondition(line, symbols_);
            else value = symbols_.isDefined(expectName(word.c_str())) == (word == "ifdef");
        }
        conditions_.push_back(Condition{parent, parent && value, parent && value, token.line});
        return;
    }
    if (word == "elif" || word == "else" || word == "endif") {
        if (conditions_.empty()) throw ScriptError(file(), token.line, "#if, #ifdef or #ifndef before #" + word);
        Condition& c = conditions_.back();
        if (word == "endif") {
            conditions_.pop_back();
        } else if (word == "else") {
            // With #if 0, #elif 1, #else the entry starts as active false, taken false; the #elif
            // sets both to true, and the #else then becomes inactive because taken is set.
            c.active = c.parentActive && !c.taken;
            c.taken = true;
        } else {
            // The order of the && matters: once a branch was taken, later #elif conditions are not
            // evaluated and cannot fail.
            bool value = c.parentActive && !c.taken && evaluateCondition(line, symbols_);
            c.active = value;
            c.taken = c.taken || value;
        }
        return;
    }
    if (!active()) return;

    if (word == "define") {
        std::string name = expectName("define");
        if (line.atEnd()) {
            symbols_.defined.insert(name);
            return;
        }
        // A define that is not a number (a text macro) is only "defined".
        try {
            // The value is computed now, not at each use: after #define A 1 and #define B A + 1, B
            // stays 2 even if A changes later. Tokens left over, as in 1 2, mean the text is no
            // single number.
            long value = evaluate(line, symbols_);
            if (line.atEnd()) {
                symbols_.numbers[name] = value;
                return;
            }
        } catch (const ScriptError&) {
        }
        symbols_.defined.insert(name);
        return;
    }
    if (word == "undef") {
        std::string name = expectName("undef");
        // A name can be in either table, and isDefined() looks in both, so both are cleared.
        symbols_.numbers.erase(name);
        symbols_.defined.erase(name);
        return;
    }
    // The header is read before the script, so an #include adds nothing;
    // the system headers of a real build only give the predefined names.
    if (word == "include" || word == "pragma") return;
    if (word == "error") throw ScriptError(file(), token.line, "no #error line in an active region: #" + token.text);
    throw ScriptError(file(), token.line,
                      "a preprocessor line (#define, #undef, #include, #pragma, #if, #ifdef, #ifndef, #elif, #else, #endif), "
                      "not #" + token.text);
}

namespace {

// Parentheses and signs nest no deeper than this: a script of a hundred
// thousand "(" is refused with its line instead of overflowing the stack.
constexpr int kDeepestNesting = 256;
// One count per thread, shared by term() and conditionTerm(), since each recursion passes through
// one of them.
thread_local int nesting = 0;

struct NestingGuard {
    NestingGuard(const TokenStream& in, int line)
    {
        if (++nesting > kDeepestNesting) {
            // A constructor that throws gets no destructor call, so the count is put back here;
            // otherwise each refused expression would lower the limit for later ones.
            --nesting;
            throw ScriptError(in.file(), line,
                              "at most " + std::to_string(kDeepestNesting) + " nested parentheses, signs or ! in an expression");
        }
    }
    ~NestingGuard() { --nesting; }
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;
};

// The arithmetic of the resource compiler wraps around instead of
// overflowing.
long wrapped(unsigned long value)
{
    // Callers add and subtract as unsigned long, where wrapping is defined, and convert back only
    // here; signed overflow would be undefined behaviour.
    return static_cast<long>(value);
}

long term(TokenStream& in, const Symbols& symbols);

// The three operators have equal rank and apply from left to right, unlike in C: 1 | 1 + 1 gives
// (1 | 1) + 1 = 2, not 3. The first token that is no operator stays unread, for the caller to
// judge.
long sum(TokenStream& in, const Symbols& symbols)
{
    long value = term(in, symbols);
    while (true) {
        const Token& t = in.peek();
        if (t.is(TokenKind::Punct, "+")) { in.next(); value = wrapped(static_cast<unsigned long>(value) + static_cast<unsigned long>(term(in, symbols))); }
        else if (t.is(TokenKind::Punct, "-")) { in.next(); value = wrapped(static_cast<unsigned long>(value) - static_cast<unsigned long>(term(in, symbols))); }
        else if (t.is(TokenKind::Punct, "|")) { in.next(); value |= term(in, symbols); }
        else return value;
    }
}

// A sign binds to the one term after it, so -1 + 2 is 1. Names are matched with their case, and
// one defined without a number is refused like an unknown one.
long term(TokenStream& in, const Symbols& symbols)
{
    Token t = in.next();
    if (t.kind == TokenKind::Number) return t.number;
    NestingGuard guard(in, t.line);
    if (t.is(TokenKind::Punct, "-")) return wrapped(0UL - static_cast<unsigned long>(term(in, symbols)));
    if (t.is(TokenKind::Punct, "~")) return ~term(in, symbols);
    if (t.is(TokenKind::Punct, "(")) {
        long value = sum(in, symbols);
        if (!in.next().is(TokenKind::Punct, ")")) throw ScriptError(in.file(), t.line, ") to close the ( of this line");
        return value;
    }
    if (t.kind == TokenKind::Name) {
        auto found = symbols.numbers.find(t.text);
        if (found != symbols.numbers.end()) return found->second;
        throw ScriptError(in.file(), t.line, "a number or a #define name with a number, not the unknown name " + t.text);
    }
    throw ScriptError(in.file(), t.line,
                      "a number or a #define name" + (t.kind == TokenKind::End ? std::string() : ", not \"" + t.text + "\""));
}

bool condition(TokenStream& in, const Symbols& symbols);

long conditionTerm(TokenStream& in, const Symbols& symbols)
{
    Token t = in.next();
    NestingGuard guard(in, t.line);
    if (t.is(TokenKind::Punct, "!")) return !conditionTerm(in, symbols);
    if (t.is(TokenKind::Punct, "(")) {
        bool value = condition(in, symbols);
        if (!in.next().is(TokenKind::Punct, ")")) throw ScriptError(in.file(), t.line, ") to close the ( of this line");
        return value;
    }
    if (t.kind == TokenKind::Number) return t.number;
    if (t.kind == TokenKind::Name && t.text == "defined") {
        // The name is taken as a bare token, before any lookup, because its value must not replace
        // it.
        bool parens = in.peek().is(TokenKind::Punct, "(");
        if (parens) in.next();
        Token name = in.next();
        if (name.kind != TokenKind::Name) throw ScriptError(in.file(), t.line, "a name after defined");
        if (parens && !in.next().is(TokenKind::Punct, ")")) throw ScriptError(in.file(), t.line, ") after defined(" + name.text);
        return symbols.isDefined(name.text);
    }
    if (t.kind == TokenKind::Name) {
        auto found = symbols.numbers.find(t.text);
        return found == symbols.numbers.end() ? 0 : found->second;
    }
    throw ScriptError(in.file(), t.line, "a condition (a number, a name, defined(NAME), !, &&, ||)");
}

bool conjunction(TokenStream& in, const Symbols& symbols)
{
    bool value = conditionTerm(in, symbols) != 0;
    while (in.peek().is(TokenKind::Punct, "&")) {
        int line = in.next().line;
        if (!in.next().is(TokenKind::Punct, "&")) throw ScriptError(in.file(), line, "&& in the condition");
        // The right side is parsed before the values are combined. Writing value &&
        // conditionTerm(...) would leave its tokens unread whenever the left side is false.
        bool right = conditionTerm(in, symbols) != 0;
        value = value && right;
    }
    return value;
}

// Each operand is a whole conjunction, so && binds tighter: 1 || 0 && 0 is 1 || (0 && 0), which is
// true.
bool condition(TokenStream& in, const Symbols& symbols)
{
    bool value = conjunction(in, symbols);
    while (in.peek().is(TokenKind::Punct, "|")) {
        int line = in.next().line;
        if (!in.next().is(TokenKind::Punct, "|")) throw ScriptError(in.file(), line, "|| in the condition");
        bool right = conjunction(in, symbols);
        value = value || right;
    }
    return value;
}

} // namespace

long evaluate(TokenStream& in, const Symbols& symbols)
{
    return sum(in, symbols);
}

bool evaluateCondition(TokenStream& in, const Symbols& symbols)
{
    return condition(in, symbols);
}

} // namespace mfc::rc
