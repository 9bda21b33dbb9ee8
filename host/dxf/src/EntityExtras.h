#pragma once

// The groups of a modelled entity that its model does not hold (a line's
// thickness and extrusion, a text's flow direction, a leader's path type,
// true colours, transparency, ...) and its extension dictionary, kept by
// handle and written back where they stood: each group after the subclass
// marker it followed, after what the kind writes there itself.

#include "GroupWriter.h"
#include "KeptGroup.h"
#include "kinds/KeptEntity.h"
#include "Record.h"

#include <bitset>
#include <set>
#include <cstdint>
#include <string>
#include <vector>

namespace dxf {

struct EntityExtras {
    // The groups in braces (group 102) before the owner: extension
    // dictionary and reactors.
    std::vector<KeptGroup> braces;
    // Each group with the number of subclass markers before it in the
    // record (kAtEnd for a record without markers, as release 12 writes).
    struct Extra {
        int subclass;
        KeptGroup group;
    };
    static constexpr int kAtEnd = 1 << 20;
    std::vector<Extra> groups;
    // The dimension-style overrides of the file format's own application
    // (ACAD's "DSTYLE" list) other than those the model holds (arrow size
    // 41, scale 40): each a 1070 with the variable's group code and its
    // value.
    std::vector<KeptGroup> styleOverrides;
    // The attributes that follow a reference the drawing holds without
    // them (a reference in rows and columns), with their SEQEND.
    std::vector<KeptEntity::Follower> attributes;

    // An object embedded after the entity's own groups (from group 101:
    // release 2018's columns of a multi-line text), written back after
    // them as read.
    std::vector<KeptGroup> embedded;
    // The record type the entity came as where its kind writes another
    // ("POLYLINE" for a lightweight polyline read from an old-style 2D
    // polyline), to be written back as that; empty for its kind's own.
    std::string recordType;
    // The VERTEX records of an old-style 2D polyline, in the file's order,
    // and its SEQEND: each with the groups the polyline's model does not
    // hold (all of them for a frame point of a spline-fit polyline, which
    // the model leaves out). Vertices mostly keep the same groups (their
    // flags, their elevation), so each names its list among `vertexGroups`.
    struct Vertex {
        std::uint64_t handle = 0; // of the file; 0 for none
        std::uint32_t groups = 0; // in vertexGroups
        bool frame = false;
        bool widths = false; // it gave widths (40, 41) of its own
    };
    std::vector<Vertex> vertices;
    std::vector<std::vector<Extra>> vertexGroups;
    std::uint64_t seqend = 0;

    bool empty() const
    {
        return braces.empty() && groups.empty() && styleOverrides.empty() && attributes.empty() && recordType.empty() &&
               embedded.empty();
    }
    // Whether a group of this code is kept (the kind then writes none of
    // its own for it).
    bool keeps(int code) const;
    // The value of the first kept group of this code; none when none is.
    const std::string* text(int code) const;
    // Whether the braces hold this application's group ("{ACAD_REACTORS").
    bool hasBraces(const char* name) const;
};

// The extras of a record of a modelled kind whose model holds the groups
// `held` gives (its field table's, EntityKind::heldGroups) besides those
// of every entity; none when `held` is null. Texts decoded by `decode`.
// Points (10, 20) that follow a group of the code `pointsAfter` are kept
// though the model holds points elsewhere (EntityKind::keptPointsAfter).
template <class Decode>
EntityExtras entityExtras(const std::set<int>* held, const Record& r, std::size_t xdataStart, Decode decode, int pointsAfter = 0);

// Whether every entity's model holds groups of this code (handle, layer,
// colour, ...).
bool commonGroup(int code);

// Writes the extras of one entity as its kind writes it: watches the codes
// written and, before each subclass marker, writes the kept groups of the
// subclass that ends there whose codes were not written in it.
class ExtrasWriter : public GroupWriter::Watcher {
public:
    ExtrasWriter(GroupWriter& out, const std::vector<EntityExtras::Extra>& groups) : out_(out), groups_(groups) {}
    void before(int code) override;
    // The kept groups of the last subclass and of none.
    void finish();

private:
    void flush(int subclass, int last);

    GroupWriter& out_;
    const std::vector<EntityExtras::Extra>& groups_;
    int subclass_ = 0;
    std::bitset<kLastGroupCode + 1> written_;
};

template <class Decode>
EntityExtras entityExtras(const std::set<int>* held, const Record& r, std::size_t xdataStart, Decode decode, int pointsAfter)
{
    EntityExtras extras;
    if (held == nullptr) return extras;
    auto holds = [held](int code) { return commonGroup(code) || held->count(code) != 0; };
    bool markers = false;
    for (std::size_t i = 0; i < xdataStart && !markers; ++i) markers = r.groups[i].code == 100;
    int subclass = 0;
    bool inBraces = false, ownerSeen = false;
    bool outsidePoints = false;
    for (std::size_t i = 0; i < xdataStart; ++i) {
        const Group& g = r.groups[i];
        if (pointsAfter != 0) outsidePoints = g.code == pointsAfter || (outsidePoints && (g.code == 10 || g.code == 20));
        // An embedded object (release 2018's text columns), kept whole.
        if (g.code == 101) {
            for (; i < xdataStart; ++i)
                extras.embedded.push_back({r.groups[i].code, groupType(r.groups[i].code) == GroupType::Text
                                                                 ? decode(r.groups[i].value)
                                                                 : std::string(r.groups[i].value)});
            break;
        }
        if (g.code == 102) {
            bool opens = !g.value.empty() && g.value.front() == '{';
            if (subclass == 0 && (opens || inBraces)) extras.braces.push_back({g.code, std::string(g.value)});
            inBraces = opens;
            continue;
        }
        if (inBraces) {
            if (subclass == 0) extras.braces.push_back({g.code, std::string(g.value)});
            continue;
        }
        if (g.code == 100) {
            ++subclass;
            continue;
        }
        if (g.code == 330 && !ownerSeen) {
            ownerSeen = true;
            continue;
        }
        if (g.code < 0 || g.code > kLastGroupCode || (!outsidePoints && holds(g.code))) continue;
        std::string value = groupType(g.code) == GroupType::Text ? decode(g.value) : std::string(g.value);
        extras.groups.push_back({markers ? subclass : EntityExtras::kAtEnd, {g.code, std::move(value)}});
    }
    bool acad = false, list = false;
    for (std::size_t i = xdataStart; i < r.groups.size(); ++i) {
        const Group& g = r.groups[i];
        if (g.code == 1001) acad = g.value == "ACAD";
        else if (acad && g.code == 1002) list = g.value == "{" && i > 0 && r.groups[i - 1].code == 1000 && r.groups[i - 1].value == "DSTYLE";
        else if (acad && list && g.code == 1070 && i + 1 < r.groups.size() && r.groups[i + 1].code != 1002) {
            const Group& value = r.groups[i + 1];
            if (g.integer != 41 && g.integer != 40) {
                extras.styleOverrides.push_back({g.code, std::string(g.value)});
                extras.styleOverrides.push_back(
                    {value.code, groupType(value.code) == GroupType::Text ? decode(value.value) : std::string(value.value)});
            }
            ++i;
        }
    }
    return extras;
}

} // namespace dxf
