/*
 * Cuts the text of a resource script into tokens, one for each call of next. A call first skips
 * blanks and comments, then picks a reader by the first character: directive, quoted text, number,
 * name or single punctuation mark. pos_, line_ and atLineStart_ carry the position from call to
 * call. Errors are thrown as ScriptError with the file and a line; at the end of the text, next
 * keeps returning an End token.
 */
#include "Lexer.h"
#include "ui/CaselessText.h"

#include "mfc/ResourceScript.h"

#include <cctype>

namespace mfc::rc {

namespace {

// The cast matters: passing a negative char to isalpha or isalnum is undefined behaviour.
bool isNameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool isNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

} // namespace

bool Token::isName(std::string_view t) const
{
    return kind == TokenKind::Name && ui::sameNoCase(text, t);
}

Lexer::Lexer(std::string_view text, std::string file, int firstLine) : text_(text), file_(std::move(file)), line_(firstLine) {}

void Lexer::fail(int line, const std::string& expected) const
{
    throw ScriptError(file_, line, expected);
}

void Lexer::skipBlanksAndComments()
{
    while (pos_ < text_.size()) {
        char c = text_[pos_];
        if (c == '\n') {
            ++line_;
            ++pos_;
            // Blanks after the newline leave the flag set, so an indented # still begins a
            // directive.
            atLineStart_ = true;
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            ++pos_;
        } else if (text_.substr(pos_, 2) == "//") {
            while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
        } else if (text_.substr(pos_, 2) == "/*") {
            const int opened = line_;
            std::size_t end = text_.find("*/", pos_ + 2);
            if (end == std::string_view::npos) fail(opened, "*/ to close the comment opened here");
            // Newlines inside the comment count too, or later tokens would report lines that are
            // too small. atLineStart_ is left alone here.
            for (std::size_t i = pos_; i < end; ++i) {
                if (text_[i] == '\n') ++line_;
            }
            pos_ = end + 2;
        } else {
            return;
        }
    }
}

Token Lexer::next()
{
    skipBlanksAndComments();
    // Taken after the skip, so it is the line where the token starts.
    const int line = line_;
    if (pos_ >= text_.size()) return Token{TokenKind::End, "", 0, line};
    // Saved and cleared for each token: a # after another token on the line is no directive and
    // ends in the error below.
    const bool lineStart = atLineStart_;
    atLineStart_ = false;
    char c = text_[pos_];
    if (c == '#' && lineStart) return readDirective(line);
    if (c == '"') return readString(line);
    if ((c == 'L' || c == 'l') && pos_ + 1 < text_.size() && text_[pos_ + 1] == '"') {
        ++pos_; // a wide string reads like a narrow one: texts are single-byte here
        return readString(line);
    }
    if (std::isdigit(static_cast<unsigned char>(c))) return readNumber(line);
    if (isNameStart(c)) {
        std::size_t start = pos_;
        while (pos_ < text_.size() && isNameChar(text_[pos_])) ++pos_;
        return Token{TokenKind::Name, std::string(text_.substr(start, pos_ - start)), 0, line};
    }
    if (std::string_view(",{}|()+-~!&*/<>=").find(c) != std::string_view::npos) {
        ++pos_;
        return Token{TokenKind::Punct, std::string(1, c), 0, line};
    }
    fail(line, std::string("a name, a number, a quoted text or punctuation, not the character '") + c + "'");
}

Token Lexer::readNumber(int line)
{
    std::size_t start = pos_;
    long value = 0;
    // Only 0x marks a base: 010 is read as ten, not as octal.
    if (text_.substr(pos_, 2) == "0x" || text_.substr(pos_, 2) == "0X") {
        pos_ += 2;
        if (pos_ >= text_.size() || !std::isxdigit(static_cast<unsigned char>(text_[pos_]))) fail(line, "hexadecimal digits after 0x");
        while (pos_ < text_.size() && std::isxdigit(static_cast<unsigned char>(text_[pos_]))) {
            char d = static_cast<char>(std::tolower(static_cast<unsigned char>(text_[pos_++])));
            // 0x1F goes to 1, then to 1 * 16 + 15 = 31.
            value = value * 16 + (std::isdigit(static_cast<unsigned char>(d)) ? d - '0' : d - 'a' + 10);
            if (value > 0xFFFFFFFFL) fail(line, "a number that fits in 32 bits");
        }
    } else {
        while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
            value = value * 10 + (text_[pos_++] - '0');
            // Checked after each digit, so 4294967295 passes and 4294967296 fails before value
            // grows further.
            if (value > 0xFFFFFFFFL) fail(line, "a number that fits in 32 bits");
        }
    }
    while (pos_ < text_.size() && std::string_view("LlUu").find(text_[pos_]) != std::string_view::npos) ++pos_;
    // A suffix such as L is passed over above, but a name character after the number is an error:
    // 12ab is reported as "12a...".
    if (pos_ < text_.size() && isNameChar(text_[pos_])) fail(line, "a number, not \"" + std::string(text_.substr(start, pos_ - start + 1)) + "...\"");
    return Token{TokenKind::Number, std::string(text_.substr(start, pos_ - start)), value, line};
}

