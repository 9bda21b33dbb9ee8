// A module's resource script; the input's first zero byte, if any,
// divides the header (before it) from the script.
#include "../FuzzTarget.h"

#include "mfc/ResourceScript.h"

#include <string_view>

PLOTVIK_FUZZ_TARGET(ResourceScript)
{
    std::string_view all(reinterpret_cast<const char*>(data), size);
    std::size_t split = all.find('\0');
    std::string_view header = split == std::string_view::npos ? std::string_view() : all.substr(0, split);
    std::string_view script = split == std::string_view::npos ? all : all.substr(split + 1);
    try {
        mfc::rc::readResourceScript(script, "fuzz.rc", header, "fuzz.h");
    } catch (const mfc::rc::ScriptError&) {
    }
}
