#pragma once

// Text made from a printf format and its arguments, for the stand-ins'
// formatting calls (CString::Format, zcutPrintf, the command line).

#include <cstdarg>
#include <optional>
#include <string>

namespace ui {

// The formatted text, or nothing when the format cannot be applied. The
// arguments are read from a copy, so the caller still owns args.
std::optional<std::string> formatV(const char* format, va_list args);

} // namespace ui
