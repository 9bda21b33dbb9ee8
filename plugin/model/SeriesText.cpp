#include "SeriesText.h"

#include "SeparatorGuess.h"
#include "UI_Text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace {

// Lines of a single field looked at for the separator they seem to use.
constexpr int kLinesToGuessFrom = 100;

// A separator as the message names it: ',' in quotes, a tab and a blank by
// name.
CString namedCharacter(char c)
{
    if (c == '\t') return "a tab";
    if (c == ' ') return "a blank";
    CString text;
    text.Format(_T("'%c'"), c);
    return text;
}

CString namedColumnBox(const CString& box)
{
    if (box.IsEmpty()) return "the Column box is empty";
    if (box == "\t" || box == " ") return "the Column box holds " + namedCharacter(box[0]);
    return "the Column box holds '" + box + "'";
}

// What a byte is to the reading of a line: part of a field, a separator
// between fields, a line break, or the "\0" after which a line holds
// nothing more.
enum class ByteKind : unsigned char { Field, Cut, Break, End };

class ByteKinds {
public:
    explicit ByteKinds(LPCTSTR separator)
    {
        for (const char* c = separator ? separator : ""; *c != '\0'; ++c)
            kinds_[static_cast<unsigned char>(*c)] = ByteKind::Cut;
        kinds_['\r'] = ByteKind::Break;
        kinds_['\n'] = ByteKind::Break;
        kinds_[0] = ByteKind::End;
        for (const char* c = "0123456789.,-"; *c != '\0'; ++c)
            if ((*this)(*c) != ByteKind::Field) numbersWhole_ = false;
    }
    ByteKind operator()(char c) const { return kinds_[static_cast<unsigned char>(c)]; }
    // No character of a plain decimal number cuts fields (as "," would), so
    // such a number can be read while its field is found.
    bool numbersWhole() const { return numbersWhole_; }

private:
    std::array<ByteKind, 256> kinds_{};
    bool numbersWhole_ = true;
};

// The eight bytes at p as one word, in memory order.
std::uint64_t word(const char* p)
{
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

// 0x01 in every byte of w that equals the byte of pattern, 0 elsewhere.
std::uint64_t equalBytes(std::uint64_t w, std::uint64_t pattern)
{
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
    const std::uint64_t x = w ^ pattern;
    return (~(((x & kLow7) + kLow7) | x | kLow7)) >> 7;
}

// The sum of the eight bytes of counts (each at most 255).
std::size_t sumOfBytes(std::uint64_t counts)
{
    constexpr std::uint64_t kEvenBytes = 0x00FF00FF00FF00FFULL;
    const std::uint64_t pairs = (counts & kEvenBytes) + ((counts >> 8) & kEvenBytes);
    return static_cast<std::size_t>((pairs * 0x0001000100010001ULL) >> 48);
}

// How many lines a series text has: a line ends at "\r\n", at "\n" alone or
// at "\r" alone, the line end of old-style files; a text ending with a break
// gives no extra empty line, an empty line inside gives an empty one. The
// breaks are counted eight bytes at a time.
std::size_t countSeriesLines(std::string_view text)
{
    constexpr std::uint64_t kNewlines = 0x0A0A0A0A0A0A0A0AULL;
    constexpr std::uint64_t kReturns = 0x0D0D0D0D0D0D0D0DULL;
    const char* const data = text.data();
    const std::size_t size = text.size();
    std::size_t newlines = 0, returns = 0, returnNewlines = 0;
    std::size_t i = 0;
    while (i + 9 <= size) {
        // Each byte of a count word holds at most 255 before it is summed.
        std::uint64_t n = 0, r = 0, rn = 0;
        for (int words = 0; words < 255 && i + 9 <= size; ++words, i += 8) {
            const std::uint64_t here = word(data + i);
            const std::uint64_t isReturn = equalBytes(here, kReturns);
            n += equalBytes(here, kNewlines);
            r += isReturn;
            rn += isReturn & equalBytes(word(data + i + 1), kNewlines);
        }
        newlines += sumOfBytes(n);
        returns += sumOfBytes(r);
        returnNewlines += sumOfBytes(rn);
    }
    for (; i < size; ++i) {
        if (data[i] == '\n') ++newlines;
        if (data[i] == '\r') {
            ++returns;
            if (i + 1 < size && data[i + 1] == '\n') ++returnNewlines;
        }
    }
    std::size_t lines = newlines + returns - returnNewlines;
    if (size > 0 && text.back() != '\n' && text.back() != '\r') ++lines;
    return lines;
}

} // namespace

