/*
 * Stores the kept groups of many entities with equal sets held once. add() finds an equal set
 * through a hash of its content, or appends a new one, and ties the entity's id to its index;
 * find() goes from id to index to set by binary search. Indices stay good because sets are only
 * ever appended. seal() belongs after the last add().
 */
#include "EntityExtrasTable.h"

#include <algorithm>
#include <functional>
#include <string_view>

namespace dxf {

namespace {

bool sameGroups(const std::vector<KeptGroup>& a, const std::vector<KeptGroup>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const KeptGroup& x, const KeptGroup& y) { return x.code == y.code && x.value == y.value; });
}

// Extras with attributes or the vertices of an old-style polyline are an
// entity's own and are never shared.
bool ownOnly(const EntityExtras& e) { return !e.attributes.empty() || !e.recordType.empty() || !e.embedded.empty(); }

// Order counts: the same groups in another sequence are different extras, since they are written
// back in sequence.
bool sameExtras(const EntityExtras& a, const EntityExtras& b)
{
    return !ownOnly(a) && !ownOnly(b) && sameGroups(a.braces, b.braces) &&
           sameGroups(a.styleOverrides, b.styleOverrides) &&
           std::equal(a.groups.begin(), a.groups.end(), b.groups.begin(), b.groups.end(),
                      [](const EntityExtras::Extra& x, const EntityExtras::Extra& y) {
                          return x.subclass == y.subclass && x.group.code == y.group.code && x.group.value == y.group.value;
                      });
}

std::size_t contentHash(const EntityExtras& e)
{
    std::size_t h = 0;
    auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    auto groups = [&](const std::vector<KeptGroup>& gs) {
        // Mixing in the length separates the lists, so a group in the braces does not hash like
        // the same group among the overrides.
        mix(gs.size());
        for (const KeptGroup& g : gs) {
            mix(static_cast<std::size_t>(g.code));
            mix(std::hash<std::string_view>{}(g.value));
        }
    };
    groups(e.braces);
    groups(e.styleOverrides);
    mix(e.groups.size());
    for (const EntityExtras::Extra& x : e.groups) {
        mix(static_cast<std::size_t>(x.subclass));
        mix(static_cast<std::size_t>(x.group.code));
        mix(std::hash<std::string_view>{}(x.group.value));
    }
    return h;
}

bool byId(const std::pair<ZcDbObjectId, std::uint32_t>& entry, const ZcDbObjectId& id) { return entry.first < id; }

} // namespace

void EntityExtrasTable::add(ZcDbObjectId id, EntityExtras extras)
{
    if (extras.empty()) return;
    std::uint32_t index = 0;
    bool found = false;
    std::size_t hash = 0;
    if (!ownOnly(extras)) {
        hash = contentHash(extras);
        auto [first, last] = byContent_.equal_range(hash);
        // Equal hashes do not prove equal content, so each candidate is compared in full.
        for (auto it = first; it != last && !found; ++it)
            if (sameExtras(distinct_[it->second], extras)) {
                index = it->second;
                found = true;
            }
    }
    if (!found) {
        index = static_cast<std::uint32_t>(distinct_.size());
        // Must be worked out before the move on the next line empties `extras`.
        bool shared = !ownOnly(extras);
        distinct_.push_back(std::move(extras));
        if (shared) byContent_.emplace(hash, index);
    }
    // Ascending ids are simply appended. After 5 and 9, a 7 is inserted between them, and a second
    // 9 replaces the index of the first.
    if (byEntity_.empty() || byEntity_.back().first < id) {
        byEntity_.emplace_back(id, index);
        return;
    }
    auto at = std::lower_bound(byEntity_.begin(), byEntity_.end(), id, byId);
    if (at != byEntity_.end() && at->first == id) at->second = index;
    else byEntity_.insert(at, {id, index});
}

const EntityExtras* EntityExtrasTable::find(ZcDbObjectId id) const
{
    auto at = std::lower_bound(byEntity_.begin(), byEntity_.end(), id, byId);
    // The pointer survives later add() calls, as a deque does not move its elements when it grows
    // at the end.
    return at != byEntity_.end() && at->first == id ? &distinct_[at->second] : nullptr;
}

// find() still works afterwards, but sets added later would no longer be matched with earlier
// ones.
void EntityExtrasTable::seal()
{
    byContent_ = {};
}

} // namespace dxf
