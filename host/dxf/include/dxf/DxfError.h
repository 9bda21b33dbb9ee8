#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace dxf {

// A drawing file that cannot be read or written. The message names the
// file and, for a file being read, the line where reading stopped.
class DxfError : public std::runtime_error {
public:
    DxfError(const std::string& file, std::size_t line, const std::string& what)
        : std::runtime_error(file + (line > 0 ? ", line " + std::to_string(line) : std::string()) + ": " + what),
          line_(line)
    {
    }
    std::size_t line() const { return line_; }

private:
    std::size_t line_;
};

} // namespace dxf
