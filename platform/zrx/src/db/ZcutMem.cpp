/*
 * Allocates and frees text copies with a matching new[] and delete[]; freeing also clears the
 * caller's pointer.
 */
#include "zcutmem.h"

#include <cstring>

ZTCHAR* zcutNewString(const ZTCHAR* text)
{
    if (text == nullptr) text = "";
    std::size_t size = std::strlen(text) + 1;
    auto* copy = new ZTCHAR[size];
    std::memcpy(copy, text, size);
    return copy;
}

void zcutDelString(ZTCHAR*& text)
{
    delete[] text;
    text = nullptr;
}
