/*
 * Shared steps of the drawing commands: entities are added to or erased from the working drawing,
 * and points are carried between user and world coordinates through the current UCS matrix, which
 * is fetched anew on each call.
 */
#include "CommandHelpers.h"

#include "dbapserv.h"
#include "dbdatabase.h"
#include "dbsymtb.h"
#include "zceducs.h"
#include "zrx/CommandLine.h"

namespace host::commands {

ZcDbObjectId appendToModelSpace(ZcDbEntity* entity)
{
    ZcDbDatabase* db = zcdbHostApplicationServices()->workingDatabase();
    ZcDbBlockTableRecord* space = nullptr;
    ZcDbObjectId id;
    if (db == nullptr || zcdbOpenObject(space, db->modelSpaceId(), ZcDb::kForWrite) != Zcad::eOk) {
        delete entity;
        return id;
    }
    // On success the database owns the entity, so it is closed and not deleted; on failure it
    // still belongs to this function.
    Zcad::ErrorStatus es = space->appendZcDbEntity(id, entity);
    space->close();
    if (es != Zcad::eOk) {
        zrx::printLinef("The entity could not be added to model space (status %d).", static_cast<int>(es));
        delete entity;
        return {};
    }
    entity->close();
    return id;
}

bool eraseEntity(ZcDbObjectId id, bool erasing)
{
    ZcDbEntity* entity = nullptr;
    // The last argument allows opening erased entities, which bringing one back needs.
    if (zcdbOpenObject(entity, id, ZcDb::kForWrite, !erasing) != Zcad::eOk) return false;
    bool done = entity->erase(erasing) == Zcad::eOk;
    entity->close();
    return done;
}

ZcGePoint3d toWorld(const zds_point ucsPoint)
{
    ZcGeMatrix3d ucs;
    zcedGetCurrentUCS(ucs);
    return ucs * ZcGePoint3d(ucsPoint[0], ucsPoint[1], ucsPoint[2]);
}

ZcGePoint3d toUcs(const ZcGePoint3d& worldPoint)
{
    ZcGeMatrix3d ucs;
    zcedGetCurrentUCS(ucs);
    // The matrix leads from user to world coordinates, so the way back needs its inverse.
    return ucs.inverse() * worldPoint;
}

ZcGeVector3d ucsNormal()
{
    ZcGeMatrix3d ucs;
    zcedGetCurrentUCS(ucs);
    ZcGePoint3d origin;
    ZcGeVector3d x, y, z;
    ucs.getCoordSystem(origin, x, y, z);
    return z;
}

int endedBy(int rc)
{
    if (rc == RTCAN) zrx::printLine("*Cancel*");
    return rc;
}

} // namespace host::commands
