#pragma once

// The extras of a drawing's modelled entities (see EntityExtras.h), by
// entity. The entities of one file mostly keep the same few groups (a
// thickness of 2.5 on every line of a drawing), so equal extras are held
// once and an entity holds only its id and an index: 24 bytes an entity
// instead of the groups' own strings and vectors.

#include "EntityExtras.h"
#include "dbid.h"

#include <cstdint>
#include <deque>
#include <unordered_map>
#include <utility>
#include <vector>

namespace dxf {

class EntityExtrasTable {
public:
    // Sets the extras of the entity; empty extras are not held.
    void add(ZcDbObjectId id, EntityExtras extras);
    // The entity's extras, or none.
    const EntityExtras* find(ZcDbObjectId id) const;
    bool empty() const { return byEntity_.empty(); }
    // How many entities hold extras, and how many distinct extras they
    // hold between them.
    std::size_t entities() const { return byEntity_.size(); }
    std::size_t distinct() const { return distinct_.size(); }
    // Frees what adding needs (the index of the extras by their content)
    // once every entity of the file is in.
    void seal();

private:
    // Sorted by id; the ids of a file's entities come in ascending order
    // as it is read.
    std::vector<std::pair<ZcDbObjectId, std::uint32_t>> byEntity_;
    std::deque<EntityExtras> distinct_;
    std::unordered_multimap<std::size_t, std::uint32_t> byContent_;
};

} // namespace dxf
