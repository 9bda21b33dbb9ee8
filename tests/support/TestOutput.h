#pragma once

// Where tests put what they make (drawings, pictures, scratch folders):
// below test-output/ in the build folder, one folder per kind, so that the
// build folder itself holds only what the build made and a person finds
// the pictures in one place.

#include <filesystem>
#include <string>

// The folder, made when missing.
inline std::filesystem::path testOutput(const std::string& kind)
{
    std::filesystem::path folder = std::filesystem::path(PLOTVIK_BINARY_DIR) / "test-output" / kind;
    std::filesystem::create_directories(folder);
    return folder;
}
