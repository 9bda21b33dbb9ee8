#pragma once

// Texts in DXF files. Values are single lines in the file's code page
// (UTF-8 from release 2007 on; before that $DWGCODEPAGE's, 1252 by
// default; see TextTarget): a character the code page holds is
// written as its byte, any other as a Unicode escape (\U+0105),
// a control character in caret notation (^J for a line feed, ^I for a tab,
// "^ " for a caret that would otherwise read as one). The drawing keeps
// its texts in UTF-8.

#include "CodePage.h"

#include <string>
#include <string_view>
#include <vector>

namespace dxf {

std::string encodeText(std::string_view utf8);

// While one lives, encodeText writes for a file of that code page: UTF-8
// (release 2007 on) or the code page of $DWGCODEPAGE (its iconv name,
// CodePage::iconvName; empty for 1252), with a Unicode escape for what the
// code page cannot hold. One at a time, for the file being written.
class TextTarget {
public:
    TextTarget(bool utf8, const std::string& iconvName);
    ~TextTarget();
    TextTarget(const TextTarget&) = delete;
    TextTarget& operator=(const TextTarget&) = delete;

    // Appends the character (its UTF-8 bytes) in the target's code page;
    // false when the code page has no byte for it.
    bool append(std::string& out, std::string_view character) const;
    bool utf8() const { return utf8_; }
    bool converts() const { return converter_ != nullptr; }
    static const TextTarget* current();

private:
    bool utf8_;
    void* converter_ = nullptr;
    const TextTarget* previous_;
};
// `utf8File`: the file's own bytes beyond ASCII are UTF-8 (release 2007
// and later); otherwise they are code page 1252. Multibyte escapes of
// older releases (\M+1XXXX, a character of a double-byte code page) are
// read too.
std::string decodeText(std::string_view value, bool utf8File);
// The same in the file's code page.
std::string decodeText(std::string_view value, const CodePage& page);

// Multi-line text contents as the chunks of groups 3 (all but the last)
// and 1 (the last): line breaks become the paragraph code \P, and no chunk
// is longer than 250 characters or ends inside an escape.
std::vector<std::string> mtextChunks(std::string_view contents);

} // namespace dxf
