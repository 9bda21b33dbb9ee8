#pragma once

// The parts of a drawing file the drawing does not model, kept as their
// groups so that saving the drawing writes them back: header variables,
// classes, table records (views, user coordinate systems, dimension
// styles, viewports, records whose names the drawing cannot hold) and the
// objects (dictionaries, images' definitions, ...) other than those the
// writer makes itself (groups, layouts, multiline and plot styles).

#include "EntityExtrasTable.h"
#include "KeptGroup.h"
#include "dbid.h"

#include <cstdint>
#include <unordered_map>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace dxf {

struct KeptRecord {
    std::string type;
    std::uint64_t handle = 0;     // its own (group 5, or 105 of a dimension style); 0 for none
    std::vector<KeptGroup> groups; // all after group 0
};

struct KeptParts {
    // Each variable: its group 9 and its values.
    std::vector<std::vector<KeptGroup>> header;
    std::vector<KeptRecord> classes;
    // By table name ("DIMSTYLE").
    std::map<std::string, std::vector<KeptRecord>> tables;
    std::vector<KeptRecord> objects;
    // Entries of the file's root dictionary that lead to kept objects: the
    // name, then the group (350 or 360) with the handle.
    std::vector<std::pair<std::string, KeptGroup>> rootEntries;
    std::uint64_t rootHandle = 0;
    // The handles of what the writer writes itself, as the file gave them,
    // so that nothing read is renumbered: the tables the drawing does not
    // hold (by name, "VPORT"), each block's begin and end records (by
    // upper-case block name).
    std::map<std::string, std::uint64_t> tableHandles;
    std::map<std::string, std::pair<std::uint64_t, std::uint64_t>> blockEnds;
    // The groups of the table records the drawing models (layers,
    // linetypes, text styles, applications, block records), by handle: the
    // writer writes back those it does not write from the drawing.
    std::map<std::uint64_t, std::vector<KeptGroup>> recordGroups;
    // What modelled entities held that their models do not, by entity.
    EntityExtrasTable entityExtras;
    // The SEQEND records' handles of 3D polylines, by polyline.
    std::map<std::uint64_t, std::uint64_t> seqends;
    // The file's active viewport whole; the writer changes only the view
    // in it.
    KeptRecord activeViewport;
    // The layout dictionary, its layouts and what they own: written back
    // when they lay out every layout block of the drawing.
    std::set<std::uint64_t> layoutTree;

    bool empty() const
    {
        return header.empty() && classes.empty() && tables.empty() && objects.empty() && tableHandles.empty() &&
               blockEnds.empty() && activeViewport.type.empty() && entityExtras.empty() &&
               seqends.empty() && recordGroups.empty();
    }
    // The kept object with this handle, or none.
    const KeptRecord* object(std::uint64_t handle) const
    {
        for (const KeptRecord& r : objects)
            if (r.handle == handle) return &r;
        return nullptr;
    }
    // The handle a root dictionary entry leads to ("ACAD_GROUP"), or 0.
    std::uint64_t rootEntry(const std::string& upperName) const;
    // A header variable's groups ("$INSUNITS"), or none.
    const std::vector<KeptGroup>* variable(const std::string& name) const
    {
        for (const auto& v : header)
            if (!v.empty() && v.front().value == name) return &v;
        return nullptr;
    }
};

// Whether a group's value is a handle (of an object it refers to).
inline bool isHandleCode(int code)
{
    return code == 5 || code == 105 || (code >= 320 && code <= 369) || (code >= 390 && code <= 399) || code == 480 ||
           code == 481 || code == 1005;
}

} // namespace dxf
