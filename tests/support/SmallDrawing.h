#pragma once

// Tiny hand-written drawing files for the reader's tests: groups written
// as a file holds them, an entities section with optional blocks, tables
// and header before it.

#include <algorithm>
#include <string>

namespace small {

// One group: its code right-aligned in three columns, then its value.
inline std::string group(int code, const std::string& value)
{
    std::string c = std::to_string(code);
    return std::string(3 - std::min<std::size_t>(3, c.size()), ' ') + c + "\n" + value + "\n";
}

inline std::string section(const std::string& name, const std::string& body)
{
    return body.empty() ? std::string() : group(0, "SECTION") + group(2, name) + body + group(0, "ENDSEC");
}

// A block definition of that name holding `entities`, based at the origin.
inline std::string block(const std::string& name, const std::string& entities)
{
    return group(0, "BLOCK") + group(8, "0") + group(2, name) + group(70, name.starts_with("*") ? "1" : "0") +
           group(10, "0") + group(20, "0") + group(30, "0") + group(3, name) + entities + group(0, "ENDBLK") +
           group(8, "0");
}

// A table of that name holding `records`.
inline std::string table(const std::string& name, const std::string& records)
{
    return group(0, "TABLE") + group(2, name) + group(70, "1") + records + group(0, "ENDTAB");
}

// A solid hatch of one boundary (groups 92 .. 97 as given), as a writer
// saves it; of that colour (group 62) where one is given.
inline std::string solidHatch(const std::string& boundary, const std::string& color = "")
{
    return group(0, "HATCH") + group(8, "0") + (color.empty() ? std::string() : group(62, color)) +
           group(100, "AcDbHatch") + group(10, "0") + group(20, "0") + group(30, "0") + group(210, "0") +
           group(220, "0") + group(230, "1") + group(2, "SOLID") + group(70, "1") + group(71, "0") + group(91, "1") +
           boundary + group(75, "0") + group(76, "1") + group(98, "0");
}

// The columns of a multi-line text as releases 2007 to 2013 note them in
// ACAD's extended data: `type` 1 static, 2 dynamic; `linked`, the groups
// that name the texts of the further columns, if any.
inline std::string textColumns(const char* type, const char* count, const char* width, const char* gutter,
                               const char* height, const std::string& linked = "")
{
    return group(1001, "ACAD") + linked + group(1000, "ACAD_MTEXT_COLUMN_INFO_BEGIN") + group(1070, "75") +
           group(1070, type) + group(1070, "79") + group(1070, "0") + group(1070, "76") + group(1070, count) +
           group(1070, "78") + group(1070, "0") + group(1070, "48") + group(1040, width) + group(1070, "49") +
           group(1040, gutter) + group(1000, "ACAD_MTEXT_COLUMN_INFO_END") +
           group(1000, "ACAD_MTEXT_DEFINED_HEIGHT_BEGIN") + group(1070, "46") + group(1040, height) +
           group(1000, "ACAD_MTEXT_DEFINED_HEIGHT_END");
}

inline std::string drawing(const std::string& entities, const std::string& blocks = "", const std::string& tables = "",
                           const std::string& header = "")
{
    return section("HEADER", header) + section("TABLES", tables) + section("BLOCKS", blocks) +
           group(0, "SECTION") + group(2, "ENTITIES") + entities + group(0, "ENDSEC") + group(0, "EOF");
}

} // namespace small
