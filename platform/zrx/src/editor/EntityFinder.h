#pragma once

// Finds the entities of the working drawing's model space that a pick, a
// window, a crossing, "ALL" or a handle names. Entities on frozen layers
// are never found; entities on layers that are off, and invisible ones,
// are found only by "ALL" and by handle, as the host does.

#include "EntityShape.h"

#include "dbid.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class ZcDbDatabase;
class ZcDbEntity;

namespace zrx::editor {

class SelectionFilter;

class EntityFinder {
public:
    // The visible entity nearest to p (world XY) within the pick box; on a
    // tie the one drawn last wins. Null when none is near enough. In the
    // working drawing, or in `db`.
    static ZcDbObjectId pick(const ZcGePoint2d& p, double pickBox, const SelectionFilter* filter = nullptr,
                             ZcDbDatabase* db = nullptr);
    // Windows and crossings in the working drawing, or in `db`.
    static std::vector<ZcDbObjectId> window(const Box2d& window, const SelectionFilter& filter, ZcDbDatabase* db = nullptr);
    static std::vector<ZcDbObjectId> crossing(const Box2d& window, const SelectionFilter& filter, ZcDbDatabase* db = nullptr);
    // Calls visit for each visible entity of model space of `db`, open for
    // read, in drawing order.
    static void forEachVisible(ZcDbDatabase& db, const std::function<void(ZcDbObjectId, const ZcDbEntity&)>& visit);
    static std::vector<ZcDbObjectId> all(const SelectionFilter& filter);
    // The entity of model space with that handle (not erased); null when
    // there is none.
    static ZcDbObjectId byHandle(unsigned long long handle);
    // The box of the visible entities; nothing for an empty drawing.
    static std::optional<Box2d> extents();
    // The point a handle pick reports: somePoint() of the entity's shape;
    // none when the entity cannot be opened.
    static std::optional<ZcGePoint2d> somePointOf(ZcDbObjectId id);
};

} // namespace zrx::editor
