#pragma once

// The entry protocol between the host and a runtime-extension application:
// the messages the host sends to zcrxEntryPoint, the results it expects, and
// the API-version export that the host checks before it sends anything.

#include <cstdint>

// Functions that an application exports to the host. The plug-in is built
// with hidden visibility, so its two exports must say so.
#define ZCRX_EXPORT __attribute__((visibility("default")))

namespace ZcRx {

// Messages passed to an application's entry point.
enum AppMsgCode {
    kNullMsg = 0,
    kInitAppMsg = 1,   // the application has been mapped; it registers itself
    kUnloadAppMsg = 2, // the application is about to be unmapped
};

// What the entry point answers.
enum AppRetCode {
    kRetOK = 0,
    kRetError = 3,
};

} // namespace ZcRx

// The API version this host speaks. An application stamps the version it was
// built against into the top byte of the word the host hands it; the host
// refuses any other version.
#define ZCRX_API_VERSION 14
#define ZCRX_API_VERSION_SHIFT 24

// The two exports, as the host looks them up by name.
extern "C" {
typedef ZcRx::AppRetCode (*ZcRxEntryPointFunc)(ZcRx::AppMsgCode message, void* appId);
typedef int (*ZcRxGetApiVersionFunc)(std::uint32_t* versionWord);
}

// Defines the API-version export in the module that uses it, once. Nothing
// of the application's own logic runs there: the stub only stamps the
// version into the host's word and returns 0.
#define ZCRX_DEFINE_API_VERSION_STUB()                                                      \
    extern "C" ZCRX_EXPORT int zcrxGetApiVersion(std::uint32_t* versionWord)                \
    {                                                                                      \
        if (versionWord != nullptr) {                                                      \
            *versionWord = (*versionWord & ((1u << ZCRX_API_VERSION_SHIFT) - 1u)) |        \
                           (static_cast<std::uint32_t>(ZCRX_API_VERSION) << ZCRX_API_VERSION_SHIFT); \
        }                                                                                  \
        return 0;                                                                          \
    }
