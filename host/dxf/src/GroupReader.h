#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace dxf {

// One group of a DXF file: its code, its value as text and, for codes of
// numbers, as a number (checked when the group is read).
struct Group {
    int code = -1;
    std::string_view value;
    double real = 0.0;
    long long integer = 0;
    std::size_t line = 0; // of the code
};

enum class GroupType { Text, Real, Integer, Handle };
// The largest group code of drawing files (extended data's 32-bit integer).
constexpr int kLastGroupCode = 1071;
GroupType groupType(int code);

// Reads the groups of a DXF text one after another. A code line that is
// not a number, a number that does not read, or a text that ends inside a
// group throws DxfError with the line.
class GroupReader {
public:
    GroupReader(std::string_view text, std::string name);

    // The group under the cursor; next() moves on. At the end of the text,
    // atEnd() is true.
    const Group& current() const { return current_; }
    bool atEnd() const { return atEnd_; }
    void next();
    bool is(int code, std::string_view value) const { return !atEnd_ && current_.code == code && current_.value == value; }

    [[noreturn]] void fail(std::size_t line, const std::string& what) const;
    const std::string& name() const { return name_; }

private:
    bool readLine(std::string_view& line);
    // The usual group (a code of digits, a value that is text or a plain
    // number) read without the checks that name a fault; false, with
    // nothing moved, for anything else, which next() then reads the long way.
    bool nextQuickly();

    std::string_view text_;
    std::string name_;
    std::size_t position_ = 0;
    std::size_t lineNumber_ = 0;
    Group current_;
    bool atEnd_ = false;
};

// Handles of a file are hexadecimal numbers from 1 to FFFFFFFFFFFF: the
// range the drawing gives out (ZcDbDatabase::kHandleLimit), so that a
// handle read never leaves the drawing without handles to give.
constexpr std::uint64_t kHandleLimit = std::uint64_t(1) << 48;
constexpr const char* kHandleRange = "a hexadecimal handle from 1 to FFFFFFFFFFFF";
std::uint64_t parseHandle(std::string_view text, bool& ok);
// Any 64-bit hexadecimal number (the file's handle seed, which the reader
// weighs itself).
std::uint64_t parseHexadecimal(std::string_view text, bool& ok);

} // namespace dxf
