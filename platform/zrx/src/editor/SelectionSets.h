#pragma once

// The selection sets handed out by zcedSSGet, by name, until freed.

#include "dbid.h"
#include "zadsdef.h"

#include <map>
#include <vector>

namespace zrx::editor {

class SelectionSets {
public:
    static SelectionSets& instance();

    // Keeps the entities under a new name written into ss.
    void add(std::vector<ZcDbObjectId> ids, zds_name ss);
    // The entities of a set; none for a name that is no set.
    const std::vector<ZcDbObjectId>* find(const zds_name ss) const;
    bool free(const zds_name ss);
    void clear() { sets_.clear(); }

private:
    SelectionSets() = default;
    // A set's name is (number, kMark): no entity name has a second half
    // that large, so a set is never taken for an entity.
    static constexpr std::int64_t kMark = 0x535300000000LL;
    std::map<std::int64_t, std::vector<ZcDbObjectId>> sets_;
    std::int64_t next_ = 1;
};

} // namespace zrx::editor
