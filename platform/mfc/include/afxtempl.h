/*
 * Wraps a std::vector in the class library's array interface, with signed positions and a size
 * that callers may set directly. Reads and writes of one element go through a single bounds check,
 * while the growing and inserting calls test their own arguments and fill any gap with
 * value-initialized elements. Bad arguments throw before the storage is touched, so a failed check
 * leaves the array as it was. A call that reallocates or shifts the storage invalidates references
 * and data pointers handed out earlier.
 */
#pragma once

#include "afx.h"

#include <type_traits>
#include <utility>
#include <vector>

// The class library's growable array. Every index outside the array is the
// framework's invalid-argument error, except where an operation grows it.
template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray : public CObject {
public:
    CArray() = default;
    ~CArray() override = default;
    // An array is not copied implicitly; Copy and Append duplicate elements on request.
    CArray(const CArray&) = delete;
    CArray& operator=(const CArray&) = delete;
    // Moving hands the storage over; the source is left empty.
    CArray(CArray&& other) noexcept : CObject(), items_(std::move(other.items_)), growBy_(other.growBy_)
    {
        // A moved-from vector is only promised to be valid after assignment, so clearing it makes
        // the empty source certain in both moves.
        other.items_.clear();
    }
    CArray& operator=(CArray&& other) noexcept
    {
        if (&other != this) {
            items_ = std::move(other.items_);
            other.items_.clear();
            growBy_ = other.growBy_;
        }
        return *this;
    }

    INT_PTR GetSize() const { return static_cast<INT_PTR>(items_.size()); }
    INT_PTR GetCount() const { return GetSize(); }
    // Gives -1 for an empty array, so a loop running up to and including it does nothing.
    INT_PTR GetUpperBound() const { return GetSize() - 1; }
    BOOL IsEmpty() const { return items_.empty(); }

    void SetSize(INT_PTR newSize, INT_PTR growBy = -1)
    {
        if (newSize < 0) AfxThrowInvalidArgException();
        if (growBy >= 0) growBy_ = growBy;
        items_.resize(static_cast<std::size_t>(newSize));
    }
    void RemoveAll() { items_.clear(); }
    // Room for count elements, so that a fill of a known size grows the
    // storage once.
    void Reserve(INT_PTR count)
    {
        if (count > 0) items_.reserve(static_cast<std::size_t>(count));
    }

    const TYPE& GetAt(INT_PTR index) const { return items_[checked(index)]; }
    TYPE& ElementAt(INT_PTR index) { return items_[checked(index)]; }
    void SetAt(INT_PTR index, ARG_TYPE element) { items_[checked(index)] = element; }
    const TYPE& operator[](INT_PTR index) const { return GetAt(index); }
    TYPE& operator[](INT_PTR index) { return ElementAt(index); }
    const TYPE* GetData() const { return items_.data(); }
    TYPE* GetData() { return items_.data(); }

    void SetAtGrow(INT_PTR index, ARG_TYPE element)
    {
        if (index < 0) AfxThrowInvalidArgException();
        if (index >= GetSize()) {
            // The resize may reallocate and leave element dangling. With 2 elements and index 5,
            // the size becomes 6 and positions 2 to 4 hold default values.
            TYPE copy(element); // element may live in this array
            items_.resize(static_cast<std::size_t>(index) + 1);
            items_[static_cast<std::size_t>(index)] = std::move(copy);
            return;
        }
        items_[static_cast<std::size_t>(index)] = element;
    }

    INT_PTR Add(ARG_TYPE element)
    {
        // ARG_TYPE may differ from TYPE, as with LPCTSTR and CString, so the element is built
        // explicitly before the vector can reallocate.
        items_.push_back(TYPE(element));
        return GetUpperBound();
    }
    // Adds an element that the caller gives up.
    INT_PTR Add(TYPE&& element)
        requires(!std::is_same_v<ARG_TYPE, TYPE>)
    {
        items_.push_back(std::move(element));
        return GetUpperBound();
    }

    INT_PTR Append(const CArray& source)
    {
        // A vector cannot insert a range of its own elements.
        if (&source == this) AfxThrowInvalidArgException();
        INT_PTR first = GetSize();
        items_.insert(items_.end(), source.items_.begin(), source.items_.end());
        return first;
    }

    void Copy(const CArray& source)
    {
        if (&source != this) items_ = source.items_;
    }

    void InsertAt(INT_PTR index, ARG_TYPE element, INT_PTR count = 1)
    {
        if (index < 0 || count < 0) AfxThrowInvalidArgException();
        TYPE copy(element);
        // Pads up to index first: inserting 2 copies at 5 into 3 elements gives a size of 7.
        if (index > GetSize()) items_.resize(static_cast<std::size_t>(index));
        items_.insert(items_.begin() + index, static_cast<std::size_t>(count), copy);
    }

    // Copies of the elements of another array inserted at startIndex.
    // Inserting an array into itself is an invalid argument.
    void InsertAt(INT_PTR startIndex, CArray* newArray)
    {
        if (startIndex < 0 || !newArray || newArray == this) AfxThrowInvalidArgException();
        if (startIndex > GetSize()) items_.resize(static_cast<std::size_t>(startIndex));
        items_.insert(items_.begin() + startIndex, newArray->items_.begin(), newArray->items_.end());
    }

    void RemoveAt(INT_PTR index, INT_PTR count = 1)
    {
        // The end itself is accepted when count is 0, and then nothing is erased.
        if (index < 0 || count < 0 || index + count > GetSize()) AfxThrowInvalidArgException();
        items_.erase(items_.begin() + index, items_.begin() + index + count);
    }

private:
    std::size_t checked(INT_PTR index) const
    {
        if (index < 0 || index >= GetSize()) AfxThrowInvalidArgException();
        return static_cast<std::size_t>(index);
    }

    std::vector<TYPE> items_;
    INT_PTR growBy_ = -1;
};
