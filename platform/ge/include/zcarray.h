/*
 * Wraps a std::vector behind int positions and reports misuse by exception. Element access and
 * removal by position pass through check, while both append overloads reserve room through
 * reserveFor before they insert. Searches compare with the element type's operator==, so an array
 * of points is searched within that type's tolerance.
 */
#pragma once

// The host's growable array. Positions run from 0 to length() - 1; the
// physical length grows by growLength() elements at a time. A position
// outside the array is a programming error and throws std::out_of_range
// naming the position and the length, so that it surfaces as a failed
// command instead of corrupting memory.

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

template <class T>
class ZcArray {
public:
    // Constructs an empty array: physicalLength only reserves memory. A zero or negative grow
    // length is replaced by 8.
    explicit ZcArray(int physicalLength = 0, int growLength = 8) : grow_(growLength > 0 ? growLength : 8)
    {
        if (physicalLength > 0) items_.reserve(static_cast<size_t>(physicalLength));
    }

    int length() const { return static_cast<int>(items_.size()); }
    bool isEmpty() const { return items_.empty(); }

    // Elements beyond n are dropped and new ones are value-initialized, so numbers start at zero.
    // A negative n empties the array.
    ZcArray& setLogicalLength(int n)
    {
        items_.resize(static_cast<size_t>(std::max(n, 0)));
        return *this;
    }
    ZcArray& setPhysicalLength(int n)
    {
        // A physical length below the logical one cuts elements off: with 10 elements, n = 4 keeps
        // the first 4. The reserve that follows can only raise the capacity, so this call does not
        // give memory back.
        if (n < length()) items_.resize(static_cast<size_t>(std::max(n, 0)));
        items_.reserve(static_cast<size_t>(std::max(n, 0)));
        return *this;
    }

    // Returns the position of the new element, which is the old length.
    int append(const T& value)
    {
        reserveFor(items_.size() + 1);
        items_.push_back(value);
        return length() - 1;
    }
    ZcArray& append(const ZcArray& other)
    {
        reserveFor(items_.size() + other.items_.size());
        items_.insert(items_.end(), other.items_.begin(), other.items_.end());
        return *this;
    }
    ZcArray& removeAt(int index)
    {
        check("removeAt", index);
        items_.erase(items_.begin() + index);
        return *this;
    }
    // On an empty array this checks position 0 and removeLast checks -1; both throw.
    ZcArray& removeFirst() { return removeAt(0); }
    ZcArray& removeLast() { return removeAt(length() - 1); }
    ZcArray& removeAll()
    {
        items_.clear();
        return *this;
    }
    // Removes only the first match at or after start; later duplicates stay.
    bool remove(const T& value, int start = 0)
    {
        int index = 0;
        if (!find(value, index, start)) return false;
        removeAt(index);
        return true;
    }
    ZcArray& reverse()
    {
        std::reverse(items_.begin(), items_.end());
        return *this;
    }

    // Scans linearly. foundAt is written only on success, so on FALSE it keeps the caller's value.
    // A negative start counts as 0.
    bool find(const T& value, int& foundAt, int start = 0) const
    {
        for (int i = std::max(start, 0); i < length(); ++i) {
            if (items_[static_cast<size_t>(i)] == value) {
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
        return items_[static_cast<size_t>(index)];
    }
    const T& at(int index) const
    {
        check("at", index);
        return items_[static_cast<size_t>(index)];
    }
    // Indexing is checked just like at, and so are first and last, which throw on an empty array.
    T& operator[](int index) { return at(index); }
    const T& operator[](int index) const { return at(index); }
    T& first() { return at(0); }
    const T& first() const { return at(0); }
    T& last() { return at(length() - 1); }
    const T& last() const { return at(length() - 1); }
    // The pointer is good only until the array reallocates, which appending or raising either
    // length can cause. No position is checked through it.
    T* asArrayPtr() { return items_.data(); }
    const T* asArrayPtr() const { return items_.data(); }

    bool operator==(const ZcArray& other) const { return items_ == other.items_; }

private:
    // With a grow length of 8, the first append reserves 8. At a full capacity of 16, one more
    // element needs 17; the choices are 17, 24 and 32, so 32 is reserved.
    void reserveFor(size_t needed)
    {
        if (needed <= items_.capacity()) return;
        // Grow by the grow length, or double when that is larger, so that a
        // million appends stay linear.
        size_t next = items_.capacity() + static_cast<size_t>(grow_);
        items_.reserve(std::max({needed, next, items_.capacity() * 2}));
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

    std::vector<T> items_;
    int grow_;
};
