// Each kind registers itself from its own file: a file the build leaves out
// (a static library drops those nothing names) or a kind copied without
// its own record type or class would read or write another kind's records.
#include "dxf/EntityKind.h"

#include "rxobject.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

TEST(EntityKindsTest, EveryRecordTypeTheDrawingReadsHasOneKindAndEveryKindItsOwnClass)
{
    const char* types[] = {"LINE",  "POINT", "CIRCLE", "ARC",   "ELLIPSE", "LWPOLYLINE", "POLYLINE", "LEADER",    "MTEXT",
                           "TEXT",  "HATCH", "INSERT", "SOLID", "TRACE",   "3DFACE",     "SPLINE",   "DIMENSION", "ATTDEF"};
    for (const char* type : types) {
        const dxf::EntityKind* kind = dxf::kindReading(type);
        ASSERT_NE(kind, nullptr) << type;
        EXPECT_EQ(std::string(kind->dxfName()), type);
    }
    std::map<std::string, int> byType;
    std::map<const ZcRxClass*, std::string> byClass;
    for (const dxf::EntityKind* kind : dxf::allKinds()) {
        if (*kind->dxfName() != '\0') {
            EXPECT_EQ(++byType[kind->dxfName()], 1) << kind->dxfName();
        }
        if (kind->entityClass() == nullptr) continue;
        auto [at, added] = byClass.emplace(kind->entityClass(), kind->dxfName());
        EXPECT_TRUE(added) << kind->entityClass()->name() << " is filled by " << at->second << " and " << kind->dxfName();
    }
}

} // namespace
