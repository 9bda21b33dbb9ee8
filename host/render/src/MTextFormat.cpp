/*
 * Reads the codes of multi-line text in one pass and gives paragraphs of styled runs. parse() goes
 * by the current byte and leaves what follows a backslash to code(); both hand characters to
 * text(), which extends the last run while the style stays the same. They share the read position,
 * the current style, the styles saved at open braces and the paragraph list, whose last element
 * takes the output. The list is moved out at the end, so a Parser serves one call of parse().
 */
#include "MTextFormat.h"

#include "ui/Utf8.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace render {

namespace {

// A height code may set any number; text far taller or smaller than the
// text's own height cannot be drawn, so heights stay within this factor of
// it either way.
constexpr double kHeightRange = 1e4;

class Parser {
public:
    // Only a view is kept, so the caller's characters must outlive the parser.
    Parser(std::string_view s, double height) : s_(s), base_(height) { style_.height = height; }

    std::vector<TextParagraph> parse()
    {
        // From here on there is a last paragraph for text() and stacked() to write to; empty
        // contents give one empty paragraph.
        paragraphs_.emplace_back();
        while (i_ < s_.size()) {
            char c = s_[i_];
            if (c == '{') {
                stack_.push_back(style_);
                ++i_;
            } else if (c == '}') {
                // A closing brace without an open one is dropped and leaves the style alone.
                if (!stack_.empty()) {
                    style_ = stack_.back();
                    stack_.pop_back();
                }
                ++i_;
            } else if (c == '\\') {
                code();
            } else if (c == '\n') {
                paragraphs_.emplace_back();
                ++i_;
            } else if (c == '%' && i_ + 2 < s_.size() && s_[i_ + 1] == '%') {
                // Setting this bit lowers ASCII letters, so %%D and %%d are one code. Any other
                // third character stands for itself: "%%%" gives a single percent sign.
                char k = static_cast<char>(s_[i_ + 2] | 0x20);
                if (k == 'd') text("\xC2\xB0");
                else if (k == 'p') text("\xC2\xB1");
                else if (k == 'c') text("\xE2\x8C\x80");
                else text(std::string_view(&s_[i_ + 2], 1));
                i_ += 3;
            } else {
                text(std::string_view(&s_[i_], 1));
                ++i_;
            }
        }
        // Whatever bytes the contents held, the runs are valid UTF-8.
        for (TextParagraph& paragraph : paragraphs_)
            for (TextRun& run : paragraph.runs) {
                // This has to wait for whole runs, since text() receives a multi-byte character
                // one byte at a time.
                run.text = ui::validUtf8(run.text);
                run.over = ui::validUtf8(run.over);
                run.under = ui::validUtf8(run.under);
            }
        return std::move(paragraphs_);
    }

private:
    // The argument of a code, up to its ';' (which is consumed).
    std::string_view argument()
    {
        std::size_t end = s_.find(';', i_);
        // Without a ';' the rest of the contents, closing braces included, is the argument.
        if (end == std::string_view::npos) end = s_.size();
        std::string_view arg = s_.substr(i_, end - i_);
        i_ = end < s_.size() ? end + 1 : end;
        return arg;
    }

