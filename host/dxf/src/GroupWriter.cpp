#include "GroupWriter.h"

#include "dxf/ShortestReal.h"
#include "ui/FileReplacement.h"

#include <charconv>
#include <cmath>

namespace dxf {

void GroupWriter::writeCode(int code)
{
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
    writeCode(code);
    char digits[kShortestRealRoom];
    buffer_.append(digits, static_cast<std::size_t>(writeShortestReal(digits, value) - digits));
    buffer_.push_back('\n');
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
    char digits[24];
    auto result = std::to_chars(digits, digits + sizeof digits, value, 16);
    for (char* c = digits; c != result.ptr; ++c)
        if (*c >= 'a' && *c <= 'f') *c = static_cast<char>(*c - 'a' + 'A');
    buffer_.append(digits, static_cast<std::size_t>(result.ptr - digits));
    buffer_.push_back('\n');
    flushIfFull();
}

bool GroupWriter::flush()
{
    if (file_ == nullptr || buffer_.empty()) return !failed_;
    if (!file_->write(buffer_.data(), buffer_.size())) failed_ = true;
    buffer_.clear();
    return !failed_;
}

} // namespace dxf
