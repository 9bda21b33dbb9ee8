/*
 * Formats printf-style text and writes it to the transcript without adding line breaks; a null
 * format or failed formatting writes nothing and returns RTERROR.
 */
#include "zced.h"

#include "ui/Transcript.h"
#include "ui/Format.h"
#include <optional>

#include <cstdarg>
#include <cstdio>
#include <string>

int zcutPrintf(const ZTCHAR* format, ...)
{
    if (format == nullptr) return RTERROR;
    va_list args;
    va_start(args, format);
    std::optional<std::string> text = ui::formatV(format, args);
    va_end(args);
    if (!text) return RTERROR;
    ui::Transcript::instance().write(*text);
    return RTNORM;
}
