// What a window shows of a pick before it is answered.

#include "EntityFinder.h"
#include "SelectionFilter.h"

#include "zrx/Picking.h"
#include "zrx/View.h"

#include <algorithm>

ZcDbObjectId zrx::entityAt(const ZcGePoint2d& world) { return editor::EntityFinder::pick(world, pickBoxSize()); }

std::vector<ZcDbObjectId> zrx::entitiesInBox(const ZcGePoint2d& corner, const ZcGePoint2d& other, bool crossing)
{
    // The corners may come in any order, but Box2d's tests need min below max: (5,1) and (2,4)
    // become (2,1)-(5,4).
    editor::Box2d box{{std::min(corner.x, other.x), std::min(corner.y, other.y)},
                      {std::max(corner.x, other.x), std::max(corner.y, other.y)}};
    editor::SelectionFilter none;
    // A crossing also takes entities partly inside; a window needs their whole box within.
    return crossing ? editor::EntityFinder::crossing(box, none) : editor::EntityFinder::window(box, none);
}
