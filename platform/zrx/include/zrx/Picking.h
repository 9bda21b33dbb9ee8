#pragma once

// Stand-in only: the entities a pick, a window or a crossing at the
// command line would find, for a window that shows them before the answer
// is given. The same finder answers the editor's prompts, so what the
// window highlights is what the answer selects.

#include "dbid.h"
#include "gept2d.h"

#include <vector>

namespace zrx {

// The visible entity nearest to the world point within the pick box
// (pickBoxSize()); null when none is near enough.
ZcDbObjectId entityAt(const ZcGePoint2d& world);
// The visible entities wholly inside the world box, or (crossing) inside
// or crossing its border.
std::vector<ZcDbObjectId> entitiesInBox(const ZcGePoint2d& corner, const ZcGePoint2d& other, bool crossing);

} // namespace zrx