    void code()
    {
        if (i_ + 1 >= s_.size()) {
            ++i_;
            return;
        }
        char k = s_[i_ + 1];
        i_ += 2;
        switch (k) {
        case 'P': paragraphs_.emplace_back(); break;
        case 'N':
            paragraphs_.emplace_back();
            paragraphs_.back().columnBreak = true;
            break;
        case '\\':
        case '{':
        // The position already stands past the escaped character, hence the step back.
        case '}': text(std::string_view(&s_[i_ - 1], 1)); break;
        case '~': text(" "); break;
        case 'A': {
            std::string_view a = argument();
            if (!a.empty() && a[0] >= '0' && a[0] <= '2') style_.align = a[0] - '0';
            break;
        }
        case 'H': {
            std::string_view a = argument();
            bool relative = !a.empty() && (a.back() == 'x' || a.back() == 'X');
            // At height 2.5, "\H2x;" gives 5 and "\H2;" gives 2. Relative codes build on the
            // current height, so they multiply up.
            if (relative) a.remove_suffix(1);
            double value = 0.0;
            auto r = std::from_chars(a.data(), a.data() + a.size(), value);
            if (r.ec == std::errc() && value > 0.0 && std::isfinite(value)) {
                double height = relative ? style_.height * value : value;
                // A base of 2.5 keeps heights from 0.00025 to 25000. The test on the base matters
                // because std::clamp needs its lower bound not above its upper one.
                if (base_ > 0.0) height = std::clamp(height, base_ / kHeightRange, base_ * kHeightRange);
                style_.height = height;
            }
            break;
        }
        case 'f':
        case 'F': {
            std::string_view a = argument();
            // A flag that is not named is switched off: "txt|b1" sets bold and ends italic.
            style_.bold = a.find("|b1") != std::string_view::npos;
            style_.italic = a.find("|i1") != std::string_view::npos;
            break;
        }
        case 'C': {
            std::string_view a = argument();
            int value = -1;
            // When no number can be read the value stays -1, the entity's own colour, as it also
            // becomes for 0 or 256.
            std::from_chars(a.data(), a.data() + a.size(), value);
            style_.color = value >= 1 && value <= 255 ? value : -1;
            break;
        }
        case 'S': stacked(argument()); break;
        case 'U':
            if (i_ + 5 <= s_.size() && s_[i_] == '+') {
                unsigned cp = 0;
                auto r = std::from_chars(s_.data() + i_ + 1, s_.data() + i_ + 5, cp, 16);
                // All four hex digits must be there. Otherwise only "\U" is consumed and the rest
                // is read as ordinary text.
                if (r.ec == std::errc() && r.ptr == s_.data() + i_ + 5) {
                    std::string utf8;
                    ui::appendUtf8(utf8, cp);
                    text(utf8);
                    i_ += 5;
                }
            }
            break;
        case 'c':
        case 'T':
        case 'Q':
        case 'W':
        case 'p': argument(); break;
        default:
            // A backslash before a character beyond ASCII is no code; the
            // character stays whole.
            if ((static_cast<unsigned char>(k) & 0x80) != 0) --i_;
            break; // \L \l \O \o \K \k and unknown codes
        }
    }

    void stacked(std::string_view a)
    {
        TextRun run;
        run.style = style_;
        run.stacked = true;
        // The first separator splits: "1/2" gives 1 over 2 with kind '/'. Without one, everything
        // goes on top.
        std::size_t split = a.find_first_of("^/#");
        if (split == std::string_view::npos) {
            run.over = std::string(a);
        } else {
            run.over = std::string(a.substr(0, split));
            run.under = std::string(a.substr(split + 1));
            run.stackKind = a[split];
        }
        // "^ " is how a caret stands before a space in the file.
        if (!run.under.empty() && run.under.front() == ' ' && run.stackKind == '^') run.under.erase(0, 1);
        paragraphs_.back().runs.push_back(std::move(run));
    }

    void text(std::string_view t)
    {
        auto& runs = paragraphs_.back().runs;
        // A stacked run is never extended, so text after it opens a new run even in the same
        // style.
        if (runs.empty() || runs.back().stacked || !same(runs.back().style, style_)) {
            runs.emplace_back();
            runs.back().style = style_;
        }
        runs.back().text.append(t);
    }

    static bool same(const RunStyle& a, const RunStyle& b)
    {
        // A field added to RunStyle must be compared here too, or text() joins runs that differ in
        // it.
        return a.height == b.height && a.bold == b.bold && a.italic == b.italic && a.align == b.align && a.color == b.color;
    }

    std::string_view s_;
    double base_;
    std::size_t i_ = 0;
    RunStyle style_;
    std::vector<RunStyle> stack_;
    std::vector<TextParagraph> paragraphs_;
};

} // namespace

std::vector<TextParagraph> parseMText(std::string_view contents, double height)
{
    return Parser(contents, height).parse();
}

} // namespace render
