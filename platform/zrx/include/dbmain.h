#pragma once

// The drawing database: objects, entities, the drawing itself, its tables
// and identities.
#include "dbapserv.h"
#include "dbdatabase.h"
#include "dbentity.h"
#include "dbextents.h"
#include "dbid.h"
#include "dbidar.h"
#include "dbobject.h"
#include "dbsortents.h"
#include "dbsymtb.h"
#include "zcdb.h"
#include "zcutmem.h"
