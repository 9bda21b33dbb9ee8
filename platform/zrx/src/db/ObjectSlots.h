#pragma once

// The objects of a drawing by slot, the slot being the index of an object
// id. The slots of 3D polyline vertices stay empty until a vertex is
// opened, and a graph line has a million of them: their room is taken from
// the system as fresh pages, which read as empty and cost no memory until
// a slot in them is written, and it grows by remapping those pages, never
// by copying them. An object in a slot belongs to the drawing.

#include <cstddef>
#include <cstdint>
#include <memory>

class ZcDbObject;

class ObjectSlots {
public:
    ObjectSlots() = default;
    ObjectSlots(const ObjectSlots&) = delete;
    ObjectSlots& operator=(const ObjectSlots&) = delete;
    // Deletes the objects, first slot first.
    ~ObjectSlots();

    std::uint32_t size() const { return size_; }
    // The object of a slot; null for an empty slot or one past the end.
    ZcDbObject* get(std::uint32_t slot) const { return slot < size_ ? slots_[slot] : nullptr; }
    // Puts an object in a slot below size(), deleting the one it held.
    void put(std::uint32_t slot, ZcDbObject* object);
    // Takes the object out of a slot, which stays, empty.
    std::unique_ptr<ZcDbObject> take(std::uint32_t slot);
    // The object in a new slot at the end; its slot.
    std::uint32_t append(ZcDbObject* object);
    // Makes the slots `size` in number: new ones are empty, the objects of
    // those given up are deleted, last first.
    void resize(std::uint32_t size);

private:
    void reserve(std::uint32_t needed);

    ZcDbObject** slots_ = nullptr;
    std::uint32_t size_ = 0;
    std::size_t bytes_ = 0; // the room mapped for slots_
};
