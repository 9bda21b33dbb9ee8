#include "EntityExtras.h"

#include "DxfText.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>

namespace dxf {

namespace {

// What every entity's model holds: handle, owner, layer, linetype, colour,
// linetype scale, visibility, paper space, line weight.
const std::set<int> kCommon = {5, 8, 6, 62, 48, 60, 67, 370};

// The groups each listed kind's model holds (its reader's fields).
const std::map<std::string, std::set<int>>& heldByKind()
{
    static const std::map<std::string, std::set<int>> held = {
        {"LINE", {10, 20, 30, 11, 21, 31}},
        {"POINT", {10, 20, 30}},
        {"CIRCLE", {10, 20, 30, 40, 210, 220, 230}},
        {"ARC", {10, 20, 30, 40, 50, 51, 210, 220, 230}},
        {"ELLIPSE", {10, 20, 30, 11, 21, 31, 40, 41, 42, 210, 220, 230}},
        // Vertex identifiers (91) belong to their vertices, which the
        // model holds.
        {"LWPOLYLINE", {90, 70, 38, 43, 10, 20, 40, 41, 42, 91, 210, 220, 230}},
        {"MTEXT", {10, 20, 30, 40, 41, 71, 1, 3, 7, 11, 21, 31, 50, 210, 220, 230}},
        {"LEADER", {10, 20, 30, 71, 76, 210, 220, 230}},
        // The boundary loops with their boundary entities, style and
        // pattern; not the seed points, the pattern's double flag (77),
        // pixel size (47) or gradient (450..470).
        {"HATCH", {10, 20, 30, 210, 220, 230, 2, 70, 71, 91, 92, 72, 73, 93, 42, 11, 21, 40, 50, 51, 97, 330, 75, 76, 52, 41,
                   78, 53, 43, 44, 45, 46, 79, 49}},
        {"INSERT", {66, 2, 10, 20, 30, 41, 42, 43, 50, 70, 71, 44, 45, 210, 220, 230}},
        // Of the flags (70) the model holds only "closed", of the record's
        // point (10) only a 2D polyline's elevation: the flags, the point
        // and the normal are kept, and the kind writes them from what it
        // holds and what was kept.
        {"POLYLINE", {66}},
        // A 2D vertex's elevation (30) is the polyline's; the vertex's
        // own is kept.
        {"VERTEX", {10, 20, 40, 41, 42}},
        {"frame VERTEX", {}},
    };
    return held;
}

} // namespace

const HeldGroups* heldGroups(const std::string& type)
{
    static const std::map<std::string, HeldGroups, std::less<>> byKind = [] {
        std::map<std::string, HeldGroups, std::less<>> map;
        for (const auto& [kind, codes] : heldByKind()) {
            HeldGroups& held = map[kind];
            for (int code : kCommon) held.set(static_cast<std::size_t>(code));
            for (int code : codes) held.set(static_cast<std::size_t>(code));
        }
        return map;
    }();
    auto found = byKind.find(type);
    return found != byKind.end() ? &found->second : nullptr;
}

int pointsOutsideModelAfter(const std::string& type) { return type == "HATCH" ? 98 : 0; }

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
    if (code >= 0 && code <= kLastGroupCode) written_.set(static_cast<std::size_t>(code));
}

void ExtrasWriter::finish() { flush(subclass_, EntityExtras::kAtEnd); }

} // namespace dxf
