#include "zced.h"

#include "ui/Transcript.h"

#include <cstdarg>
#include <cstdio>
#include <string>

int zcutPrintf(const ZTCHAR* format, ...)
{
    if (format == nullptr) return RTERROR;
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    int size = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    if (size < 0) {
        va_end(again);
        return RTERROR;
    }
    std::string text(static_cast<std::size_t>(size) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, again);
    va_end(again);
    text.resize(static_cast<std::size_t>(size));
    ui::Transcript::instance().write(text);
    return RTNORM;
}
