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
    auto within = [&](long long lo, long long hi) { return value >= lo && value <= hi; };
    if ((code >= 60 && code <= 79) || (code >= 170 && code <= 179) || (code >= 270 && code <= 289) ||
        (code >= 370 && code <= 389) || (code >= 400 && code <= 409) || (code >= 1060 && code <= 1070))
        return within(-32768, 32767);
    if ((code >= 90 && code <= 99) || (code >= 420 && code <= 429) || (code >= 440 && code <= 459) || code == 1071)
        return within(-2147483648LL, 2147483647LL);
    return true;
}

} // namespace

GroupType groupType(int code)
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

std::uint64_t parseHexadecimal(std::string_view text, bool& ok)
{
    text = trim(text);
    std::uint64_t value = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    ok = !text.empty() && result.ec == std::errc() && result.ptr == text.data() + text.size();
    return ok ? value : 0;
}

std::uint64_t parseHandle(std::string_view text, bool& ok)
{
    std::uint64_t value = parseHexadecimal(text, ok);
    ok = ok && value != 0 && value < kHandleLimit;
    return ok ? value : 0;
}

GroupReader::GroupReader(std::string_view text, std::string name) : text_(text), name_(std::move(name))
{
    // A byte-order mark in front of the first group is not part of it.
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") position_ = 3;
    next();
}

void GroupReader::fail(std::size_t line, const std::string& what) const { throw DxfError(name_, line, what); }

bool GroupReader::readLine(std::string_view& line)
{
    if (position_ >= text_.size()) return false;
    const char* start = text_.data() + position_;
    const void* end = std::memchr(start, '\n', text_.size() - position_);
    std::size_t length = end != nullptr ? static_cast<std::size_t>(static_cast<const char*>(end) - start)
                                        : text_.size() - position_;
    position_ += length + (end != nullptr ? 1 : 0);
    if (length > 0 && start[length - 1] == '\r') --length;
    line = std::string_view(start, length);
    ++lineNumber_;
    return true;
}

void GroupReader::next()
{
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
    if (digits.empty() || parsed.ec != std::errc() || parsed.ptr != digits.data() + digits.size() || code < 0)
        fail(codeLineNumber, "expected a group code (a whole number), found " + quoted(codeLine));

    std::string_view value;
    if (!readLine(value))
        fail(codeLineNumber, "the file ends after group code " + std::to_string(code) + " without its value (truncated)");
    current_.code = code;
    current_.value = value;
    current_.line = codeLineNumber;
    current_.real = 0.0;
    current_.integer = 0;

    std::string_view number = trim(value);
    const char* first = number.data();
    const char* last = number.data() + number.size();
    switch (groupType(code)) {
    case GroupType::Real: {
        if (!number.empty() && *first == '+') ++first;
        auto r = std::from_chars(first, last, current_.real);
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
