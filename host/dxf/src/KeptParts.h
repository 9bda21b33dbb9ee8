#pragma once

// The parts of a drawing file the drawing does not model, kept as their
// groups so that saving the drawing writes them back: header variables,
// classes, table records (views, user coordinate systems, dimension
// styles, viewports, records whose names the drawing cannot hold) and the
// objects (dictionaries, images' definitions, ...) other than those the
// writer makes itself (groups, layouts, multiline and plot styles).

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace dxf {

struct KeptGroup {
    int code;
    std::string value; // texts in UTF-8
};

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

    bool empty() const { return header.empty() && classes.empty() && tables.empty() && objects.empty(); }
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
