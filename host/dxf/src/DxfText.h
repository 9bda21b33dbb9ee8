#pragma once

// Texts in DXF files. Values are single lines in the file's code page
// (1252) in a release-2000 file: a character the code page holds is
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
