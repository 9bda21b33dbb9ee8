#pragma once

#include "GroupReader.h"

#include <string>
#include <string_view>
#include <vector>

namespace dxf {

// The values of groups looked up by code, for a run of groups that can
// find its first group of a code (a whole record, or a part of one).
template <class Groups>
struct GroupValues {
    bool has(int code) const { return self().find(code) != nullptr; }
    double real(int code, double fallback = 0.0) const
    {
        const Group* g = self().find(code);
        return g != nullptr ? g->real : fallback;
    }
    long long integer(int code, long long fallback = 0) const
    {
        const Group* g = self().find(code);
        return g != nullptr ? g->integer : fallback;
    }
    std::string_view text(int code, std::string_view fallback = {}) const
    {
        const Group* g = self().find(code);
        return g != nullptr ? g->value : fallback;
    }

private:
    const Groups& self() const { return static_cast<const Groups&>(*this); }
};

// The groups of one record of a DXF file: from its type (group 0) up to
// the next record. Values point into the file's text.
struct Record : GroupValues<Record> {
    std::string_view type;
    std::size_t line = 0;
    std::vector<Group> groups;

    const Group* find(int code) const
    {
        for (const Group& g : groups)
            if (g.code == code) return &g;
        return nullptr;
    }
};

// Reads the record under the cursor (a group 0) and moves past it.
inline void readRecord(GroupReader& in, Record& record)
{
    record.type = in.current().value;
    record.line = in.current().line;
    record.groups.clear();
    in.next();
    while (!in.atEnd() && in.current().code != 0) {
        record.groups.push_back(in.current());
        in.next();
    }
}

} // namespace dxf
