#pragma once

// Identity of database objects: the handle (a number stable for the life
// of the drawing, written to and read from drawing files) and the object
// id (a session value that opens the object in constant time).

#include <cstddef>
#include <cstdint>
#include <functional>

typedef char ZTCHAR;

class ZcDbDatabase;
class ZcDbInternals;

class ZcDbHandle {
public:
    ZcDbHandle() = default;
    explicit ZcDbHandle(std::uint64_t value) : value_(value) {}
    // From the hexadecimal text of drawing files ("1F"); bad text gives
    // the null handle.
    explicit ZcDbHandle(const ZTCHAR* hex);

    bool isNull() const { return value_ == 0; }
    std::uint64_t value() const { return value_; }
    // Hexadecimal upper-case text without leading zeros, as in drawing
    // files. The buffer must hold 17 characters.
    void getIntoAsciiBuffer(ZTCHAR* buffer, std::size_t size = 17) const;

    bool operator==(const ZcDbHandle& other) const { return value_ == other.value_; }
    bool operator!=(const ZcDbHandle& other) const { return value_ != other.value_; }
    bool operator<(const ZcDbHandle& other) const { return value_ < other.value_; }

private:
    std::uint64_t value_ = 0;
};

// Only the database makes ids other than the null id.
class ZcDbObjectId {
public:
    ZcDbObjectId() = default;
    static const ZcDbObjectId kNull;

    bool isNull() const { return db_ == 0; }
    // Names an object of a drawing that still exists (erased or not).
    bool isValid() const;
    bool isErased() const;
    ZcDbHandle handle() const;
    ZcDbDatabase* database() const;

    bool operator==(const ZcDbObjectId& other) const { return db_ == other.db_ && index_ == other.index_; }
    bool operator!=(const ZcDbObjectId& other) const { return !(*this == other); }
    bool operator<(const ZcDbObjectId& other) const
    {
        return db_ != other.db_ ? db_ < other.db_ : index_ < other.index_;
    }
    bool operator>(const ZcDbObjectId& other) const { return other < *this; }
    std::size_t hashValue() const { return (static_cast<std::size_t>(db_) << 32) ^ index_; }

    // The id as one integer, for code that keeps ids without the database's
    // headers (the graph model), and back. An integer that no id gave names
    // no object: opening it fails.
    std::int64_t asOldId() const { return (static_cast<std::int64_t>(db_) << 32) | index_; }
    ZcDbObjectId& setFromOldId(std::int64_t oldId)
    {
        db_ = static_cast<std::uint32_t>(static_cast<std::uint64_t>(oldId) >> 32);
        index_ = static_cast<std::uint32_t>(oldId);
        return *this;
    }

private:
    friend class ZcDbInternals;
    ZcDbObjectId(std::uint32_t db, std::uint32_t index) : db_(db), index_(index) {}

    std::uint32_t db_ = 0;
    std::uint32_t index_ = 0;
};

template <>
struct std::hash<ZcDbObjectId> {
    std::size_t operator()(const ZcDbObjectId& id) const noexcept { return id.hashValue(); }
};
