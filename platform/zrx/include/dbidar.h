/*
 * Gives lists of object ids one shared array type.
 */
#pragma once

#include "dbid.h"
#include "zcarray.h"

typedef ZcArray<ZcDbObjectId> ZcDbObjectIdArray;
