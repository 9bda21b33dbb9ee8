#pragma once

#include "dbid.h"

class ZcDbEntity;
class ZcDb3dPolyline;

// Walks the sub-objects of an entity (the vertices of a 3D polyline). The
// number of vertices is taken when the iterator is made; the caller deletes
// it.
class ZcDbObjectIterator {
public:
    explicit ZcDbObjectIterator(const ZcDb3dPolyline* polyline);
    void start(bool atEnd = false);
    bool done() const;
    void step(bool backwards = false, bool skipDeleted = true);
    // The current object, not opened.
    ZcDbEntity* entity() const;
    ZcDbObjectId objectId() const;

private:
    const ZcDb3dPolyline* polyline_;
    long count_;
    long position_ = 0;
};
