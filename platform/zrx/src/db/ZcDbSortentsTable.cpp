/*
 * Keeps a block's draw order as a few overrides and not as a full list. moveToTop() stores a rank
 * for each moved id, and getFullDrawOrder() merges these with the block's own entity order on each
 * call.
 */
#include "ZcDbInternals.h"
#include "dbblocktable.h"
#include "dbsortents.h"

#include <algorithm>

ZCRX_DEFINE_MEMBERS(ZcDbSortentsTable, ZcDbObject, "")

Zcad::ErrorStatus ZcDbSortentsTable::moveToTop(const ZcDbObjectIdArray& ids)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    auto* block = ZcDbInternals::objectOf<ZcDbBlockTableRecord>(ownerId());
    if (block == nullptr) return Zcad::eNotInDatabase;
    // Every id is checked before the first rank is written, so one bad id leaves the order
    // unchanged.
    for (int i = 0; i < ids.length(); ++i) {
        auto* entity = ZcDbInternals::objectOf<ZcDbEntity>(ids[i]);
        if (entity == nullptr || entity->ownerId() != ownerId()) return Zcad::eInvalidInput;
    }
    std::uint64_t top = block->entityIds().empty() ? 0 : block->entityIds().size() - 1;
    // With entities A, B and C, moving A gives it {2, 1}, just above C's {2, 0}. An entity at
    // index 3 would still draw above A.
    for (int i = 0; i < ids.length(); ++i) moved_[ids[i]] = {top, ++moves_};
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbSortentsTable::getFullDrawOrder(ZcDbObjectIdArray& ids, std::uint8_t) const
{
    auto* block = ZcDbInternals::objectOf<ZcDbBlockTableRecord>(ownerId());
    if (block == nullptr) return Zcad::eNotInDatabase;
    struct Ranked {
        std::pair<std::uint64_t, std::uint64_t> rank;
        ZcDbObjectId id;
    };
    std::vector<Ranked> order;
    const auto& all = block->entityIds();
    order.reserve(all.size());
    // The index counts erased entities too, as top does in moveToTop(), so the ranks stay
    // comparable.
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i].isErased()) continue;
        auto found = moved_.find(all[i]);
        order.push_back({found != moved_.end() ? found->second : std::make_pair(std::uint64_t(i), std::uint64_t(0)), all[i]});
    }
    std::stable_sort(order.begin(), order.end(), [](const Ranked& a, const Ranked& b) { return a.rank < b.rank; });
    ids.setLogicalLength(0);
    ids.setPhysicalLength(static_cast<int>(order.size()));
    for (const Ranked& r : order) ids.append(r.id);
    return Zcad::eOk;
}
