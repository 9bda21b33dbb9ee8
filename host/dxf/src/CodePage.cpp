/*
 * Turns the bytes of a drawing's texts into UTF-8. The constructor picks one of three ways for the
 * whole file: bytes copied unchanged, an iconv descriptor kept open, or, with neither, each byte
 * taken as the Latin-1 character of its number. appendUtf8 follows that choice for each text,
 * while codePageCharacter and convertToUtf8 need no object and open a descriptor for a single
 * call.
 */
#include "CodePage.h"

#include "dxf/DxfFile.h"

#include "ui/CaselessText.h"
#include "ui/Utf8.h"

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace dxf {

namespace {

// Failure is iconv_t(-1), not null; callers compare with that value before they use or close the
// descriptor.
iconv_t openToUtf8(const char* from) { return iconv_open("UTF-8", from); }

// Runs `cd` over `bytes`; a byte the code page cannot start a character
// with is taken as Latin-1 and the conversion goes on after it.
void runConverter(iconv_t cd, std::string_view bytes, std::string& out)
{
    // The descriptor serves one text after another, so a shift state the last one left is cleared
    // first.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    std::vector<char> buffer(bytes.size() * 4 + 16);
    while (inLeft > 0) {
        char* to = buffer.data();
        std::size_t toLeft = buffer.size();
        std::size_t done = iconv(cd, &in, &inLeft, &to, &toLeft);
        out.append(buffer.data(), static_cast<std::size_t>(to - buffer.data()));
        if (done != static_cast<std::size_t>(-1)) break;
        // `in` and `inLeft` already stand behind the converted part, so the next turn goes on from
        // there with an empty buffer.
        if (errno == E2BIG) continue;
        // EILSEQ or EINVAL (a sequence cut at the end): one byte as itself.
        ui::appendUtf8(out, static_cast<unsigned char>(*in));
        ++in;
        --inLeft;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
}

} // namespace

void CodePage::Closer::operator()(void* cd) const
{
    if (cd != nullptr) iconv_close(static_cast<iconv_t>(cd));
}

// Version codes compare as text because they have one length: "AC1018" sorts before "AC1021". An
// empty version sorts first and so goes by `name`.
CodePage::CodePage(std::string_view version, std::string_view name)
{
    // Release 2007 and later write UTF-8; earlier ones a code page.
    utf8_ = version >= "AC1021";
    if (utf8_) return;
    std::string from = iconvName(name);
    if (from.empty()) return;
    iconv_t cd = openToUtf8(from.c_str());
    if (cd != reinterpret_cast<iconv_t>(-1)) converter_.reset(cd);
}

void CodePage::appendUtf8(std::string& out, std::string_view bytes) const
{
    if (utf8_) {
        out.append(bytes);
        return;
    }
    if (converter_ == nullptr) {
        for (char c : bytes) ui::appendUtf8(out, static_cast<unsigned char>(c));
        return;
    }
    runConverter(static_cast<iconv_t>(converter_.get()), bytes, out);
}

std::string CodePage::iconvName(std::string_view dwgCodePage)
{
    std::string name = ui::upperCase(std::string(dwgCodePage));
    auto number = [&](std::size_t from) {
        std::string digits = name.substr(from);
        if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return std::string();
        return digits;
    };
    std::string digits;
    if (name.starts_with("ANSI_")) digits = number(5);
    else if (name.starts_with("DOS")) digits = number(3);
    // The empty name for 1252 leaves converter_ unset; "ANSI_932" gives "CP932" and "DOS850" gives
    // "CP850".
    if (!digits.empty()) return digits == "1252" ? std::string() : "CP" + digits;
    if (name.starts_with("ISO8859-")) {
        std::string part = number(8);
        return part.empty() || part == "1" ? std::string() : "ISO-8859-" + part;
    }
    if (name == "BIG5") return "BIG5";
    if (name == "GB2312") return "GB2312";
    if (name == "KSC5601") return "CP949";
    if (name == "JOHAB") return "JOHAB";
    if (name == "MACINTOSH") return "MACINTOSH";
    return {};
}

const char* CodePage::mifName(int n)
{
    switch (n) {
    case 1: return "CP932";
    case 2: return "BIG5";
    case 3: return "CP949";
    case 4: return "JOHAB";
    case 5: return "GB2312";
    default: return nullptr;
    }
}

std::string codePageCharacter(const std::string& dwgCodePage, unsigned char byte)
{
    std::string out;
    if (byte < 32 || byte == 127) return out;
    if (byte < 128) return std::string(1, static_cast<char>(byte));
    std::string from = CodePage::iconvName(dwgCodePage);
    char bytes[1] = {static_cast<char>(byte)};
    // A lone lead byte of a multibyte page, such as 0x81 in CP932, cannot be converted, and the
    // result stays empty.
    convertToUtf8(from.empty() ? "CP1252" : from.c_str(), std::string_view(bytes, 1), out);
    return out;
}

bool convertToUtf8(const char* from, std::string_view bytes, std::string& out)
{
    iconv_t cd = openToUtf8(from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    char buffer[64];
    char* to = buffer;
    std::size_t toLeft = sizeof buffer;
    // Sixteen bytes at up to four bytes of UTF-8 each just fill the 64 of the buffer; longer input
    // is refused before it is converted.
    bool ok = bytes.size() <= 16 && iconv(cd, &in, &inLeft, &to, &toLeft) != static_cast<std::size_t>(-1) && inLeft == 0;
    iconv_close(cd);
    if (ok) out.append(buffer, static_cast<std::size_t>(to - buffer));
    return ok;
}

} // namespace dxf
