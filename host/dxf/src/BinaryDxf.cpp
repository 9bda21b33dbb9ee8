/*
 * Rewrites a binary DXF file as ASCII DXF, so that one text reader serves both forms. A single
 * pass runs over the bytes after the sentinel: each group's code is read, the code decides the
 * type of its value, and both go out as one line each. The offset moves through take() and
 * number(), which check the bytes left before they read, so a cut file ends in an error naming the
 * byte where its group starts. Two lines to a group is a rule readDxfText counts on when it turns
 * a line number back into a group number.
 */
#include "BinaryDxf.h"

#include "dxf/DxfError.h"

#include <charconv>
#include <cstdint>
#include <cstring>

namespace dxf {

namespace {

enum class Binary { Text, Double, Int16, Int32, Int64, Byte, Chunk };

// The file does not mark the type of a value, so a wrong range here would shift all groups after
// it. Code 1071 lies just past the 16-bit range 1060 to 1070 and takes four bytes. What no range
// names, such as code 5, is read as zero-terminated text.
Binary typeOf(int code)
{
    if ((code >= 310 && code <= 319) || code == 1004) return Binary::Chunk;
    if (code >= 290 && code <= 299) return Binary::Byte;
    if ((code >= 60 && code <= 79) || (code >= 170 && code <= 179) || (code >= 270 && code <= 289) ||
        (code >= 370 && code <= 389) || (code >= 400 && code <= 409) || (code >= 1060 && code <= 1070))
        return Binary::Int16;
    if ((code >= 90 && code <= 99) || (code >= 420 && code <= 429) || (code >= 440 && code <= 459) || code == 1071)
        return Binary::Int32;
    if (code >= 160 && code <= 169) return Binary::Int64;
    if ((code >= 10 && code <= 59) || (code >= 110 && code <= 149) || (code >= 210 && code <= 239) ||
        (code >= 460 && code <= 469) || (code >= 1010 && code <= 1059))
        return Binary::Double;
    return Binary::Text;
}

class Converter {
public:
    Converter(std::string_view data, const std::string& name) : data_(data), name_(name) {}

    std::string text()
    {
        // Release 12 files give group codes one byte: their first group
        // (0 "SECTION") starts with a zero byte followed by the text.
        std::size_t at = kBinarySentinel.size();
        // A file with two-byte codes has a second zero byte before the S, so it does not match.
        bool shortCodes = data_.substr(at, 8) == std::string_view("\0SECTION", 8);
        std::string out;
        out.reserve(data_.size() * 2);
        while (at < data_.size()) {
            std::size_t start = at;
            int code = 0;
            if (shortCodes) {
                code = static_cast<unsigned char>(take(at, 1, start)[0]);
                // The bytes FF E8 03 give 255 first and then 0x03E8, which is code 1000.
                if (code == 255) code = number<std::int16_t>(at, start);
            } else {
                code = number<std::int16_t>(at, start);
            }
            appendNumber(out, code);
            out.push_back('\n');
            switch (typeOf(code)) {
            case Binary::Double: appendNumber(out, number<double>(at, start)); break;
            case Binary::Int16: appendNumber(out, number<std::int16_t>(at, start)); break;
            case Binary::Int32: appendNumber(out, number<std::int32_t>(at, start)); break;
            case Binary::Int64: appendNumber(out, number<std::int64_t>(at, start)); break;
            case Binary::Byte: appendNumber(out, static_cast<unsigned char>(take(at, 1, start)[0])); break;
            case Binary::Chunk: {
                // One length byte limits a chunk to 255 bytes; the bytes 0A FF come out as 0AFF.
                std::size_t length = static_cast<unsigned char>(take(at, 1, start)[0]);
                static const char digits[] = "0123456789ABCDEF";
                for (char c : take(at, length, start)) {
                    out.push_back(digits[(static_cast<unsigned char>(c) >> 4) & 15]);
                    out.push_back(digits[static_cast<unsigned char>(c) & 15]);
                }
                break;
            }
            case Binary::Text: {
                std::size_t end = data_.find('\0', at);
                if (end == std::string_view::npos) truncated(start);
                // A line break inside a text would end its line.
                for (char c : data_.substr(at, end - at)) {
                    if (c == '\n') out += "^J";
                    else if (c == '\r') out += "^M";
                    else out.push_back(c);
                }
                // Steps over the terminating zero, which is not part of the text.
                at = end + 1;
                break;
            }
            }
            out.push_back('\n');
        }
        if (out.empty()) throw DxfError(name_, 1, "the binary DXF file holds no groups");
        return out;
    }

private:
    std::string_view take(std::size_t& at, std::size_t length, std::size_t groupStart)
    {
        if (data_.size() - at < length) truncated(groupStart);
        std::string_view bytes = data_.substr(at, length);
        at += length;
        return bytes;
    }
    template <class T>
    T number(std::size_t& at, std::size_t groupStart)
    {
        std::string_view bytes = take(at, sizeof(T), groupStart);
        // Binary DXF numbers are little-endian, as this machine's.
        T value;
        // The value may start at any byte offset, where a cast pointer could be misaligned.
        std::memcpy(&value, bytes.data(), sizeof(T));
        return value;
    }
    template <class T>
    static void appendNumber(std::string& out, T value)
    {
        // 32 characters hold the longest shortest-form double (24) and any 64-bit integer (20), so
        // the error code is not tested.
        char buffer[32];
        auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        out.append(buffer, result.ptr);
    }
    [[noreturn]] void truncated(std::size_t groupStart) const
    {
        throw DxfError(name_, 0, "the binary DXF file ends inside the group at byte " + std::to_string(groupStart) + " (truncated)");
    }

    std::string_view data_;
    const std::string& name_;
};

} // namespace

std::string binaryDxfToText(std::string_view data, const std::string& name) { return Converter(data, name).text(); }

} // namespace dxf
