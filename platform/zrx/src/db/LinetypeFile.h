#pragma once

// Linetype definition files (.lin): for each linetype a header line
// "*NAME,description" and a pattern line "A,dash,dash,..." (positive dash,
// negative gap, 0 dot; no values for a continuous line). Lines starting
// with ";" are comments. Complex elements in brackets are skipped.

#include <string>
#include <vector>

namespace zrxdb {

struct LinetypeDefinition {
    std::string name;
    std::string description;
    std::vector<double> dashes;
};

// Where the file is: as given when that exists, else next to the host's
// libraries and program. Empty when it is nowhere.
std::string findLinetypeFile(const std::string& fileName);

// Reads the definitions; false with `error` naming the line on bad text.
bool readLinetypeFile(const std::string& path, std::vector<LinetypeDefinition>& definitions, std::string& error);

} // namespace zrxdb
