#pragma once

// The predefined hatch patterns of the stand-in: lines at an angle through
// a base point, repeated at an offset (along and across the line), with
// dashes. Definitions are the host's own, in millimetres.

#include <string>
#include <vector>

namespace zrxdb {

struct PatternLine {
    double angleDegrees;
    double baseX, baseY;
    double offsetAlong, offsetAcross;
    std::vector<double> dashes;
};

// The lines of a predefined pattern (upper-case name); none for SOLID;
// false for an unknown name.
bool predefinedPattern(const std::string& name, std::vector<PatternLine>& lines);

} // namespace zrxdb
