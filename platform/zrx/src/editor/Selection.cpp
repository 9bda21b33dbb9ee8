// The editor's picks, windows and crossings offered to the host's window.

#include "EntityFinder.h"
#include "SelectionFilter.h"

#include "zrx/Selection.h"

#include <algorithm>

namespace zrx {

std::vector<ZcDbObjectId> windowSelection(ZcDbDatabase& db, const ZcGePoint2d& a, const ZcGePoint2d& b, bool crossing)
{
    using editor::EntityFinder;
    // The corners are sorted but not converted from the UCS, unlike the points zcedSSGet receives:
    // a and b must already be in the coordinates EntityFinder works in.
    const editor::Box2d box{{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
    // A filter without items admits every entity, so only the box decides.
    const editor::SelectionFilter everything;
    return crossing ? EntityFinder::crossing(box, everything, &db) : EntityFinder::window(box, everything, &db);
}

ZcDbObjectId pickAt(ZcDbDatabase& db, const ZcGePoint2d& p, double pickBox)
{
    // Here the caller chooses the pick box, where the selection prompt derives it from the view.
    return editor::EntityFinder::pick(p, pickBox, nullptr, &db);
}

double pickDistance(const ZcDbEntity& entity, const ZcGePoint2d& p)
{
    return editor::EntityShape::of(entity).distanceTo(p);
}

void forEachVisibleEntity(ZcDbDatabase& db, const std::function<void(ZcDbObjectId, const ZcDbEntity&)>& visit)
{
    editor::EntityFinder::forEachVisible(db, visit);
}

} // namespace zrx
