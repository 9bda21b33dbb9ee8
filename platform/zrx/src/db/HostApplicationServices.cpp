/*
 * Keeps one process-wide record of the working database and makes one of its own when a caller
 * asks and none is set. A database given to setWorkingDatabase is only pointed to, not owned.
 */
#include "dbapserv.h"
#include "dbdatabase.h"
#include "zrx/Drawings.h"

#include <memory>

namespace {

struct Services {
    std::unique_ptr<ZcDbDatabase> own;
    ZcDbDatabase* working = nullptr;
};

Services& services()
{
    static Services s;
    return s;
}

} // namespace

ZcDbDatabase* ZcDbHostApplicationServices::workingDatabase()
{
    Services& s = services();
    if (s.working == nullptr) {
        if (!s.own) s.own = std::make_unique<ZcDbDatabase>();
        s.working = s.own.get();
    }
    return s.working;
}

void ZcDbHostApplicationServices::setWorkingDatabase(ZcDbDatabase* db) { services().working = db; }

ZcDbHostApplicationServices* zcdbHostApplicationServices()
{
    static ZcDbHostApplicationServices instance;
    return &instance;
}

ZcDbDatabase* zrx::newDrawing()
{
    Services& s = services();
    // Cleared first so that working never points at the former own database while the next line
    // replaces and destroys it.
    s.working = nullptr;
    s.own = std::make_unique<ZcDbDatabase>();
    s.working = s.own.get();
    return s.working;
}
