#pragma once

// The console output of the grid benchmark, then a table: for each step the
// median CPU time of the grid and of the vector of strings at 100,000 and
// at 1,000,000 rows, and how much each grew from the one to the other (10
// is linear).

#include <benchmark/benchmark.h>

#include <map>
#include <string>

class GrowthTable : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    struct Times {
        std::map<long, double> byRows; // milliseconds
    };
    // By step ("Fill", "Scroll" ...), then "Grid" or "Vector".
    std::map<std::string, std::map<std::string, Times>> steps_;
    std::vector<std::string> order_;
};
