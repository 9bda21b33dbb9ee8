/*
 * Splits DXF text into groups, a code line followed by a value line, and holds one current group
 * at a time. next() first tries nextQuickly(), which handles plain numbers and text without
 * reporting errors; whatever that declines is read again from the same position by the slower
 * path, which accepts more forms and throws a DxfError with the line number. Both paths take the
 * value's type from the group code and must agree on what they store. Handles stay text here and
 * are parsed on request.
 */
#include "GroupReader.h"

#include "dxf/DxfError.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace dxf {

namespace {

std::string_view trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Makes a value fit for an error message: at most 40 bytes, with control characters shown as "?".
std::string quoted(std::string_view s)
{
    std::string shown(s.substr(0, 40));
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20) c = '?';
    return "\"" + shown + (s.size() > 40 ? "..." : "") + "\"";
}

// The range of a whole-number group: 16 bits (colours, flags, counts of
// few), 32 bits (counts, colours as RGB), or 64.
bool inRangeOf(int code, long long value)
{
    // Both bounds are included. The value 40000 is refused for code 70 but accepted for code 90.
    auto within = [&](long long lo, long long hi) { return value >= lo && value <= hi; };
    if ((code >= 60 && code <= 79) || (code >= 170 && code <= 179) || (code >= 270 && code <= 289) ||
        (code >= 370 && code <= 389) || (code >= 400 && code <= 409) || (code >= 1060 && code <= 1070))
        return within(-32768, 32767);
    if ((code >= 90 && code <= 99) || (code >= 420 && code <= 429) || (code >= 440 && code <= 459) || code == 1071)
        return within(-2147483648LL, 2147483647LL);
    // Other codes need no test, since the value has already been parsed into a long long.
    return true;
}

} // namespace

namespace {

// Codes outside these ranges, negative ones included, are text. A code added to the integers here
// may also need its range in inRangeOf.
GroupType typeOfCode(int code)
{
    if (code >= 10 && code <= 59) return GroupType::Real;
    if (code >= 110 && code <= 149) return GroupType::Real;
    if (code >= 210 && code <= 239) return GroupType::Real;
    if (code >= 460 && code <= 469) return GroupType::Real;
    if (code >= 1010 && code <= 1059) return GroupType::Real;
    if ((code >= 60 && code <= 99) || (code >= 160 && code <= 179) || (code >= 270 && code <= 299) ||
        (code >= 370 && code <= 389) || (code >= 400 && code <= 409) || (code >= 420 && code <= 429) ||
        (code >= 440 && code <= 459) || (code >= 1060 && code <= 1071))
        return GroupType::Integer;
    if (code == 5 || code == 105 || (code >= 320 && code <= 369) || (code >= 390 && code <= 399) || code == 480 ||
        code == 481)
        return GroupType::Handle;
    return GroupType::Text;
}

// The types of the codes below 1100, looked up once.
struct CodeTypes {
    static constexpr int kCodes = 1100;
    GroupType types[kCodes];
    CodeTypes()
    {
        for (int code = 0; code < kCodes; ++code) types[code] = typeOfCode(code);
    }
};
const CodeTypes kCodeTypes;

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// A value without its blanks around it.
void trimBlanks(const char*& first, const char*& last)
{
    while (first != last && isBlank(*first)) ++first;
    while (last != first && isBlank(last[-1])) --last;
}

// [-]digits[.digits] with 1 to 15 figures: the figures read as a whole
// number and one division by a power of ten, both exact doubles, so the one
// rounding of the division gives the correctly rounded value, the value
// std::from_chars gives. False for any other text.
bool readPlainReal(const char* p, const char* last, double& value)
{
    static constexpr double kPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13,
        1e14, 1e15};
    const bool negative = p != last && *p == '-';
    if (negative) ++p;
    std::uint64_t digits = 0;
    const char* const wholeStart = p;
    // The cast makes characters below "0" wrap to large values, so one comparison tests for a
    // digit. Stopping at 16 figures bounds the loop; a longer number is refused below by its
    // count, so a wrapped `digits` is not used.
    for (; p != last && static_cast<unsigned char>(*p - '0') < 10 && p - wholeStart < 16; ++p)
        digits = digits * 10 + static_cast<std::uint64_t>(*p - '0');
    long count = p - wholeStart;
    long decimals = 0;
    if (p != last && *p == '.') {
        const char* const fractionStart = ++p;
        for (; p != last && static_cast<unsigned char>(*p - '0') < 10 && p - fractionStart < 16; ++p)
            digits = digits * 10 + static_cast<std::uint64_t>(*p - '0');
        decimals = p - fractionStart;
        count += decimals;
    }
    // An exponent leaves p short of last, and "." alone has no figures; both are refused. "5." and
    // ".5" pass. The limit of 15 also keeps `decimals` inside kPowers.
    if (p != last || count == 0 || count > 15) return false;
    double magnitude = static_cast<double>(digits);
    // For "-12.50" digits is 1250 and decimals is 2, giving 12.5, which is negated below.
    if (decimals > 0) magnitude /= kPowers[decimals];
    value = negative ? -magnitude : magnitude;
    return true;
}

