/*
 * Converts text between the drawing's UTF-8 and the single-line form of a DXF file. Encoding goes
 * code point by code point and picks the plain byte, a caret pair, a byte of the file's code page
 * or a Unicode escape. The code page comes from the TextTarget alive on the thread, so one must
 * exist before encoding starts and outlive it; with none, code page 1252 applies. Decoding brings
 * the bytes of a converted code page to UTF-8 first and then resolves the escapes, and multi-line
 * text is encoded before it is cut into chunks.
 */
#include "DxfText.h"

#include "ui/Utf8.h"

#include <cstdio>

namespace dxf {

namespace {

constexpr std::size_t kChunk = 250;

// The code point at `i` of a UTF-8 text, and where the next one starts. A
// byte that does not start a valid sequence stands for itself (Latin-1),
// so that no text is ever refused.
unsigned nextCodePoint(std::string_view s, std::size_t& i)
{
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned c = byte(i);
    // The lead bytes 0xC0, 0xC1 and from 0xF5 up start no valid sequence, so like a stray
    // continuation byte they are returned as they are. So is the lead byte of a sequence cut off
    // by the end of the text.
    std::size_t extra = c >= 0xC2 && c < 0xE0 ? 1 : c >= 0xE0 && c < 0xF0 ? 2 : c >= 0xF0 && c < 0xF5 ? 3 : 0;
    if (extra == 0 || i + extra >= s.size()) {
        ++i;
        return c;
    }
    // The shift keeps 5, 4 or 3 bits of the lead byte for 1, 2 or 3 extra bytes. For C4 85, 0xC4 &
    // 0x1F is 4, and (4 << 6) | 5 gives 0x105.
    unsigned value = c & (0x3Fu >> extra);
    for (std::size_t k = 1; k <= extra; ++k) {
        unsigned next = byte(i + k);
        if ((next & 0xC0) != 0x80) {
            ++i;
            return c;
        }
        value = (value << 6) | (next & 0x3F);
    }
    i += extra + 1;
    return value;
}

void appendEscape(std::string& out, unsigned unit)
{
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%04X", unit & 0xFFFF);
    out += "\\U+";
    out += buffer;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The 4-digit escape at `i` ("\U+XXXX"), or -1.
long escapeAt(std::string_view s, std::size_t i)
{
    // The length test guards the index reads after it. The result for no escape is -1 because 0 is
    // a valid value (\U+0000).
    if (i + 7 > s.size() || s[i] != '\\' || (s[i + 1] != 'U' && s[i + 1] != 'u') || s[i + 2] != '+') return -1;
    long value = 0;
    for (std::size_t k = i + 3; k < i + 7; ++k) {
        int h = hexValue(s[k]);
        if (h < 0) return -1;
        value = value * 16 + h;
    }
    return value;
}

// The multibyte escape at `i` ("\M+nXXXX", n from 1 to 5) as n << 16 and
// the two bytes, or -1.
long mifEscapeAt(std::string_view s, std::size_t i)
{
    if (i + 8 > s.size() || s[i] != '\\' || (s[i + 1] != 'M' && s[i + 1] != 'm') || s[i + 2] != '+') return -1;
    if (s[i + 3] < '1' || s[i + 3] > '5') return -1;
    // \M+18140 gives 0x18140: the 1 above the low 16 bits, then the bytes 0x81 and 0x40.
    long value = s[i + 3] - '0';
    for (std::size_t k = i + 4; k < i + 8; ++k) {
        int h = hexValue(s[k]);
        if (h < 0) return -1;
        value = value * 16 + h;
    }
    return value;
}

// Code page 1252 differs from Latin-1 in 0x80..0x9F.
unsigned fromCodePage1252(unsigned char c)
{
    // The five bytes without a character here (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to themselves, so
    // they survive reading and writing.
    static const unsigned high[32] = {0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D,   0x017D, 0x8F,
                                      0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};
    return c >= 0x80 && c < 0xA0 ? high[c - 0x80] : c;
}

// The byte of code page 1252 for a code point beyond ASCII, or -1.
int toCodePage1252(unsigned cp)
{
    if (cp >= 0xA0 && cp <= 0xFF) return static_cast<int>(cp);
    for (unsigned byte = 0x80; byte < 0xA0; ++byte)
        if (fromCodePage1252(static_cast<unsigned char>(byte)) == cp) return static_cast<int>(byte);
    return -1;
}

// Whether a caret before this character would be read back as the start of a pair. Control
// characters count because they are written with a caret themselves: a caret and a line feed would
// become ^^J, whose ^^ reads as the control character 0x1E.
bool caretSensitive(unsigned char c) { return c == ' ' || (c >= '@' && c <= '_') || c < 0x20; }

} // namespace

namespace {

thread_local const TextTarget* currentTarget = nullptr;

} // namespace

// A code page iconv does not know leaves converter_ null; converts() is then false and
// encodeText() falls back to 1252.
TextTarget::TextTarget(bool utf8, const std::string& iconvName) : utf8_(utf8), previous_(currentTarget)
{
    if (!utf8_ && !iconvName.empty()) {
        iconv_t cd = iconv_open(iconvName.c_str(), "UTF-8");
        if (cd != reinterpret_cast<iconv_t>(-1)) converter_ = cd;
    }
    currentTarget = this;
}

// Puts back the target that was current before, so nested targets must end in the reverse order of
// their construction.
TextTarget::~TextTarget()
{
    if (converter_ != nullptr) iconv_close(static_cast<iconv_t>(converter_));
    currentTarget = previous_;
}

const TextTarget* TextTarget::current() { return currentTarget; }

bool TextTarget::append(std::string& out, std::string_view character) const
{
    if (converter_ == nullptr) return false;
    auto cd = static_cast<iconv_t>(converter_);
    // Returns the converter to its initial state, so that a character that failed earlier cannot
    // affect this one.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char buffer[16];
    char* in = const_cast<char*>(character.data());
    std::size_t inLeft = character.size(), outLeft = sizeof buffer;
    char* at = buffer;
    if (iconv(cd, &in, &inLeft, &at, &outLeft) == static_cast<std::size_t>(-1) || inLeft != 0) return false;
    out.append(buffer, static_cast<std::size_t>(at - buffer));
    return true;
}

std::string encodeText(std::string_view s)
{
    std::string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x20) {
            out.push_back('^');
            out.push_back(static_cast<char>(c + 64));
            ++i;
        } else if (c == '^') {
            out.push_back('^');
            if (i + 1 < s.size() && caretSensitive(static_cast<unsigned char>(s[i + 1]))) out.push_back(' ');
            ++i;
        } else if (c < 0x80) {
            out.push_back(static_cast<char>(c));
            ++i;
        } else {
            const std::size_t start = i;
            unsigned cp = nextCodePoint(s, i);
            // What the file's code page holds is written as its byte, as
            // other programs write it and expect it; only the rest is
            // escaped.
            const TextTarget* target = TextTarget::current();
            bool written = true;
            if (target != nullptr && target->utf8()) ui::appendUtf8(out, cp);
            else if (target != nullptr && target->converts()) written = i - start > 1 && target->append(out, s.substr(start, i - start));
            else if (int byte = toCodePage1252(cp); byte >= 0) out.push_back(static_cast<char>(byte));
            else written = false;
            if (written) {
            } else if (cp >= 0x10000) {
                // An escape has room for four digits, so larger code points become a surrogate
                // pair: U+1F600 leaves 0xF600, written as \U+D83D\U+DE00.
                cp -= 0x10000;
                appendEscape(out, 0xD800 + (cp >> 10));
                appendEscape(out, 0xDC00 + (cp & 0x3FF));
            } else {
                appendEscape(out, cp);
            }
        }
    }
    return out;
}