void readSeriesText(std::string_view text, LPCTSTR separator, Punkty& points, SeriesTextCheck* check)
{
    // The lines are counted first, so that a million points make the array
    // take its size once instead of growing through many copies.
    const INT_PTR first = points.GetSize();
    points.SetSize(first + static_cast<INT_PTR>(countSeriesLines(text)));

    // One pass over the bytes: the fields of a line are found while its end
    // is looked for.
    const ByteKinds kindOf(separator);
    if (check != nullptr) check->columnBox = separator != nullptr ? separator : "";
    const char* const data = text.data();
    const std::size_t size = text.size();
    std::array<std::string_view, 4> fields;
    // The first three fields' values when they are plain decimals, read
    // while the field is found.
    std::array<double, 3> plainValues{};
    std::array<bool, 3> plain{};
    INT_PTR index = first;
    std::size_t i = 0;
    while (i < size) {
        const std::size_t lineStart = i;
        int count = 0;
        for (;;) {
            while (i < size && kindOf(data[i]) == ByteKind::Cut) ++i;
            if (i == size || kindOf(data[i]) != ByteKind::Field) break;
            const std::size_t fieldStart = i;
            if (count < 3) plain[static_cast<std::size_t>(count)] = false;
            if (count < 3 && kindOf.numbersWhole()) {
                const auto slot = static_cast<std::size_t>(count);
                const char* end = scanPlainDecimal(data + i, data + size, plainValues[slot]);
                plain[slot] = end != nullptr && (end == data + size || kindOf(*end) != ByteKind::Field);
                if (end != nullptr) i = static_cast<std::size_t>(end - data);
            }
            while (i < size && kindOf(data[i]) == ByteKind::Field) ++i;
            if (count < 4) fields[static_cast<std::size_t>(count)] = std::string_view(data + fieldStart, i - fieldStart);
            if (count < 5) ++count;
        }
        // The line's text ends here, at its break or at a "\0" as a C
        // string would; after a "\0" the rest of the line is passed over.
        const std::size_t textEnd = i;
        while (i < size && kindOf(data[i]) != ByteKind::Break) ++i;
        if (i < size && data[i] == '\r' && i + 1 < size && data[i + 1] == '\n') ++i;
        if (i < size) ++i;

        Punkt& point = points.ElementAt(index++);
        auto coordinate = [&](std::size_t k, double& value) {
            if (plain[k]) {
                value = plainValues[k];
                return true;
            }
            return readCoordinateField(fields[k], value);
        };
        // A line without two fields, an empty one included, holds no
        // coordinates: its point stays at 0 and the line is counted.
        bool bad = count < 2;
        if (count >= 2) {
            const bool x = coordinate(0, point.x);
            const bool y = coordinate(1, point.y);
            bad = !x || !y;
        }
        if (count >= 3 && !coordinate(2, point.z)) bad = true;
        if (count >= 4) point.setLabel(CString(fields[3].data(), static_cast<int>(fields[3].size())));

        if (check == nullptr) continue;
        if (bad && ++check->badLines == 1) {
            check->firstBadLine = static_cast<int>(index - first);
            check->firstBadText = CString(data + lineStart, static_cast<int>(textEnd - lineStart));
        }
        if (bad && count == 1 && check->linesLookedAt < kLinesToGuessFrom) {
            ++check->linesLookedAt;
            const int guess = guessedSeparator(std::string_view(data + lineStart, textEnd - lineStart));
            if (guess >= 0) ++check->separatorVotes[static_cast<std::size_t>(guess)];
        }
    }
}

void writeSeriesText(const Punkty& points, LPCTSTR separator, LPCTSTR decimalMark, std::string& out)
{
    out.reserve(out.size() + static_cast<std::size_t>(points.GetSize()) * 32);
    for (INT_PTR i = 0; i < points.GetSize(); ++i) {
        points[i].appendText(out, separator, decimalMark, true);
        out += "\r\n";
    }
}

CString SeriesTextCheck::report(LPCTSTR path) const
{
    CString text;
    if (badLines == 0) return text;
    text.Format(_T("%d line(s) of %s held text that is not a number and read as 0; the first is line %d: \"%s\""),
                badLines, path, firstBadLine, static_cast<LPCTSTR>(firstBadText));
    const auto most = std::max_element(separatorVotes.begin(), separatorVotes.end());
    if (*most > 0) {
        const char used = kSeparatorCandidates[most - separatorVotes.begin()];
        text += "; the lines are separated by " + namedCharacter(used) + "; " + namedColumnBox(columnBox);
    }
    return text;
}
