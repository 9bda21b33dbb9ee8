#include "ZcDbInternals.h"
#include "dbid.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

const ZcDbObjectId ZcDbObjectId::kNull;

ZcDbHandle::ZcDbHandle(const ZTCHAR* hex)
{
    if (hex == nullptr || *hex == '\0' || std::strlen(hex) > 16) return;
    char* end = nullptr;
    unsigned long long value = std::strtoull(hex, &end, 16);
    if (end != nullptr && *end == '\0') value_ = value;
}

void ZcDbHandle::getIntoAsciiBuffer(ZTCHAR* buffer, std::size_t size) const
{
    if (buffer == nullptr || size == 0) return;
    std::snprintf(buffer, size, "%llX", static_cast<unsigned long long>(value_));
}

bool ZcDbObjectId::isValid() const { return ZcDbInternals::objectOf(*this) != nullptr; }

bool ZcDbObjectId::isErased() const
{
    ZcDbObject* object = ZcDbInternals::objectOf(*this);
    return object != nullptr && object->isErased();
}

ZcDbHandle ZcDbObjectId::handle() const
{
    ZcDbObject* object = ZcDbInternals::objectOf(*this);
    return object != nullptr ? object->handle() : ZcDbHandle();
}

ZcDbDatabase* ZcDbObjectId::database() const { return ZcDbInternals::databaseOf(*this); }