std::string decodeText(std::string_view s, bool utf8File)
{
    std::string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        char c = s[i];
        if (c == '\\' && i + 1 < s.size() && s[i + 1] == '\\') {
            // An escaped backslash of multi-line text: what follows is
            // ordinary text, not an escape.
            out += "\\\\";
            i += 2;
        } else if (long unit = escapeAt(s, i); unit >= 0) {
            i += 7;
            unsigned cp = static_cast<unsigned>(unit);
            if (cp >= 0xD800 && cp < 0xDC00) {
                // A high surrogate joins a low one only when that escape follows directly;
                // otherwise the second escape is left for the next round.
                long low = escapeAt(s, i);
                if (low >= 0xDC00 && low < 0xE000) {
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (static_cast<unsigned>(low) - 0xDC00);
                    i += 7;
                }
            }
            ui::appendUtf8(out, cp);
        } else if (long mif = mifEscapeAt(s, i); mif >= 0) {
            // The code page's number, then the character's two bytes.
            std::string bytes{static_cast<char>((mif >> 8) & 0xFF), static_cast<char>(mif & 0xFF)};
            // When the conversion fails, the eight characters of the escape stay in the text as
            // they were.
            if (!convertToUtf8(CodePage::mifName(static_cast<int>(mif >> 16)), bytes, out)) out.append(s, i, 8);
            i += 8;
        } else if (c == '^' && i + 1 < s.size() && s[i + 1] == ' ') {
            out.push_back('^');
            i += 2;
        } else if (c == '^' && i + 1 < s.size() && s[i + 1] >= '@' && s[i + 1] <= '_') {
            out.push_back(static_cast<char>(s[i + 1] - 64));
            i += 2;
        } else if (static_cast<unsigned char>(c) >= 0x80 && !utf8File) {
            ui::appendUtf8(out, fromCodePage1252(static_cast<unsigned char>(c)));
            ++i;
        } else {
            out.push_back(c);
            ++i;
        }
    }
    return out;
}

