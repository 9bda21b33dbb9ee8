// The vertices of 3D polylines in a drawing: each has an object slot and a
// handle like any object, taken as runs of consecutive slots and handles;
// a vertex's object is made only when something opens it.
#include "ZcDbInternals.h"
#include "ui/Progress.h"

#include <algorithm>
#include <stdexcept>

std::uint64_t ZcDbInternals::freeHandles(const ZcDbDatabase::Impl& d, std::uint64_t count)
{
    std::uint64_t first = freeHandlesFrom(d, d.handseed, count);
    if (first + count <= ZcDbDatabase::kHandleLimit) return first;
    // Past the end of the range: a free stretch below, as handles are
    // never more than 48 bits.
    first = freeHandlesFrom(d, 1, count);
    if (first + count <= ZcDbDatabase::kHandleLimit) return first;
    throw std::length_error("the drawing has no free handle left (1..FFFFFFFFFFFF are all taken); the object is not added");
}

std::uint64_t ZcDbInternals::freeHandlesFrom(const ZcDbDatabase::Impl& d, std::uint64_t seed, std::uint64_t count)
{
    for (;;) {
        if (seed + count > ZcDbDatabase::kHandleLimit) return seed;
        const std::uint64_t end = seed + count;
        std::uint64_t next = seed;
        // Objects of their own: look up each handle of a short stretch, or
        // go through all objects once when the stretch is the longer.
        if (count <= d.byHandle.size()) {
            for (std::uint64_t h = seed; h < end; ++h)
                if (d.byHandle.count(h) != 0) next = h + 1;
        } else {
            for (const auto& [h, slot] : d.byHandle)
                if (h >= seed && h < end) next = std::max(next, h + 1);
        }
        // Runs are apart and ordered: the last one starting before the end
        // of the stretch ends the latest.
        auto after = d.runsByHandle.lower_bound(end);
        if (after != d.runsByHandle.begin()) {
            auto before = std::prev(after);
            const auto& run = static_cast<const ZcDb3dPolyline*>(d.objects.get(before->second.polyline))->runs_[before->second.run];
            if (run.firstHandle + run.count > seed) next = std::max(next, run.firstHandle + run.count);
        }
        if (next == seed) return seed;
        seed = next;
    }
}

void ZcDbInternals::addVertices(ZcDbDatabase* db, ZcDb3dPolyline* poly, std::uint32_t first, std::uint32_t count)
{
    if (count == 0) return;
    ui::countProgress("Drawing", "objects");
    noteAppend(db);
    auto& d = *db->impl_;
    std::uint64_t handle = freeHandles(d, count);
    d.handseed = handle + count;
    d.fileNext = false;
    const std::uint32_t slot = d.objects.size();
    // The vertices' slots stay empty, and take no memory, until opened.
    d.objects.resize(slot + count);
    if (!poly->runs_.empty()) {
        auto& last = poly->runs_.back();
        if (last.firstVertex + last.count == first && last.firstSlot + last.count == slot &&
            last.firstHandle + last.count == handle) {
            last.count += count;
            return;
        }
    }
    poly->runs_.push_back({first, slot, handle, count});
    ZcDbDatabase::Impl::RunPlace place{poly->objectId().index_, static_cast<std::uint32_t>(poly->runs_.size() - 1)};
    d.runsBySlot.emplace(slot, place);
    d.runsByHandle.emplace(handle, place);
}

bool ZcDbInternals::vertexOfSlot(const ZcDbDatabase::Impl& d, std::uint32_t slot, ZcDb3dPolyline*& poly,
                                 std::uint32_t& vertex)
{
    auto after = d.runsBySlot.upper_bound(slot);
    if (after == d.runsBySlot.begin()) return false;
    const auto& place = std::prev(after)->second;
    const auto* owner = static_cast<const ZcDb3dPolyline*>(d.objects.get(place.polyline));
    const auto& run = owner->runs_[place.run];
    if (slot - run.firstSlot >= run.count) return false;
    poly = const_cast<ZcDb3dPolyline*>(owner);
    vertex = run.firstVertex + (slot - run.firstSlot);
    return true;
}

bool ZcDbInternals::vertexOfHandle(const ZcDbDatabase::Impl& d, std::uint64_t handle, ZcDb3dPolyline*& poly,
                                   std::uint32_t& vertex)
{
    auto after = d.runsByHandle.upper_bound(handle);
    if (after == d.runsByHandle.begin()) return false;
    const auto& place = std::prev(after)->second;
    const auto* owner = static_cast<const ZcDb3dPolyline*>(d.objects.get(place.polyline));
    const auto& run = owner->runs_[place.run];
    if (handle - run.firstHandle >= run.count) return false;
    poly = const_cast<ZcDb3dPolyline*>(owner);
    vertex = run.firstVertex + static_cast<std::uint32_t>(handle - run.firstHandle);
    return true;
}

ZcDbObject* ZcDbInternals::vertexInSlot(ZcDbDatabase* db, std::uint32_t slot)
{
    ZcDb3dPolyline* poly = nullptr;
    std::uint32_t vertex = 0;
    if (!vertexOfSlot(*db->impl_, slot, poly, vertex)) return nullptr;
    // This is where a vertex first opened by its slot gets its object; later requests return the
    // same one.
    return poly->vertexObject(vertex);
}

ZcDbObjectId ZcDbInternals::vertexIdOf(const ZcDb3dPolyline* poly, std::uint32_t vertex) { return poly->vertexId(vertex); }

void ZcDbInternals::placeVertex(ZcDbDatabase* db, ZcDb3dPolylineVertex* vertex, ZcDbObjectId id, std::uint64_t handle,
                                ZcDbObjectId owner)
{
    db->impl_->objects.put(id.index_, vertex);
    vertex->database_ = db;
    vertex->id_ = id;
    vertex->ownerId_ = owner;
    vertex->handle_ = handle;
    vertex->writer_ = false;
    vertex->readers_ = 0;
}

std::uint64_t ZcDbInternals::handleOf(ZcDbObjectId id)
{
    ZcDbDatabase* db = databaseOf(id);
    if (db == nullptr) return 0;
    auto& d = *db->impl_;
    if (id.index_ >= d.objects.size()) return 0;
    if (const ZcDbObject* object = d.objects.get(id.index_)) return object->handle_;
    ZcDb3dPolyline* poly = nullptr;
    std::uint32_t vertex = 0;
    if (!vertexOfSlot(d, id.index_, poly, vertex)) return 0;
    const auto* run = poly->runOf(vertex);
    return run->firstHandle + (vertex - run->firstVertex);
}

bool ZcDbInternals::erasedOf(ZcDbObjectId id)
{
    ZcDbDatabase* db = databaseOf(id);
    if (db == nullptr) return false;
    auto& d = *db->impl_;
    // A vertex not made yet was never erased.
    const ZcDbObject* object = d.objects.get(id.index_);
    return object != nullptr && object->erased_;
}

