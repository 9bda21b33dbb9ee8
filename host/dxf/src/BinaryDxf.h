#pragma once

// Binary DXF files: the same groups as ASCII DXF, each a group code (one
// byte in release 12 files, 255 before a two-byte code; two bytes after)
// and a value in binary (little-endian numbers of the size the code's
// type has, zero-terminated texts, binary chunks with a length byte).

#include <string>
#include <string_view>

namespace dxf {

constexpr std::string_view kBinarySentinel{"AutoCAD Binary DXF\r\n\x1a\0", 22};

// The groups of a binary DXF file as ASCII DXF text. Throws DxfError
// (naming `name` and the byte offset) for a file that ends inside a group.
std::string binaryDxfToText(std::string_view data, const std::string& name);

} // namespace dxf
