/*
 * Walks the entities of a drawing's model space and gives back those that a point, a box or a
 * filter selects. The walks share forEachEntity, which opens one entity at a time for read, drops
 * those that the reach, their layer or the filter excludes, and hands the rest to a callback.
 * Picks measure a distance there, windows and crossings test an EntityShape, and extents joins the
 * boxes. Lookups by handle or id open their one entity directly, without a walk. Nothing is kept
 * between calls, so each walk sees the layers as they are then.
 */
#include "EntityFinder.h"

#include "SelectionFilter.h"

#include "dbapserv.h"
#include "dbdatabase.h"
#include "dbentity.h"
#include "dbsymtb.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

namespace zrx::editor {

namespace {

// Visible leaves out invisible entities and those on layers that are off; All admits both. Frozen
// layers are left out under either.
enum class Reach { Visible, All };

bool layerAllows(ZcDbObjectId layerId, Reach reach)
{
    ZcDbLayerTableRecord* layer = nullptr;
    // A layer that cannot be opened does not hide its entities.
    if (zcdbOpenObject(layer, layerId, ZcDb::kForRead) != Zcad::eOk) return true;
    bool allowed = !layer->isFrozen() && (reach == Reach::All || !layer->isOff());
    layer->close();
    return allowed;
}

// The layers' verdicts during one walk of model space: a drawing of a
// million entities has a few layers, each opened once rather than once per
// entity.
class LayerVerdicts {
public:
    explicit LayerVerdicts(Reach reach) : reach_(reach) {}
    bool allows(ZcDbObjectId layerId)
    {
        auto [at, added] = verdicts_.try_emplace(layerId, false);
        // The false put in by try_emplace is a placeholder, replaced at once for a new layer. A
        // verdict then stays for the life of the object, so a later walk needs a new one to notice
        // a layer change.
        if (added) at->second = layerAllows(layerId, reach_);
        return at->second;
    }

private:
    Reach reach_;
    std::unordered_map<ZcDbObjectId, bool> verdicts_;
};

// Calls visit for every entity of model space of `db` (the working drawing
// when none) that the reach admits and the filter (if any) lets through, in
// drawing order.
void forEachEntity(Reach reach, const SelectionFilter* filter,
                   const std::function<void(ZcDbObjectId, const ZcDbEntity&)>& visit, ZcDbDatabase* db = nullptr)
{
    if (db == nullptr) db = zcdbHostApplicationServices()->workingDatabase();
    if (db == nullptr) return;
    ZcDbBlockTableRecord* space = nullptr;
    if (zcdbOpenObject(space, db->modelSpaceId(), ZcDb::kForRead) != Zcad::eOk) return;
    // The ids are copied out and the block closed before the first visit, so the callback does not
    // run with model space held open.
    std::vector<ZcDbObjectId> ids = space->entityIds();
    space->close();
    LayerVerdicts layers(reach);
    for (ZcDbObjectId id : ids) {
        ZcDbEntity* entity = nullptr;
        // Erased entities and entities held open for write are passed over.
        if (zcdbOpenObject(entity, id, ZcDb::kForRead) != Zcad::eOk) continue;
        // The cheap visibility test comes first and spares the layer lookup; the filter sees just
        // what passed both.
        bool seen = (reach == Reach::All || entity->visibility() == ZcDb::kVisible) && layers.allows(entity->layerId());
        if (seen && (filter == nullptr || filter->admits(*entity))) visit(id, *entity);
        // The entity is open during its visit and no longer, so a callback may keep the id but not
        // the reference.
        entity->close();
    }
}

std::vector<ZcDbObjectId> collect(Reach reach, const SelectionFilter& filter,
                                  const std::function<bool(const EntityShape&)>& wanted, ZcDbDatabase* db)
{
    std::vector<ZcDbObjectId> found;
    forEachEntity(reach, &filter, [&](ZcDbObjectId id, const ZcDbEntity& entity) {
        // The shape, which may mean sampling a curve, is made after the filter has admitted the
        // entity.
        if (wanted(EntityShape::of(entity))) found.push_back(id);
    }, db);
    return found;
}

} // namespace

ZcDbObjectId EntityFinder::pick(const ZcGePoint2d& p, double pickBox, const SelectionFilter* filter, ZcDbDatabase* db)
{
    ZcDbObjectId nearest;
    double nearestDistance = 0.0;
    forEachEntity(Reach::Visible, filter, [&](ZcDbObjectId id, const ZcDbEntity& entity) {
        double distance = EntityShape::distanceWithin(entity, p, pickBox);
        if (distance > pickBox) return;
        // The null test lets the first hit in: nearestDistance starts at 0, and a first entity at
        // 0.3 would otherwise lose to it. With <=, a later entity at the same 0.3 replaces the
        // earlier one, which gives the tie to the one drawn last.
        if (nearest.isNull() || distance <= nearestDistance) {
            nearest = id;
            nearestDistance = distance;
        }
    }, db);
    return nearest;
}

std::vector<ZcDbObjectId> EntityFinder::window(const Box2d& box, const SelectionFilter& filter, ZcDbDatabase* db)
{
    return collect(Reach::Visible, filter, [&](const EntityShape& shape) { return shape.insideWindow(box); }, db);
}

std::vector<ZcDbObjectId> EntityFinder::crossing(const Box2d& box, const SelectionFilter& filter, ZcDbDatabase* db)
{
    return collect(Reach::Visible, filter, [&](const EntityShape& shape) { return shape.crossesWindow(box); }, db);
}

void EntityFinder::forEachVisible(ZcDbDatabase& db, const std::function<void(ZcDbObjectId, const ZcDbEntity&)>& visit)
{
    forEachEntity(Reach::Visible, nullptr, visit, &db);
}

std::vector<ZcDbObjectId> EntityFinder::all(const SelectionFilter& filter)
{
    std::vector<ZcDbObjectId> found;
    // No shape is made here, so an entity without extents is found too, though no window or
    // crossing finds it.
    forEachEntity(Reach::All, &filter, [&](ZcDbObjectId id, const ZcDbEntity&) { found.push_back(id); });
    return found;
}

ZcDbObjectId EntityFinder::byHandle(unsigned long long handle)
{
    ZcDbDatabase* db = zcdbHostApplicationServices()->workingDatabase();
    ZcDbObjectId id;
    if (db == nullptr || db->getZcDbObjectId(id, false, ZcDbHandle(handle)) != Zcad::eOk) return {};
    ZcDbEntity* entity = nullptr;
    if (zcdbOpenObject(entity, id, ZcDb::kForRead) != Zcad::eOk) return {};
    // The handle may name an entity of another block, which is not returned. Layer and visibility
    // play no part here.
    bool inModelSpace = entity->ownerId() == db->modelSpaceId();
    entity->close();
    return inModelSpace ? id : ZcDbObjectId();
}

std::optional<Box2d> EntityFinder::extents()
{
    std::optional<Box2d> box;
    forEachEntity(Reach::Visible, nullptr, [&](ZcDbObjectId, const ZcDbEntity& entity) {
        EntityShape shape = EntityShape::of(entity);
        if (shape.empty()) return;
        // The first box starts the result instead of growing a zero box, which would pull in the
        // origin. Boxes (2,3)-(4,5) and (1,4)-(6,4.5) give (1,3)-(6,5).
        if (!box) {
            box = shape.box();
            return;
        }
        box->min.set(std::min(box->min.x, shape.box().min.x), std::min(box->min.y, shape.box().min.y));
        box->max.set(std::max(box->max.x, shape.box().max.x), std::max(box->max.y, shape.box().max.y));
    });
    return box;
}

std::optional<ZcGePoint2d> EntityFinder::somePointOf(ZcDbObjectId id)
{
    ZcDbEntity* entity = nullptr;
    if (zcdbOpenObject(entity, id, ZcDb::kForRead) != Zcad::eOk) return std::nullopt;
    ZcGePoint2d point = EntityShape::somePointOf(*entity);
    entity->close();
    return point;
}

} // namespace zrx::editor
