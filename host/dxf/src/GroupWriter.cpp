/*
 * Builds the two-line groups of a DXF text in one buffer. Each member that takes a number or
 * handle with its code writes the code line first, then the value line, and then lets a full
 * buffer go to the file. A block the file refuses marks the writer as failed for good, so callers
 * can write on and check once at the end.
 */
#include "GroupWriter.h"

#include "dxf/ShortestReal.h"
#include "ui/FileReplacement.h"

#include <charconv>
#include <cmath>

namespace dxf {

void GroupWriter::writeCode(int code)
{
    // The watcher is unset during its own call, so groups it writes through this writer do not
    // call it again. They land before this group, whose code line is not yet in the buffer.
    if (watcher_ != nullptr) {
        Watcher* watcher = watcher_;
        watcher_ = nullptr;
        watcher->before(code);
        watcher_ = watcher;
    }
    // Codes stand right-aligned in three columns, as CAD programs write
    // them; readers accept them either way.
    if (code >= 0 && code < 1000) {
        char line[4] = {' ', ' ', static_cast<char>('0' + code % 10), '\n'};
        if (code >= 10) line[1] = static_cast<char>('0' + code / 10 % 10);
        if (code >= 100) line[0] = static_cast<char>('0' + code / 100);
        buffer_.append(line, sizeof line);
        return;
    }
    // Code 1071 fills its columns without padding; -1 gets one space before it.
    char digits[16];
    auto result = std::to_chars(digits, digits + sizeof digits, code);
    auto length = static_cast<std::size_t>(result.ptr - digits);
    if (length < 3) buffer_.append(3 - length, ' ');
    buffer_.append(digits, length);
    buffer_.push_back('\n');
}

void GroupWriter::real(int code, double value)
{
    // Writing 0 in its place would move the geometry without a word.
    if (!std::isfinite(value)) throw NonFiniteNumber{code};
    // Comes after the check, so a refused number leaves no code line without its value.
    writeCode(code);
    realValue(code, value);
}

void GroupWriter::realValue(int code, double value)
{
    if (!std::isfinite(value)) throw NonFiniteNumber{code};
    char digits[kShortestRealRoom + 1];
    char* end = writeShortestReal(digits, value);
    *end++ = '\n';
    buffer_.append(digits, static_cast<std::size_t>(end - digits));
    flushIfFull();
}

void GroupWriter::integer(int code, long long value)
{
    writeCode(code);
    char digits[24];
    auto result = std::to_chars(digits, digits + sizeof digits, value);
    buffer_.append(digits, static_cast<std::size_t>(result.ptr - digits));
    buffer_.push_back('\n');
    flushIfFull();
}

void GroupWriter::handle(int code, std::uint64_t value)
{
    writeCode(code);
    handleValue(value);
}

void GroupWriter::handleValue(std::uint64_t value)
{
    // Upper-case hexadecimal digits, the most significant first.
    static constexpr char kDigits[] = "0123456789ABCDEF";
    char digits[24];
    char* end = digits + sizeof digits;
    char* p = end;
    *--p = '\n';
    // Runs at least once, so 0 gives "0"; 31 gives F, then 1 before it: "1F".
    do {
        *--p = kDigits[value & 0xF];
        value >>= 4;
    } while (value != 0);
    buffer_.append(p, static_cast<std::size_t>(end - p));
    flushIfFull();
}

bool GroupWriter::flush()
{
    // Without a file the text stays in the buffer, where memory() finds it.
    if (file_ == nullptr || buffer_.empty()) return !failed_;
    if (!file_->write(buffer_.data(), buffer_.size())) failed_ = true;
    buffer_.clear();
    return !failed_;
}

} // namespace dxf
