#pragma once

// One reader under hostile input. A target takes any bytes and must come
// back: no crash, no hang, no undefined behaviour, no leak; a refusal (the
// reader's own error) is a fine result. Built with libFuzzer each target
// is a program of its own (PLOTVIK_LIBFUZZER); otherwise all targets join
// the corpus replay test, each under its name, which is also the name of
// its seed folder below corpus/.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

namespace fuzz {

using Target = void (*)(const std::uint8_t* data, std::size_t size);

// The targets by name, in the replay test.
std::map<std::string, Target>& targets();

inline bool registerTarget(const char* name, Target target)
{
    targets()[name] = target;
    return true;
}

} // namespace fuzz

#ifdef PLOTVIK_LIBFUZZER
#define PLOTVIK_FUZZ_TARGET(name)                                                                                      \
    static void fuzz_##name(const std::uint8_t* data, std::size_t size);                                               \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)                                  \
    {                                                                                                                  \
        fuzz_##name(data, size);                                                                                       \
        return 0;                                                                                                      \
    }                                                                                                                  \
    std::map<std::string, fuzz::Target>& fuzz::targets()                                                               \
    {                                                                                                                  \
        static std::map<std::string, Target> all;                                                                      \
        return all;                                                                                                    \
    }                                                                                                                  \
    static void fuzz_##name(const std::uint8_t* data, std::size_t size)
#else
#define PLOTVIK_FUZZ_TARGET(name)                                                                                      \
    static void fuzz_##name(const std::uint8_t* data, std::size_t size);                                               \
    [[maybe_unused]] static const bool fuzz_registered_##name = fuzz::registerTarget(#name, fuzz_##name);              \
    static void fuzz_##name(const std::uint8_t* data, std::size_t size)
#endif
