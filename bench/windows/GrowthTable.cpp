/*
 * Collects median CPU times while the usual console report is printed, then sets them side by side
 * in one table. ReportRuns files each median under its step, container and row count as results
 * arrive, and Finalize prints what has gathered, in the order the steps first appeared.
 */
#include "GrowthTable.h"

#include <algorithm>
#include <cstdio>

namespace {

double milliseconds(double time, benchmark::TimeUnit unit)
{
    switch (unit) {
    case benchmark::kNanosecond: return time / 1e6;
    case benchmark::kMicrosecond: return time / 1e3;
    case benchmark::kMillisecond: return time;
    case benchmark::kSecond: return time * 1e3;
    }
    return time;
}

std::string cell(const std::map<long, double>& times, long rows)
{
    auto found = times.find(rows);
    if (found == times.end()) return "-";
    char text[32];
    std::snprintf(text, sizeof text, "%.4g", found->second);
    return text;
}

std::string ratio(const std::map<long, double>& times)
{
    auto small = times.find(100000), large = times.find(1000000);
    // Growth needs both sizes and a time above zero to divide by; 2 ms and 24 ms give "12.0x".
    if (small == times.end() || large == times.end() || small->second <= 0) return "-";
    char text[32];
    std::snprintf(text, sizeof text, "%.1fx", large->second / small->second);
    return text;
}

} // namespace

void GrowthTable::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // Medians exist only when a benchmark is repeated; a single repetition adds nothing to the
        // table.
        if (run.error_occurred || run.run_type != Run::RT_Aggregate || run.aggregate_name != "median") continue;
        // "BM_Grid_Scroll" with the rows as its argument.
        const std::string& name = run.run_name.function_name;
        // Searching from 3 skips the underscore in "BM_": "BM_Grid_Scroll" gives 7, hence "Grid"
        // and "Scroll".
        const auto second = name.find('_', 3);
        if (name.rfind("BM_", 0) != 0 || second == std::string::npos) continue;
        const std::string kind = name.substr(3, second - 3), step = name.substr(second + 1);
        if (std::find(order_.begin(), order_.end(), step) == order_.end()) order_.push_back(step);
        // The argument text must start with a number, or stol throws.
        steps_[step][kind].byRows[std::stol(run.run_name.args)] = milliseconds(run.GetAdjustedCPUTime(), run.time_unit);
    }
}

void GrowthTable::Finalize()
{
    ConsoleReporter::Finalize();
    std::printf("\nMedian CPU time in ms; growth from 100,000 to 1,000,000 rows (10x is linear)\n");
    std::printf("%-14s %12s %12s %8s   %12s %12s %8s\n", "step", "grid 1e5", "grid 1e6", "growth", "vector 1e5",
                "vector 1e6", "growth");
    for (const std::string& step : order_) {
        // A missing container gets an empty map here, so its columns show dashes.
        const auto& grid = steps_[step]["Grid"].byRows;
        const auto& vector = steps_[step]["Vector"].byRows;
        std::printf("%-14s %12s %12s %8s   %12s %12s %8s\n", step.c_str(), cell(grid, 100000).c_str(),
                    cell(grid, 1000000).c_str(), ratio(grid).c_str(), cell(vector, 100000).c_str(),
                    cell(vector, 1000000).c_str(), ratio(vector).c_str());
    }
    std::fflush(stdout);
}
