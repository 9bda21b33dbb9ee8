// The loops of hatches read (kinds/HatchRecord.cpp) set on their hatches,
// with the boundary entities of associative hatches once every entity of
// the file is in.
#include "EntityReader.h"
#include "ui/CaselessText.h"

#include "DxfText.h"
#include "RecordSpan.h"
#include "dbents.h"
#include "dbmain.h"

#include <cmath>

namespace dxf {

using namespace reading;

// The boundary handles are ignored, so there is nothing to wait for and the result is not needed.
void EntityReader::fillLoops(ZcDbHatch* hatch, const std::vector<HatchLoop>& loops) { setLoops(hatch, loops, false); }

bool EntityReader::setLoops(ZcDbEntity* entity, const std::vector<HatchLoop>& loops, bool useSources)
{
    // Loops read for a record that was then kept as its groups have no
    // hatch to go to.
    auto* h = ZcDbHatch::cast(entity);
    if (h == nullptr) return true;
    bool complete = true;
    for (const HatchLoop& loop : loops) {
        int type = loop.type & ~2;
        ZcDbObjectIdArray ids;
        bool found = true;
        if (useSources) {
            for (std::uint64_t handle : loop.sources) {
                ZcDbObjectId id;
                if (db_.getZcDbObjectId(id, false, ZcDbHandle(handle)) != Zcad::eOk) found = false;
                else ids.append(id);
            }
            complete = complete && found;
        }
        // The path is kept as the file has it; the entities it follows
        // only give it where it has none of its own.
        ZcGePoint2dArray vertices;
        ZcGeDoubleArray bulges;
        for (const ZcGePoint2d& p : loop.vertices) vertices.append(p);
        for (double b : loop.bulges) bulges.append(b);
        bool appended = h->appendLoop(type, vertices, bulges) == Zcad::eOk;
        if (!appended && found && !ids.isEmpty()) appended = h->appendLoop(type, ids) == Zcad::eOk;
        else if (appended && found && !ids.isEmpty()) h->setAssocObjIdsAt(h->numLoops() - 1, ids);
        if (appended) h->setLoopEdgesAt(h->numLoops() - 1, loop.edges);
    }
    return complete;
}

void EntityReader::finish()
{
    for (const PendingHatch& pending : pending_) {
        ZcDbHatch* h = nullptr;
        // A hatch that cannot be opened keeps the loops that read gave it.
        if (zcdbOpenObject(h, pending.id, ZcDb::kForWrite) != Zcad::eOk) continue;
        while (h->numLoops() > 0) h->removeLoopAt(0);
        // The loops set as points during reading are removed first, or they would be there twice.
        // A boundary still not found gives points again, and as no later pass follows, the result
        // is ignored.
        setLoops(h, pending.loops, true);
        h->close();
    }
    // With the queue empty, a second call does nothing.
    pending_.clear();
}

} // namespace dxf
