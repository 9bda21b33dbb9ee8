#pragma once

// The command benchmarks put their entities into the working drawing's
// model space one at a time, closed.

#include "dbents.h"
#include "dbmain.h"
#include "dbsymtb.h"

// Appends the entity and closes it; its id.
inline ZcDbObjectId appendToModelSpace(ZcDbEntity* entity)
{
    ZcDbBlockTableRecord* space = nullptr;
    zcdbOpenObject(space, zcdbHostApplicationServices()->workingDatabase()->modelSpaceId(), ZcDb::kForWrite);
    ZcDbObjectId id;
    space->appendZcDbEntity(id, entity);
    space->close();
    entity->close();
    return id;
}
