#pragma once

#include "gept3d.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace ui {
class FileReplacement;
}

namespace dxf {

// Writes DXF groups (a code line and a value line) into a buffer that goes
// to a file in large blocks, or stays in memory when there is no file.
// Reals are written in the shortest form that reads back to the same double;
// one that is not finite has no form a reader takes, and throws
// NonFiniteNumber.
class GroupWriter {
public:
    struct NonFiniteNumber {
        int code;
    };
    // Told of each group's code before the group is written; what it
    // writes itself is not told to it.
    class Watcher {
    public:
        virtual ~Watcher() = default;
        virtual void before(int code) = 0;
    };
    void setWatcher(Watcher* watcher) { watcher_ = watcher; }

    explicit GroupWriter(ui::FileReplacement* file = nullptr) : file_(file) { buffer_.reserve(kBlock + 512); }

    void text(int code, std::string_view value)
    {
        writeCode(code);
        buffer_.append(value);
        buffer_.push_back('\n');
        flushIfFull();
    }
    void real(int code, double value);
    void integer(int code, long long value);
    void handle(int code, std::uint64_t value);
    // The point's x under `code`, y under code + 10, z under code + 20.
    void point(int code, const ZcGePoint3d& p)
    {
        real(code, p.x);
        real(code + 10, p.y);
        real(code + 20, p.z);
    }
    // Bytes that are groups already (code and value lines), appended as
    // they are: records that repeat their fixed groups, made once. The
    // watcher is not told of them.
    void raw(std::string_view groups)
    {
        buffer_.append(groups);
        flushIfFull();
    }
    // The value lines alone, for a code line that raw bytes ended with.
    void handleValue(std::uint64_t value);
    void realValue(int code, double value);
    void point2d(int code, double x, double y)
    {
        real(code, x);
        real(code + 10, y);
    }

    // Sends what is buffered to the file; false when the file refused it.
    bool flush();
    bool failed() const { return failed_; }
    // The text written so far when there is no file.
    std::string& memory() { return buffer_; }

private:
    static constexpr std::size_t kBlock = 1 << 16;
    void writeCode(int code);
    void flushIfFull()
    {
        if (file_ != nullptr && buffer_.size() >= kBlock) flush();
    }

    ui::FileReplacement* file_;
    Watcher* watcher_ = nullptr;
    std::string buffer_;
    bool failed_ = false;
};

} // namespace dxf
