#pragma once

// The list-based access of the host to the drawing: entity names
// (zds_name) for ids, entity data lists and registered applications.

#include "dbid.h"
#include "zadsdef.h"
#include "zcadstrc.h"

// Entity name <-> object id. A name holds the drawing and the object;
// a null id or a name of no object gives eNullObjectId / eInvalidInput.
Zcad::ErrorStatus zcdbGetZdsName(zds_name& name, ZcDbObjectId id);
Zcad::ErrorStatus zcdbGetObjectId(ZcDbObjectId& id, const zds_name name);

// The entity data list of an object: (-1 name) (0 type) (330 owner)
// (5 handle), for entities (8 layer) (6 linetype, when not by layer)
// (62 colour index) (420 true colour, when one is set) (48 linetype scale)
// (60 visibility), then the groups of the entity's kind. Free with
// zcutRelRb. None for a name of no object.
resbuf* zcdbEntGet(const zds_name name);

// Registers an application name in the working drawing. RTNORM when it
// was registered now, RTERROR when it was registered already or the name
// is empty or too long (more than 255 characters).
int zcdbRegApp(const ZTCHAR* appName);
