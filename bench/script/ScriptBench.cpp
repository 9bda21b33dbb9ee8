// Scripts of many commands, each run by cadhost as a whole process, as a
// drafter's long script runs: 10,000 to 80,000 LINE commands of one
// segment each, beside a baseline measured in the same run: the same
// number of REGEN commands, which go through the same command loop and
// its after-command checks but add nothing to the drawing.
//
// Each figure is the median of several runs. The cost of a script must
// grow linearly with its commands: each doubling of the LINE script may
// at most take 2.5 times as long (a cost that grew with the square would
// take 4 times). The program prints its table and exits with 1 when a
// growth check fails.

#include "BenchTiming.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using bench::median;
using bench::seconds;

constexpr int kRuns = 3;

fs::path writeScript(const fs::path& folder, const std::string& kind, long commands)
{
    fs::path path = folder / (kind + "-" + std::to_string(commands) + ".scr");
    std::ofstream out(path);
    for (long i = 0; i < commands; ++i) {
        if (kind == "LINE") out << "LINE\n" << i % 1000 << ',' << i / 1000 << '\n' << i % 1000 + 1 << ',' << i / 1000 << "\n\n";
        else out << "REGEN\n";
    }
    return path;
}

double runScript(const fs::path& cadhost, const fs::path& script)
{
    std::string command = cadhost.string() + " --no-plugin --strict --script " + script.string() + " > /dev/null";
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        int status = 0;
        times.push_back(seconds([&] { status = std::system(command.c_str()); }));
        if (status != 0) {
            std::fprintf(stderr, "%s failed (status %d)\n", command.c_str(), status);
            std::exit(2);
        }
    }
    return median(times);
}

} // namespace

int main(int, char** argv)
{
    fs::path cadhost = fs::canonical(fs::path("/proc/self/exe")).parent_path() / "cadhost";
    if (!fs::exists(cadhost)) {
        std::fprintf(stderr, "no %s next to %s: build it first (make build)\n", cadhost.c_str(), argv[0]);
        return 2;
    }
    fs::path folder = fs::temp_directory_path() / ("bench_script." + std::to_string(::getpid()));
    fs::create_directories(folder);

    std::printf("Scripts run by cadhost, medians of %d runs (seconds)\n", kRuns);
    std::printf("%10s %10s %10s %12s %12s\n", "commands", "LINE", "REGEN", "LINE/REGEN", "LINE growth");
    bool linear = true;
    double previous = 0;
    for (long commands : {10000L, 20000L, 40000L, 80000L}) {
        double lines = runScript(cadhost, writeScript(folder, "LINE", commands));
        double regens = runScript(cadhost, writeScript(folder, "REGEN", commands));
        double growth = previous > 0 ? lines / previous : 0;
        if (previous > 0 && growth > 2.5) linear = false;
        if (previous > 0) std::printf("%10ld %10.3f %10.3f %12.2f %12.2f\n", commands, lines, regens, lines / regens, growth);
        else std::printf("%10ld %10.3f %10.3f %12.2f %12s\n", commands, lines, regens, lines / regens, "");
        previous = lines;
    }
    fs::remove_all(folder);
    std::printf("%s\n", linear ? "LINE scripts grow linearly (each doubling at most 2.5 times)" : "NOT LINEAR");
    return linear ? 0 : 1;
}
