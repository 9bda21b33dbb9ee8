#pragma once

#include "dbid.h"

#include <vector>

class ZcDbEntity;

// Walks the sub-objects of an entity (the vertices of a 3D polyline). The
// list is taken when the iterator is made; the caller deletes it.
class ZcDbObjectIterator {
public:
    explicit ZcDbObjectIterator(std::vector<ZcDbEntity*> entities) : entities_(std::move(entities)) {}
    void start(bool atEnd = false);
    bool done() const;
    void step(bool backwards = false, bool skipDeleted = true);
    // The current object, not opened.
    ZcDbEntity* entity() const;
    ZcDbObjectId objectId() const;

private:
    std::vector<ZcDbEntity*> entities_;
    long position_ = 0;
};