std::string decodeText(std::string_view s, const CodePage& page)
{
    if (page.converts()) {
        // Texts of plain ASCII, where the code page makes no difference, skip the conversion.
        for (char c : s)
            if (static_cast<unsigned char>(c) >= 0x80) {
                // Converted first: a second byte of a double-byte character
                // may look like a backslash or a caret.
                std::string utf8;
                page.appendUtf8(utf8, s);
                return decodeText(utf8, true);
            }
    }
    return decodeText(s, page.utf8());
}

// Line breaks are replaced before encoding, because encodeText() would turn a line feed into ^J. A
// carriage return directly before a line feed is dropped, so the pair gives one \P. Empty contents
// still give one empty chunk.
std::vector<std::string> mtextChunks(std::string_view contents)
{
    std::string paragraphs;
    paragraphs.reserve(contents.size());
    for (std::size_t i = 0; i < contents.size(); ++i) {
        if (contents[i] == '\n') paragraphs += "\\P";
        else if (contents[i] == '\r') {
            if (i + 1 >= contents.size() || contents[i + 1] != '\n') paragraphs += "\\P";
        } else paragraphs.push_back(contents[i]);
    }
    std::string encoded = encodeText(paragraphs);

    // Cut between units: an escape (\U+XXXX), a backslash and the character
    // it escapes, a caret pair, or one character.
    std::vector<std::string> chunks(1);
    std::size_t i = 0;
    while (i < encoded.size()) {
        std::size_t unit = 1;
        if (escapeAt(encoded, i) >= 0) unit = 7;
        else if ((encoded[i] == '\\' || encoded[i] == '^') && i + 1 < encoded.size()) unit = 2;
        // The size is counted in encoded bytes. With 245 in the chunk, a 7-byte escape would make
        // 252, so it opens a new chunk and the old one stays short.
        if (chunks.back().size() + unit > kChunk) chunks.emplace_back();
        chunks.back().append(encoded, i, unit);
        i += unit;
    }
    return chunks;
}

} // namespace dxf
