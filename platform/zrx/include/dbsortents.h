#pragma once

// The draw order of one block. Entities are drawn in append order, unless
// moved: moveToTop puts the listed entities above every entity that exists
// at that moment, in the order of the list. Entities appended later are
// drawn above them again.

#include "dbidar.h"
#include "dbobject.h"

#include <cstdint>
#include <unordered_map>
#include <utility>

class ZcDbSortentsTable : public ZcDbObject {
public:
    ZCRX_DECLARE_MEMBERS(ZcDbSortentsTable)
    ZcDbSortentsTable() = default;

    ZcDbObjectId blockId() const { return ownerId(); }
    // Every id must be an entity of this block (eInvalidInput, nothing
    // moves otherwise); the table must be open for write.
    Zcad::ErrorStatus moveToTop(const ZcDbObjectIdArray& ids);
    // The block's unerased entities, lowest first.
    Zcad::ErrorStatus getFullDrawOrder(ZcDbObjectIdArray& ids, std::uint8_t honorSortentsMask = 0) const;

private:
    // A moved entity ranks as (number of entities when it was moved - 1,
    // move count); an entity never moved as (its append position, 0).
    std::unordered_map<ZcDbObjectId, std::pair<std::uint64_t, std::uint64_t>> moved_;
    std::uint64_t moves_ = 0;
};
