/*
 * Looks up the groups kept for an entity and merges them into the output while its kind writes it.
 * before() must hear of each group ahead of its writing: it marks the code, and at a subclass
 * marker flushes the ending subclass and clears the marks. finish() must follow the last group, or
 * the last subclass's kept groups are lost.
 */
#include "EntityExtras.h"

#include "DxfText.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <string>

namespace dxf {

namespace {

// What every entity's model holds: handle, owner, layer, linetype, colour,
// linetype scale, visibility, paper space, line weight.
const std::set<int> kCommon = {5, 8, 6, 62, 48, 60, 67, 370};

} // namespace

bool commonGroup(int code) { return kCommon.count(code) != 0; }

bool EntityExtras::keeps(int code) const
{
    return std::any_of(groups.begin(), groups.end(), [code](const Extra& e) { return e.group.code == code; });
}

const std::string* EntityExtras::text(int code) const
{
    for (const Extra& e : groups)
        if (e.group.code == code) return &e.group.value;
    return nullptr;
}

bool EntityExtras::hasBraces(const char* name) const
{
    return std::any_of(braces.begin(), braces.end(), [name](const KeptGroup& g) { return g.code == 102 && g.value == name; });
}

void ExtrasWriter::flush(int subclass, int last)
{
    for (const EntityExtras::Extra& e : groups_) {
        // A kept 39 of subclass 1 is skipped if the kind wrote a 39 there itself.
        if (e.subclass < subclass || e.subclass > last || written_.test(static_cast<std::size_t>(e.group.code))) continue;
        out_.text(e.group.code, groupType(e.group.code) == GroupType::Text ? encodeText(e.group.value) : e.group.value);
    }
}

void ExtrasWriter::before(int code)
{
    if (code == 100) {
        flush(subclass_, subclass_);
        ++subclass_;
        written_.reset();
        return;
    }
    // bitset::set throws beyond its size, hence the range test.
    if (code >= 0 && code <= kLastGroupCode) written_.set(static_cast<std::size_t>(code));
}

void ExtrasWriter::finish() { flush(subclass_, EntityExtras::kAtEnd); }

} // namespace dxf
