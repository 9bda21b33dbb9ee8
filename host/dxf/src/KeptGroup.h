#pragma once

#include <string>

namespace dxf {

// A group of a file kept as it was read.
struct KeptGroup {
    int code;
    std::string value; // texts in UTF-8
};

} // namespace dxf
