// How fast a series text file of a million points is written and read.
//
// Each step runs several times and the median is reported, in seconds and
// in MB/s of file size, with the best run beside it (the machine may be
// busy with other work). The baseline is measured in the same run on the
// same file: reading its bytes and counting its lines, which is the least
// any reader of the file has to do.

#include "Seria.h"
#include "SeriesText.h"
#include "UI_File.h"

#include "ui/Transcript.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kPoints = 1'000'000;
constexpr int kRuns = 7;

struct Timing {
    double median;
    double best;
};

Timing timeRuns(const std::function<void()>& step)
{
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        auto start = std::chrono::steady_clock::now();
        step();
        times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.front()};
}

// The baseline: the file's bytes read in large blocks and its lines counted.
long countLines(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<char> block(1 << 20);
    long lines = 0;
    while (in) {
        in.read(block.data(), static_cast<std::streamsize>(block.size()));
        lines += std::count(block.data(), block.data() + in.gcount(), '\n');
    }
    return lines;
}

void report(const char* what, Timing t, double megabytes)
{
    std::printf("%-34s %8.3f s %8.1f MB/s   (best %.3f s, %.1f MB/s)\n", what, t.median, megabytes / t.median, t.best,
        megabytes / t.best);
}

} // namespace

int main()
{
    ui::Transcript::instance().setEcho(true);
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("plotvik_bench_" + std::to_string(::getpid()) + ".csv");

    Punkty points;
    points.SetSize(0, kPoints);
    for (int i = 0; i < kPoints; ++i) {
        double x = i * 0.001;
        points.Add(Punkt(x, x * x - 3.5, (i % 7) * -0.25, (i % 10 == 0) ? "P" : ""));
    }
    Seria series;
    series.setPoints(points);

    bool written = true;
    Timing writing = timeRuns([&] { written = series.saveToFile(path.c_str(), ";", ",") && written; });
    if (!written) {
        std::fprintf(stderr, "The benchmark file %s could not be written.\n", path.c_str());
        return 1;
    }
    double megabytes = static_cast<double>(std::filesystem::file_size(path)) / 1e6;

    long lines = 0;
    Timing baseline = timeRuns([&] { lines = countLines(path); });
    INT_PTR loaded = 0;
    Timing reading = timeRuns([&] {
        Punkty back;
        back.loadFromFile(path.c_str(), ";", ",");
        loaded = back.GetSize();
    });
    // The two parts of loading: the file's bytes into memory, and the
    // points read from bytes already in memory.
    Timing bytesIn = timeRuns([&] {
        std::string bytes;
        UI_File(path.c_str()).readAll(bytes);
    });
    std::string bytes;
    UI_File(path.c_str()).readAll(bytes);
    Timing sizing = timeRuns([&] {
        Punkty back;
        back.SetSize(kPoints);
    });
    Timing parsing = timeRuns([&] {
        Punkty back;
        readSeriesText(bytes, ";", back);
    });
    std::filesystem::remove(path);

    std::printf("Series file of %d points, %.1f MB, median of %d runs\n", kPoints, megabytes, kRuns);
    report("baseline: read bytes, count lines", baseline, megabytes);
    report("Punkty::loadFromFile", reading, megabytes);
    report("  of it: the bytes into memory", bytesIn, megabytes);
    report("  of it: the points from the bytes", parsing, megabytes);
    report("    of it: room for the points", sizing, megabytes);
    std::printf("%-34s %8.2f (the goal: 0.3 or more)\n", "baseline / Punkty::loadFromFile", baseline.median / reading.median);
    report("Seria::saveToFile", writing, megabytes);
    if (lines != kPoints || loaded != kPoints) {
        std::fprintf(stderr, "Expected %d lines and points, got %ld lines and %ld points.\n", kPoints, lines,
            static_cast<long>(loaded));
        return 1;
    }
    return 0;
}
