#pragma once

// What the drawing commands share: the working drawing, appending to model
// space, and points between the user's coordinates and the world's.

#include "dbents.h"
#include "zadsdef.h"

#include <string>

namespace host::commands {

// Appends the entity to model space of the working drawing (it takes the
// current layer and colour there) and closes it; deletes it and returns the
// null id when that fails.
ZcDbObjectId appendToModelSpace(ZcDbEntity* entity);

// Erases (or brings back) an entity; false when it cannot be opened.
bool eraseEntity(ZcDbObjectId id, bool erasing = true);

ZcGePoint3d toWorld(const zds_point ucsPoint);
ZcGePoint3d toUcs(const ZcGePoint3d& worldPoint);
// The z axis of the current user coordinate system, in world coordinates.
ZcGeVector3d ucsNormal();

// The end of a command whose prompt did not give what it needed: Escape
// prints "*Cancel*"; the code is passed on.
int endedBy(int rc);

} // namespace host::commands
