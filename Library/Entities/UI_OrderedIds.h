#pragma once

#include "dbidar.h"

#include <cstddef>
#include <unordered_map>
#include <vector>

// The storage of an entity collection: object ids in insertion order, with
// repeats allowed, where appending, finding and removing an id and reading
// the id at a position do not grow with the number of ids. A graph with
// 100,000 labelled points puts 100,000 ids into one collection, so a linear
// search per add or remove would make building it quadratic.
//
// Removed ids leave a gap in the slot array; a Fenwick tree over the slots
// counts the live ones, so that position i is found in O(log n), and the
// slots are compacted once the gaps outnumber the live ids.
class UI_OrderedIds {
public:
    int count() const { return static_cast<int>(live_); }
    // The id at position i (0 .. count() - 1); the null id outside.
    ZcDbObjectId at(int i) const;
    bool contains(ZcDbObjectId id) const { return where_.count(id) != 0; }
    void append(ZcDbObjectId id);
    // Removes the first occurrence; false when id is not listed.
    bool removeFirst(ZcDbObjectId id);
    void clear();
    // The ids in order, as the host's array.
    void copyTo(ZcDbObjectIdArray& out) const;

private:
    void compact();
    void treeAppend();
    void treeAdd(std::size_t slot, int delta);
    long treePrefix(std::size_t slots) const;

    std::vector<ZcDbObjectId> slots_;
    std::vector<bool> alive_;
    std::vector<long> tree_; // Fenwick tree over alive_, 1-based in slots
    // Slots of every live occurrence of an id, in increasing order.
    std::unordered_map<ZcDbObjectId, std::vector<std::size_t>> where_;
    std::size_t live_ = 0;
};
