#pragma once

// The first row in view of each list @show listed in a session's output
// ("rows 26 to 44 in view"), in order.

#include <regex>
#include <string>
#include <vector>

inline std::vector<int> firstRowsShown(const std::string& output)
{
    std::vector<int> firsts;
    static const std::regex rows("rows ([0-9]+) to [0-9]+ in view");
    for (auto at = std::sregex_iterator(output.begin(), output.end(), rows); at != std::sregex_iterator(); ++at)
        firsts.push_back(std::stoi((*at)[1]));
    return firsts;
}