// [-]digits with 1 to 18 figures; false for any other text.
bool readPlainInteger(const char* p, const char* last, long long& value)
{
    const bool negative = p != last && *p == '-';
    if (negative) ++p;
    // Eighteen figures fit a long long whatever they are, so the loop needs no overflow test.
    if (p == last || last - p > 18) return false;
    long long digits = 0;
    for (; p != last; ++p) {
        if (static_cast<unsigned char>(*p - '0') >= 10) return false;
        digits = digits * 10 + (*p - '0');
    }
    value = negative ? -digits : digits;
    return true;
}

// The first "\n" from p on, or end; eight bytes at a time, since most
// values are short and a call of memchr per line costs more than the search.
const char* newlineFrom(const char* p, const char* end)
{
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
    // Eight bytes are loaded only while eight remain, so nothing past end is read; the last few
    // are searched singly.
    while (end - p >= 8) {
        std::uint64_t w;
        std::memcpy(&w, p, sizeof w);
        // A byte equal to "\n" becomes zero. Adding 0x7F to the low seven bits of a byte gives at
        // most 0xFE, so no carry reaches its neighbour and blurs the result.
        const std::uint64_t x = w ^ 0x0A0A0A0A0A0A0A0AULL;
        // The high bit of every byte that is "\n", exactly.
        const std::uint64_t found = ~(((x & kLow7) + kLow7) | x | kLow7);
        // The lowest set bit belongs to the first match because the load is little-endian. A
        // newline in byte 3 sets bit 31, and 31 / 8 is 3.
        if (found != 0) return p + __builtin_ctzll(found) / 8;
        p += 8;
    }
    while (p != end && *p != '\n') ++p;
    return p;
}

} // namespace

GroupType groupType(int code)
{
    // The bounds test also covers negative codes, which would index in front of the table.
    if (code >= 0 && code < CodeTypes::kCodes) return kCodeTypes.types[code];
    return typeOfCode(code);
}

std::uint64_t parseHexadecimal(std::string_view text, bool& ok)
{
    text = trim(text);
    std::uint64_t value = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    // The whole text must be used up: " 1F " gives 31, while "1G", an empty text and a value
    // beyond 64 bits all fail.
    ok = !text.empty() && result.ec == std::errc() && result.ptr == text.data() + text.size();
    return ok ? value : 0;
}

std::uint64_t parseHandle(std::string_view text, bool& ok)
{
    std::uint64_t value = parseHexadecimal(text, ok);
    // Zero is valid hexadecimal but stands for no object, so it is refused as a handle.
    ok = ok && value != 0 && value < kHandleLimit;
    return ok ? value : 0;
}

GroupReader::GroupReader(std::string_view text, std::string name) : text_(text), name_(std::move(name))
{
    // A byte-order mark in front of the first group is not part of it.
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") position_ = 3;
    // Reads the first group at once, so a new reader already has a current group or is at its end.
    next();
}

// Does not return; next() relies on this to go no further with a bad group.
void GroupReader::fail(std::size_t line, const std::string& what) const { throw DxfError(name_, line, what); }

bool GroupReader::readLine(std::string_view& line)
{
    if (position_ >= text_.size()) return false;
    const char* start = text_.data() + position_;
    const void* end = std::memchr(start, '\n', text_.size() - position_);
    std::size_t length = end != nullptr ? static_cast<std::size_t>(static_cast<const char*>(end) - start)
                                        : text_.size() - position_;
    // A last line without a break is accepted and leaves position_ at the end of the text.
    position_ += length + (end != nullptr ? 1 : 0);
    if (length > 0 && start[length - 1] == '\r') --length;
    line = std::string_view(start, length);
    ++lineNumber_;
    return true;
}

