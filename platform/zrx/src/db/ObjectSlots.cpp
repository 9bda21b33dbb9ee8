#include "ObjectSlots.h"

#include "dbobject.h"

#include <sys/mman.h>

#include <algorithm>
#include <new>
#include <unistd.h>

ObjectSlots::~ObjectSlots()
{
    for (std::uint32_t slot = 0; slot < size_; ++slot) delete slots_[slot];
    if (slots_ != nullptr) ::munmap(slots_, bytes_);
}

void ObjectSlots::put(std::uint32_t slot, ZcDbObject* object)
{
    ZcDbObject* held = slots_[slot];
    slots_[slot] = object;
    delete held;
}

std::unique_ptr<ZcDbObject> ObjectSlots::take(std::uint32_t slot)
{
    ZcDbObject* held = slots_[slot];
    slots_[slot] = nullptr;
    return std::unique_ptr<ZcDbObject>(held);
}

std::uint32_t ObjectSlots::append(ZcDbObject* object)
{
    reserve(size_ + 1);
    slots_[size_] = object;
    return size_++;
}

void ObjectSlots::resize(std::uint32_t size)
{
    reserve(size);
    // Every slot past the end is kept empty, so that growing again finds
    // empty slots without writing them. Only the slots that hold an object
    // are written: writing the others would take memory for them.
    for (std::uint32_t slot = size_; slot-- > size;) {
        if (ZcDbObject* held = slots_[slot]) {
            slots_[slot] = nullptr;
            delete held;
        }
    }
    if (size < size_) {
        // The whole pages past the end go back to the system, empty.
        static const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
        const std::size_t from = (std::size_t(size) * sizeof(ZcDbObject*) + page - 1) / page * page;
        if (from < bytes_) ::madvise(reinterpret_cast<char*>(slots_) + from, bytes_ - from, MADV_DONTNEED);
    }
    size_ = size;
}

void ObjectSlots::reserve(std::uint32_t needed)
{
    const std::size_t wanted = std::size_t(needed) * sizeof(ZcDbObject*);
    if (wanted <= bytes_) return;
    static const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    // Twice the room, in whole pages: appending stays linear.
    std::size_t bytes = std::max(wanted, 2 * bytes_);
    bytes = (bytes + page - 1) / page * page;
    void* room = slots_ == nullptr ? ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)
                                   : ::mremap(slots_, bytes_, bytes, MREMAP_MAYMOVE);
    if (room == MAP_FAILED) throw std::bad_alloc();
    slots_ = static_cast<ZcDbObject**>(room);
    bytes_ = bytes;
}