Token Lexer::readString(int line)
{
    ++pos_; // the opening quote
    std::string out;
    while (true) {
        // A text may not run over a line end, so a missing quote is reported on its own line
        // instead of swallowing the lines that follow.
        if (pos_ >= text_.size() || text_[pos_] == '\n') fail(line, "a closing quote for the text that starts here");
        char c = text_[pos_++];
        if (c == '"') {
            // Two quotes in a row are one quote in the text.
            if (pos_ < text_.size() && text_[pos_] == '"') {
                out += '"';
                ++pos_;
                continue;
            }
            return Token{TokenKind::String, out, 0, line};
        }
        if (c != '\\') {
            out += c;
            continue;
        }
        if (pos_ >= text_.size()) fail(line, "a character after the backslash");
        char e = text_[pos_++];
        switch (e) {
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case 'r': out += '\r'; break;
        case '\\': out += '\\'; break;
        case '"': out += '"'; break;
        case 'x': case 'X': {
            int value = 0, digits = 0;
            // At most two digits are taken, so \x41B gives A followed by B.
            while (digits < 2 && pos_ < text_.size() && std::isxdigit(static_cast<unsigned char>(text_[pos_]))) {
                char d = static_cast<char>(std::tolower(static_cast<unsigned char>(text_[pos_++])));
                value = value * 16 + (std::isdigit(static_cast<unsigned char>(d)) ? d - '0' : d - 'a' + 10);
                ++digits;
            }
            if (digits == 0) fail(line, "hexadecimal digits after \\x");
            out += static_cast<char>(value);
            break;
        }
        default:
            if (e >= '0' && e <= '7') {
                int value = e - '0', digits = 1;
                // The first digit is already in value, and up to two more follow: \101 goes 1, 8,
                // 65.
                while (digits < 3 && pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '7') {
                    value = value * 8 + (text_[pos_++] - '0');
                    ++digits;
                }
                out += static_cast<char>(value);
                break;
            }
            fail(line, std::string("one of the escapes \\n \\t \\r \\\\ \\\" \\x.. \\ooo, not \\") + e);
        }
    }
}

Token Lexer::readDirective(int line)
{
    ++pos_; // '#'
    std::string out;
    // Stops before the newline, which skipBlanksAndComments then counts and uses to set
    // atLineStart_.
    while (pos_ < text_.size() && text_[pos_] != '\n') {
        // A backslash at the end of a line carries the directive on.
        if (text_[pos_] == '\\' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') {
            // The newline is consumed here, so it is counted here; the space keeps the words on
            // both sides of the join apart.
            pos_ += 2;
            ++line_;
            out += ' ';
            continue;
        }
        if (text_.substr(pos_, 2) == "//") {
            while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
            break;
        }
        out += text_[pos_++];
    }
    return Token{TokenKind::Directive, out, 0, line};
}

} // namespace mfc::rc