// Works on local pointers and changes the reader's state only once the group is accepted. A false
// return therefore leaves position_, lineNumber_ and current_ untouched for next() to start over.
bool GroupReader::nextQuickly()
{
    const char* const begin = text_.data();
    const char* const end = begin + text_.size();
    const char* p = begin + position_;
    // The code: blanks, up to six digits, blanks, the line break.
    while (p != end && isBlank(*p)) ++p;
    const char* const digits = p;
    int code = 0;
    // Six digits cannot overflow an int. A seventh stops the loop and fails the line-break test
    // below.
    for (; p != end && static_cast<unsigned char>(*p - '0') < 10 && p - digits < 6; ++p) code = code * 10 + (*p - '0');
    if (p == digits) return false;
    while (p != end && isBlank(*p)) ++p;
    if (p != end && *p == '\r') ++p;
    if (p == end || *p != '\n') return false;
    ++p;

    // The value: the rest of its line, without the "\r" of a "\r\n".
    const char* const valueStart = p;
    const char* lineEnd = newlineFrom(p, end);
    const char* valueEnd = lineEnd;
    if (valueEnd != valueStart && valueEnd[-1] == '\r') --valueEnd;

    double real = 0.0;
    long long integer = 0;
    const char* first = valueStart;
    const char* last = valueEnd;
    switch (groupType(code)) {
    case GroupType::Real:
        trimBlanks(first, last);
        if (first != last && *first == '+') ++first;
        // Forms such as "1e3" or more than 15 figures are not errors; they go to std::from_chars
        // in next().
        if (!readPlainReal(first, last, real)) return false;
        break;
    case GroupType::Integer:
        trimBlanks(first, last);
        if (first != last && *first == '+') ++first;
        // A value out of range is declined here so that next() can report it with its line.
        if (!readPlainInteger(first, last, integer) || !inRangeOf(code, integer)) return false;
        break;
    case GroupType::Handle:
    case GroupType::Text: break;
    }
    current_.code = code;
    // The value keeps its surrounding blanks, as on the slow path; only the number was read from
    // the trimmed part.
    current_.value = std::string_view(valueStart, static_cast<std::size_t>(valueEnd - valueStart));
    current_.real = real;
    current_.integer = integer;
    current_.line = lineNumber_ + 1;
    lineNumber_ += 2;
    position_ = static_cast<std::size_t>((lineEnd != end ? lineEnd + 1 : end) - begin);
    return true;
}

void GroupReader::next()
{
    if (position_ < text_.size() && nextQuickly()) return;
    std::string_view codeLine;
    if (!readLine(codeLine)) {
        atEnd_ = true;
        current_ = Group{};
        current_.line = lineNumber_;
        return;
    }
    std::size_t codeLineNumber = lineNumber_;
    std::string_view digits = trim(codeLine);
    int code = 0;
    auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), code);
    // std::from_chars stops at the first character it cannot use, so the pointer test is what
    // refuses "70x". It does accept a minus sign, hence the test for negative codes.
    if (digits.empty() || parsed.ec != std::errc() || parsed.ptr != digits.data() + digits.size() || code < 0)
        fail(codeLineNumber, "expected a group code (a whole number), found " + quoted(codeLine));

    std::string_view value;
    if (!readLine(value))
        fail(codeLineNumber, "the file ends after group code " + std::to_string(code) + " without its value (truncated)");
    current_.code = code;
    current_.value = value;
    current_.line = codeLineNumber;
    // Cleared so that a text or handle group does not carry the numbers of the group before it.
    current_.real = 0.0;
    current_.integer = 0;

    std::string_view number = trim(value);
    const char* first = number.data();
    const char* last = number.data() + number.size();
    switch (groupType(code)) {
    case GroupType::Real: {
        // std::from_chars does not accept a leading plus sign, so it is stepped over.
        if (!number.empty() && *first == '+') ++first;
        auto r = std::from_chars(first, last, current_.real);
        // "inf" and "nan" parse as doubles, so finiteness is tested separately.
        if (number.empty() || r.ec != std::errc() || r.ptr != last || !std::isfinite(current_.real))
            fail(lineNumber_, "group " + std::to_string(code) + " needs a number, found " + quoted(value));
        break;
    }
    case GroupType::Integer: {
        if (!number.empty() && *first == '+') ++first;
        auto r = std::from_chars(first, last, current_.integer);
        if (number.empty() || r.ec != std::errc() || r.ptr != last)
            fail(lineNumber_, "group " + std::to_string(code) + " needs a whole number, found " + quoted(value));
        if (!inRangeOf(code, current_.integer))
            fail(lineNumber_, "group " + std::to_string(code) + " needs a whole number of its range, found " + quoted(value));
        break;
    }
    case GroupType::Handle:
    case GroupType::Text: break;
    }
}

} // namespace dxf
