// Block references: the entities of the block, each copied, placed by the
// reference's transform and painted as an entity of its own.
#include "Painter.h"

#include "dbblkref.h"
#include "dbblocktable.h"
#include "dbmain.h"

#include <memory>
#include <vector>

namespace render {

namespace {

// Nesting deeper than this is a cycle of blocks (or a drawing no one can
// read); the references below it are not drawn. Nor are those beyond this
// many entities drawn for one outermost reference: blocks that each hold
// the one before them twice, thirty deep, would take a billion.
constexpr int kDeepestNesting = 16;
constexpr long kMostNestedEntities = 200000;

} // namespace

void Painter::blockReference(const ZcDbBlockReference& reference)
{
    if (depth_ == 0) nestedEntities_ = 0;
    if (depth_ >= kDeepestNesting || nestedEntities_ >= kMostNestedEntities) {
        ++referencesLeftOut_;
        return;
    }
    ZcDbBlockTableRecord* block = nullptr;
    if (zcdbOpenObject(block, reference.blockTableRecord(), ZcDb::kForRead) != Zcad::eOk) return;
    std::vector<ZcDbObjectId> ids;
    for (ZcDbObjectId id : block->entityIds())
        if (!id.isErased()) ids.push_back(id);
    block->close();

    // Entities by block take the reference's look, those on layer 0 its
    // layer.
    std::optional<Look> outerByBlock = byBlock_;
    byBlock_ = lookOf(reference);
    ++depth_;
    const ZcGeMatrix3d transform = reference.blockTransform();
    // A reference in rows and columns draws the copies that can be seen.
    const auto* grid = ZcDbMInsertBlock::cast(&reference);
    if (grid != nullptr && (grid->rows() > 1 || grid->columns() > 1)) blockArray(*grid, ids, transform);
    else paintCopy(ids, transform);
    --depth_;
    byBlock_ = outerByBlock;
}

bool Painter::paintCopy(const std::vector<ZcDbObjectId>& ids, const ZcGeMatrix3d& placed)
{
    for (ZcDbObjectId id : ids) {
        if (++nestedEntities_ > kMostNestedEntities) {
            ++referencesLeftOut_;
            return false;
        }
        ZcDbEntity* entity = nullptr;
        if (zcdbOpenObject(entity, id, ZcDb::kForRead) != Zcad::eOk) continue;
        std::unique_ptr<ZcDbEntity> copy(static_cast<ZcDbEntity*>(entity->clone()));
        // A copy outside the database takes the transform without
        // touching the block; one that cannot take it (a circle under
        // unequal scales, anything under a scale of 0) is drawn as its
        // points placed one by one.
        if (copy != nullptr && copy->transformBy(placed) == Zcad::eOk) {
            entity->close();
            paint(*copy);
        } else {
            paint(*entity, &placed);
            entity->close();
        }
    }
    return true;
}

} // namespace render
