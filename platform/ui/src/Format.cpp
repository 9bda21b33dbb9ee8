/*
 * Formats a va_list into a string of exactly the needed size by measuring first, then writing.
 */
#include "ui/Format.h"

#include <cstdio>

std::optional<std::string> ui::formatV(const char* format, va_list args)
{
    va_list measure;
    va_copy(measure, args);
    int size = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    if (size < 0) return std::nullopt;
    // The extra byte takes vsnprintf's terminating zero; the resize below drops it.
    std::string text(static_cast<std::size_t>(size) + 1, '\0');
    va_list write;
    va_copy(write, args);
    std::vsnprintf(text.data(), text.size(), format, write);
    va_end(write);
    text.resize(static_cast<std::size_t>(size));
    return text;
}
