#include "Release12Markers.h"

#include <algorithm>
#include <cstdlib>
#include <set>

namespace dxf {

namespace {

// The marker that ends a record's first subclass, and the groups that
// belong to its second one.
struct Second {
    const char* marker;
    std::set<int> codes;
};

// A dimension's own subclass by its type (the low bits of group 70).
std::vector<const char*> dimensionSubclasses(int type)
{
    switch (type & 7) {
    case 0: return {"AcDbAlignedDimension", "AcDbRotatedDimension"};
    case 1: return {"AcDbAlignedDimension"};
    case 2: return {"AcDb2LineAngularDimension"};
    case 3: return {"AcDbDiametricDimension"};
    case 4: return {"AcDbRadialDimension"};
    case 5: return {"AcDb3PointAngularDimension"};
    default: return {"AcDbOrdinateDimension"};
    }
}

} // namespace

std::vector<std::vector<const char*>> release12Markers(const std::string& type, const std::vector<KeptEntity::Group>& groups)
{
    std::vector<std::vector<const char*>> markers;
    if (groups.empty() || std::any_of(groups.begin(), groups.end(), [](const KeptEntity::Group& g) { return g.code == 100; }))
        return markers;
    std::vector<const char*> first;
    Second second{nullptr, {}};
    std::vector<const char*> seconds;
    if (type == "3DFACE") first = {"AcDbFace"};
    else if (type == "SOLID" || type == "TRACE") first = {"AcDbTrace"};
    else if (type == "SHAPE") first = {"AcDbShape"};
    else if (type == "INSERT") first = {"AcDbBlockReference"};
    else if (type == "TEXT") {
        first = {"AcDbText"};
        seconds = {"AcDbText"};
        second.codes = {73};
    } else if (type == "ATTDEF") {
        first = {"AcDbText"};
        seconds = {"AcDbAttributeDefinition"};
        second.codes = {3, 2, 70, 73, 74};
    } else if (type == "DIMENSION") {
        first = {"AcDbDimension"};
        int dimensionType = 0;
        for (const KeptEntity::Group& g : groups)
            if (g.code == 70) dimensionType = std::atoi(g.value.c_str());
        seconds = dimensionSubclasses(dimensionType);
        second.codes = {13, 14, 15, 16, 40, 50, 52};
    } else {
        return markers;
    }
    markers.resize(groups.size());
    // The common properties (a layer, a colour, ...) come first in a record
    // of release 12 as well; the kind's groups begin after them.
    static const std::set<int> common = {5, 6, 8, 48, 60, 62, 67, 370};
    std::size_t start = 0;
    while (start < groups.size() && common.count(groups[start].code) != 0) ++start;
    if (start < groups.size()) markers[start] = first;
    for (std::size_t i = start; i < groups.size() && !seconds.empty(); ++i) {
        if (groups[i].code >= 1000) break;
        if (second.codes.count(groups[i].code) != 0) {
            markers[i].insert(markers[i].end(), seconds.begin(), seconds.end());
            break;
        }
    }
    return markers;
}

} // namespace dxf
