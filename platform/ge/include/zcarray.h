#pragma once

// The host's growable array. Positions run from 0 to length() - 1; the
// physical length grows by growLength() elements at a time. A position
// outside the array is a programming error and throws std::out_of_range
// naming the position and the length, so that it surfaces as a failed
// command instead of corrupting memory.
//
// A copy shares the elements until one of the two changes (then the one
// that changes takes its own), so that an array of a million vertices
// handed to a polyline is held once. An element handed out for writing
// (at, operator[], first, last, asArrayPtr of a non-const array) may be
// written later, so an array that gave one out is copied whole from then
// on, as a plain array would be.

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

class ZcDb3dPolyline;
class ZcDb3dPolylineVertex;

template <class T>
class ZcArray {
public:
    explicit ZcArray(int physicalLength = 0, int growLength = 8) : grow_(growLength > 0 ? growLength : 8)
    {
        if (physicalLength > 0) mine().reserve(static_cast<size_t>(physicalLength));
    }
    ZcArray(const ZcArray& other) : items_(other.shared()), grow_(other.grow_) {}
    ZcArray& operator=(const ZcArray& other)
    {
        if (this != &other) {
            Shared* taken = other.shared();
            drop();
            items_ = taken;
            grow_ = other.grow_;
            lent_ = false;
        }
        return *this;
    }
    ZcArray(ZcArray&& other) noexcept : items_(other.items_), grow_(other.grow_), lent_(other.lent_)
    {
        other.items_ = nullptr;
        other.lent_ = false;
    }
    ZcArray& operator=(ZcArray&& other) noexcept
    {
        if (this != &other) {
            drop();
            items_ = other.items_;
            grow_ = other.grow_;
            lent_ = other.lent_;
            other.items_ = nullptr;
            other.lent_ = false;
        }
        return *this;
    }
    ~ZcArray() { drop(); }

    int length() const { return static_cast<int>(view().size()); }
    bool isEmpty() const { return view().empty(); }

    ZcArray& setLogicalLength(int n)
    {
        mine().resize(static_cast<size_t>(std::max(n, 0)));
        return *this;
    }
    ZcArray& setPhysicalLength(int n)
    {
        std::vector<T>& items = mine();
        if (n < length()) items.resize(static_cast<size_t>(std::max(n, 0)));
        items.reserve(static_cast<size_t>(std::max(n, 0)));
        return *this;
    }

    int append(const T& value)
    {
        std::vector<T>& items = mine();
        reserveFor(items, items.size() + 1);
        items.push_back(value);
        return length() - 1;
    }
    ZcArray& append(const ZcArray& other)
    {
        // Held while this array takes its own elements, in case other is this.
        const ZcArray added(other);
        std::vector<T>& items = mine();
        const std::vector<T>& from = added.view();
        reserveFor(items, items.size() + from.size());
        items.insert(items.end(), from.begin(), from.end());
        return *this;
    }
    ZcArray& removeAt(int index)
    {
        check("removeAt", index);
        std::vector<T>& items = mine();
        items.erase(items.begin() + index);
        return *this;
    }
    ZcArray& removeFirst() { return removeAt(0); }
    ZcArray& removeLast() { return removeAt(length() - 1); }
    ZcArray& removeAll()
    {
        if (items_ != nullptr && items_->refs == 1) items_->items.clear();
        else drop();
        return *this;
    }
    bool remove(const T& value, int start = 0)
    {
        int index = 0;
        if (!find(value, index, start)) return false;
        removeAt(index);
        return true;
    }
    ZcArray& reverse()
    {
        std::vector<T>& items = mine();
        std::reverse(items.begin(), items.end());
        return *this;
    }

    bool find(const T& value, int& foundAt, int start = 0) const
    {
        const std::vector<T>& items = view();
        for (int i = std::max(start, 0); i < length(); ++i) {
            if (items[static_cast<size_t>(i)] == value) {
                foundAt = i;
                return true;
            }
        }
        return false;
    }
    bool contains(const T& value, int start = 0) const
    {
        int ignored = 0;
        return find(value, ignored, start);
    }

    T& at(int index)
    {
        check("at", index);
        return lend()[static_cast<size_t>(index)];
    }
    const T& at(int index) const
    {
        check("at", index);
        return view()[static_cast<size_t>(index)];
    }
    T& operator[](int index) { return at(index); }
    const T& operator[](int index) const { return at(index); }
    T& first() { return at(0); }
    const T& first() const { return at(0); }
    T& last() { return at(length() - 1); }
    const T& last() const { return at(length() - 1); }
    T* asArrayPtr() { return lend().data(); }
    const T* asArrayPtr() const { return view().data(); }

    bool operator==(const ZcArray& other) const { return view() == other.view(); }

private:
    // The 3D polyline keeps its vertices in an array of its own and writes
    // them without handing out a reference that could outlive the write.
    friend class ZcDb3dPolyline;
    friend class ZcDb3dPolylineVertex;

    // The elements and how many arrays hold them. Counted here rather than
    // by a shared pointer, whose deleter would be code of the module that
    // made the array: an array made by a plug-in may outlive the plug-in.
    // The count is a plain one: the host and its plug-ins run on one
    // thread, as the drawing database does.
    struct Shared {
        long refs = 1;
        std::vector<T> items;
    };

    static const std::vector<T>& none()
    {
        static const std::vector<T> empty;
        return empty;
    }
    const std::vector<T>& view() const { return items_ != nullptr ? items_->items : none(); }
    void drop()
    {
        if (items_ != nullptr && --items_->refs == 0) delete items_;
        items_ = nullptr;
    }
    // The elements to change, this array's own from here on.
    std::vector<T>& mine()
    {
        if (items_ == nullptr) {
            items_ = new Shared;
        } else if (items_->refs > 1) {
            Shared* own = new Shared{1, items_->items};
            drop();
            items_ = own;
        }
        return items_->items;
    }
    std::vector<T>& lend()
    {
        std::vector<T>& items = mine();
        lent_ = true;
        return items;
    }
    // What a copy takes: the same elements, or its own when one of ours may
    // still be written through a reference handed out before.
    Shared* shared() const
    {
        if (items_ == nullptr) return nullptr;
        if (lent_) return new Shared{1, items_->items};
        ++items_->refs;
        return items_;
    }
    void reserveFor(std::vector<T>& items, size_t needed)
    {
        if (needed <= items.capacity()) return;
        // Grow by the grow length, or double when that is larger, so that a
        // million appends stay linear.
        size_t next = items.capacity() + static_cast<size_t>(grow_);
        items.reserve(std::max({needed, next, items.capacity() * 2}));
    }
    void check(const char* what, int index) const
    {
        if (index < 0 || index >= length()) throw std::out_of_range(message(what, index));
    }
    std::string message(const char* what, int index) const
    {
        return std::string("ZcArray::") + what + ": position " + std::to_string(index) + " is outside an array of " +
               std::to_string(length()) + " elements";
    }

    Shared* items_ = nullptr;
    int grow_;
    bool lent_ = false;
};
