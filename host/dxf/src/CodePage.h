#pragma once

// The code page of a drawing file's texts: UTF-8 from release 2007 on;
// before it the one the header names ($DWGCODEPAGE: "ANSI_1252",
// "ANSI_932", "DOS850", ...), 1252 when it names none or one the C
// library cannot convert. Conversion to UTF-8 goes through the C
// library's iconv; code page 1252 has a fast way of its own.

#include <iconv.h>

#include <memory>
#include <string>
#include <string_view>

namespace dxf {

class CodePage {
public:
    CodePage() = default;
    // `version` is $ACADVER, `name` $DWGCODEPAGE (either may be empty).
    CodePage(std::string_view version, std::string_view name);
    CodePage(CodePage&&) noexcept = default;
    CodePage& operator=(CodePage&&) noexcept = default;

    bool utf8() const { return utf8_; }
    // Whether texts go through iconv: neither UTF-8 nor code page 1252.
    bool converts() const { return converter_ != nullptr; }
    // Appends the UTF-8 of `bytes` in this code page; a byte that does not
    // start a character of it stands for itself as in Latin-1, so that no
    // text is refused. Code page 1252 is the text reader's to convert.
    void appendUtf8(std::string& out, std::string_view bytes) const;

    // The iconv name of a $DWGCODEPAGE value ("ANSI_932" is "CP932"), or
    // "" for code page 1252 and names not known.
    static std::string iconvName(std::string_view dwgCodePage);
    // The iconv name of the code page of a multibyte escape \M+n (1 to 5).
    static const char* mifName(int n);

private:
    struct Closer {
        void operator()(void* cd) const;
    };
    bool utf8_ = false;
    std::unique_ptr<void, Closer> converter_;
};

// Converts `bytes` of the code page `from` (an iconv name) to UTF-8 at the
// end of `out`; false, with `out` as it was, when it cannot.
bool convertToUtf8(const char* from, std::string_view bytes, std::string& out);

} // namespace dxf
