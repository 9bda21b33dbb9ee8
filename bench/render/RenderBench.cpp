// Rendering drawings to PNG with cadhost, each a whole process: the wall
// time and the peak memory (resident set) of the picture of an INSERT
// array of 32767 x 32767 copies (a 208-byte file), of its far corner
// zoomed into, and of a 100 x 100 array whose 10,000 copies are all
// drawn, beside the baseline of an empty drawing measured in the same run.
//
// The goal for the large array: within 2x the empty drawing's memory and
// under a second. The program prints its table and exits with 1 when the
// goal is missed.

#include "BenchTiming.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using bench::median;

constexpr int kRuns = 5;

struct Figures {
    double seconds;
    double megabytes;
};

// One cadhost run: its wall time and its peak resident memory.
Figures runOnce(const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    std::vector<std::string> copy = arguments;
    for (std::string& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    Figures figures{};
    figures.seconds = bench::seconds([&] {
        pid_t child = ::fork();
        if (child == 0) {
            if (std::freopen("/dev/null", "w", stdout) == nullptr) ::_exit(126);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        int status = 0;
        rusage usage{};
        ::wait4(child, &status, 0, &usage);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::fprintf(stderr, "%s failed (status %d)\n", arguments.front().c_str(), status);
            std::exit(2);
        }
        figures.megabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
    });
    return figures;
}

Figures measure(const std::vector<std::string>& arguments)
{
    std::vector<double> times, memory;
    for (int run = 0; run < kRuns; ++run) {
        Figures f = runOnce(arguments);
        times.push_back(f.seconds);
        memory.push_back(f.megabytes);
    }
    return {median(times), median(memory)};
}

} // namespace

int main(int, char** argv)
{
    const fs::path cadhost = fs::canonical(fs::path(argv[0]).parent_path() / "cadhost");
    const fs::path corpus = fs::path(PLOTVIK_SOURCE_DIR) / "tests/fuzz/corpus/DxfFile";
    const fs::path folder = fs::temp_directory_path() / ("bench_render_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string picture = (folder / "picture.png").string();
    {
        std::ofstream(folder / "empty.dxf") << "  0\nSECTION\n  2\nENTITIES\n  0\nENDSEC\n  0\nEOF\n";
        std::ofstream(folder / "corner.scr") << "ZOOM\nW\n327600,327600\n327700,327700\nRENDER\n" << picture << "\n";
    }
    auto render = [&](const fs::path& drawing) {
        return std::vector<std::string>{cadhost.string(), "--no-plugin", "--open", drawing.string(), "--render", picture};
    };
    const Figures empty = measure(render(folder / "empty.dxf"));
    struct Row {
        const char* what;
        Figures figures;
    } rows[] = {
        {"100 x 100 array, every copy drawn", measure(render(corpus / "insert-array-100-by-100.dxf"))},
        {"32767 x 32767 array, whole", measure(render(corpus / "fault-insert-array-32767-by-32767.dxf"))},
        {"32767 x 32767 array, far corner",
         measure({cadhost.string(), "--no-plugin", "--open", (corpus / "fault-insert-array-32767-by-32767.dxf").string(),
                  "--script", (folder / "corner.scr").string()})},
    };
    std::printf("Rendering to PNG (1600 x 1200), cadhost processes, median of %d runs\n", kRuns);
    std::printf("%-36s %10s %10s %10s %10s\n", "drawing", "seconds", "peak MB", "x time", "x memory");
    std::printf("%-36s %10.3f %10.1f %10s %10s\n", "empty drawing (baseline)", empty.seconds, empty.megabytes, "1.00", "1.00");
    for (const Row& row : rows)
        std::printf("%-36s %10.3f %10.1f %10.2f %10.2f\n", row.what, row.figures.seconds, row.figures.megabytes,
                    row.figures.seconds / empty.seconds, row.figures.megabytes / empty.megabytes);
    fs::remove_all(folder);
    const Figures& large = rows[1].figures;
    const bool met = large.seconds < 1.0 && large.megabytes <= 2.0 * empty.megabytes;
    std::printf("Goal for the 32767 x 32767 array (under a second, within 2x the memory): %s\n", met ? "met" : "MISSED");
    return met ? 0 : 1;
}
