/*
 * Measures and draws UTF-8 text with cairo, changing the font family within a string where
 * characters need it. Plain ASCII goes to cairo whole; other text is decoded character by
 * character, grouped into runs, and each run is measured or shown in turn. Measuring and drawing
 * split the text the same way, so the advance agrees with where the drawing ends. The family found
 * for a character is remembered for the whole process, behind a mutex.
 */
#include "FallbackText.h"

#include <fontconfig/fontconfig.h>

#include <mutex>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace render {

namespace {

constexpr const char* kFamily = "DejaVu Sans";

// The family of the font fontconfig matches to DejaVu Sans asked to hold
// the character: the charset weighs more than the family in its match, so
// the font is DejaVu Sans itself where DejaVu Sans has the character.
std::string matchedFamily(char32_t character)
{
    std::string family = kFamily;
    FcPattern* pattern = FcPatternCreate();
    FcCharSet* wanted = FcCharSetCreate();
    FcCharSetAddChar(wanted, character);
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(kFamily));
    FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* font = FcFontMatch(nullptr, pattern, &result)) {
        FcCharSet* held = nullptr;
        FcChar8* name = nullptr;
        // Fontconfig returns the nearest font even when that font lacks the character, so its
        // charset is checked before its name is taken; otherwise the default family stands. The
        // name belongs to the font pattern and must be copied before that is destroyed.
        if (FcPatternGetCharSet(font, FC_CHARSET, 0, &held) == FcResultMatch && FcCharSetHasChar(held, character) &&
            FcPatternGetString(font, FC_FAMILY, 0, &name) == FcResultMatch)
            family = reinterpret_cast<const char*>(name);
        FcPatternDestroy(font);
    }
    FcCharSetDestroy(wanted);
    FcPatternDestroy(pattern);
    return family;
}

// One character of UTF-8 at `at`, which moves past it; a byte that starts
// no character is a character of its own.
char32_t nextCharacter(std::string_view text, std::size_t& at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    if (length == 1 || at + length > text.size()) {
        ++at;
        return lead < 0x80 ? lead : 0xFFFD;
    }
    // The mask keeps the payload bits of the lead byte, and each later byte adds six: E3 81 82
    // gives 3, then 0xC1, then 0x3042.
    char32_t value = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) {
            // Only the lead byte is passed over, so the byte that broke the sequence is read again
            // and may start a character of its own.
            ++at;
            return 0xFFFD;
        }
        value = (value << 6) | (next & 0x3F);
    }
    at += length;
    return value;
}

struct Run {
    std::string family;
    std::size_t begin = 0, end = 0;
};

// The text in runs of one family each; one run of DejaVu Sans for most.
std::vector<Run> runs(std::string_view text)
{
    std::vector<Run> out;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t begin = at;
        const char32_t character = nextCharacter(text, at);
        std::string family = character < 0x80 ? std::string(kFamily) : familyFor(character);
        // Offsets count bytes, not characters: an ASCII letter followed by a three-byte character
        // of another family gives the runs 0 to 1 and 1 to 4.
        if (out.empty() || out.back().family != family) out.push_back({std::move(family), begin, at});
        out.back().end = at;
    }
    return out;
}

bool plain(std::string_view text)
{
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

} // namespace

std::string familyFor(char32_t character)
{
    static std::mutex guard;
    static std::unordered_map<char32_t, std::string> known;
    std::lock_guard<std::mutex> lock(guard);
    auto found = known.find(character);
    // The lock is held during the search as well, so a character is matched once, even when two
    // threads ask for it together.
    if (found == known.end()) found = known.emplace(character, matchedFamily(character)).first;
    return found->second;
}

double textAdvance(cairo_t* cr, const std::string& utf8, const TextFace& face)
{
    cairo_text_extents_t extents;
    if (plain(utf8)) {
        cairo_select_font_face(cr, kFamily, face.slant, face.weight);
        cairo_text_extents(cr, utf8.c_str(), &extents);
        return extents.x_advance;
    }
    double advance = 0.0;
    for (const Run& run : runs(utf8)) {
        cairo_select_font_face(cr, run.family.c_str(), face.slant, face.weight);
        cairo_text_extents(cr, utf8.substr(run.begin, run.end - run.begin).c_str(), &extents);
        advance += extents.x_advance;
    }
    cairo_select_font_face(cr, kFamily, face.slant, face.weight);
    return advance;
}

void showText(cairo_t* cr, const std::string& utf8, const TextFace& face)
{
    if (plain(utf8)) {
        cairo_select_font_face(cr, kFamily, face.slant, face.weight);
        cairo_show_text(cr, utf8.c_str());
        return;
    }
    for (const Run& run : runs(utf8)) {
        cairo_select_font_face(cr, run.family.c_str(), face.slant, face.weight);
        // Showing a run leaves the current point at its end, where the next one starts.
        cairo_show_text(cr, utf8.substr(run.begin, run.end - run.begin).c_str());
    }
    cairo_select_font_face(cr, kFamily, face.slant, face.weight);
}

} // namespace render
