// The host's registry file.
#include "../FuzzTarget.h"

#include "RegistryTree.h"

#include <stdexcept>
#include <string_view>

PLOTVIK_FUZZ_TARGET(RegistryFile)
{
    // A runtime_error is the parser's refusal; an exception of another type escapes and counts as
    // a fault.
    try {
        win::reg::parseRegistry(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.reg");
    } catch (const std::runtime_error&) {
    }
}
