/*
 * Converts handles between hex text and numbers, and answers questions about an object id by
 * asking ZcDbInternals, which looks the id up each time.
 */
#include "ZcDbInternals.h"
#include "dbid.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

const ZcDbObjectId ZcDbObjectId::kNull;

ZcDbHandle::ZcDbHandle(const ZTCHAR* hex)
{
    // Sixteen hex digits fill 64 bits, so longer text is turned away before it can overflow;
    // value_ then keeps its initial value.
    if (hex == nullptr || *hex == '\0' || std::strlen(hex) > 16) return;
    char* end = nullptr;
    unsigned long long value = std::strtoull(hex, &end, 16);
    // The whole text must be consumed: "1F" gives 31, while "1G" stops at the G and sets nothing.
    if (end != nullptr && *end == '\0') value_ = value;
}

void ZcDbHandle::getIntoAsciiBuffer(ZTCHAR* buffer, std::size_t size) const
{
    if (buffer == nullptr || size == 0) return;
    std::snprintf(buffer, size, "%llX", static_cast<unsigned long long>(value_));
}

// Every object has a handle; asking for it makes no vertex object.
bool ZcDbObjectId::isValid() const { return ZcDbInternals::handleOf(*this) != 0; }

bool ZcDbObjectId::isErased() const { return ZcDbInternals::erasedOf(*this); }

ZcDbHandle ZcDbObjectId::handle() const { return ZcDbHandle(ZcDbInternals::handleOf(*this)); }

ZcDbDatabase* ZcDbObjectId::database() const { return ZcDbInternals::databaseOf(*this); }
