/*
 * Turns typed text into numbers, points and handles. Each reader takes the whole text or returns
 * nothing, so a prompt can try one form after another without cleaning up after a failure. Points
 * are split at "<" or "," and every piece goes through readNumber, which settles blanks, signs and
 * range for all of them.
 */
#include "InputText.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace zrx::editor {

std::string_view trim(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

std::optional<double> readNumber(std::string_view text)
{
    text = trim(text);
    // std::from_chars does not accept a leading plus sign.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    double value = 0.0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Text left over, as in "12mm", is refused, and so is a value out of range. The isfinite test
    // is needed because from_chars also reads "inf" and "nan".
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

namespace {

// Empty pieces are kept, so "1,,2" gives three and readNumber then refuses the middle one. The
// pieces are views and last only as long as the text.
std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// "@10<90" from (1,2,5) gives (1,12,5), up to rounding: the angle turns in the XY plane and z is
// kept.
std::optional<ZcGePoint3d> polar(std::string_view text, const ZcGePoint3d& from)
{
    std::vector<std::string_view> parts = split(text, '<');
    if (parts.size() != 2) return std::nullopt;
    auto distance = readNumber(parts[0]);
    auto degrees = readNumber(parts[1]);
    if (!distance || !degrees) return std::nullopt;
    double angle = *degrees * std::numbers::pi / 180.0;
    return ZcGePoint3d(from.x + *distance * std::cos(angle), from.y + *distance * std::sin(angle), from.z);
}

} // namespace

std::optional<ZcGePoint3d> readPoint(std::string_view text, const ZcGePoint3d& base)
{
    text = trim(text);
    bool relative = text.starts_with('@');
    if (relative) text.remove_prefix(1);
    // A "<" settles the form: "1,2<30" is refused, since "1,2" is not a number.
    if (text.find('<') != std::string_view::npos) return polar(text, relative ? base : ZcGePoint3d::kOrigin);
    std::vector<std::string_view> parts = split(text, ',');
    if (parts.size() < 2 || parts.size() > 3) return std::nullopt;
    double value[3] = {0.0, 0.0, 0.0};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        auto number = readNumber(parts[i]);
        if (!number) return std::nullopt;
        value[i] = *number;
    }
    // With two offsets value[2] is still 0, so the point keeps the base's z. The sums may overflow
    // even though each offset is finite.
    if (relative) return ZcGePoint3d(base.x + value[0], base.y + value[1], base.z + value[2]);
    // "x,y" stays in the plane of the base point, as the host's elevation does.
    if (parts.size() == 2) value[2] = 0.0;
    return ZcGePoint3d(value[0], value[1], value[2]);
}

std::optional<unsigned long long> readHandle(std::string_view text)
{
    text = trim(text);
    constexpr std::string_view kWord = "handle";
    // The word alone is not a handle, and the extra character makes front() valid below.
    if (text.size() <= kWord.size()) return std::nullopt;
    for (std::size_t i = 0; i < kWord.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != kWord[i]) return std::nullopt;
    text.remove_prefix(kWord.size());
    if (text.front() != ' ' && text.front() != '\t') return std::nullopt;
    text = trim(text);
    if (text.empty()) return std::nullopt;
    unsigned long long value = 0;
    // Read as hexadecimal without a prefix: "1F" is 31. Zero is refused because it is the null
    // handle.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (error != std::errc() || end != text.data() + text.size() || value == 0) return std::nullopt;
    return value;
}

} // namespace zrx::editor
