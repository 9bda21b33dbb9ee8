// How fast a drawing with a 3D polyline of a million vertices is saved as
// DXF and opened again, and how much memory opening takes at its peak: for
// a file of 300,000 lines that each carry a thickness (a group the line's
// model does not hold, so each line keeps it), beside the same lines
// without it.
//
// The baseline is measured in the same run: the very bytes of the saved
// file, written line by line through a plain buffered stream (std::ofstream)
// to a file of its own. Saving has to produce those bytes from the drawing
// as well, so the ratio of the two says what the writer costs beyond
// output. Each step runs several times; the median is reported with the
// best run beside it (the machine may be busy with other work).

#include "dbents.h"
#include "dbmain.h"
#include "zrx/Drawings.h"
#include "dxf/DxfFile.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kVertices = 1'000'000;
constexpr int kRuns = 5;
constexpr int kLines = 300'000;

struct Timing {
    double median;
    double best;
};

Timing timeRuns(int runs, const std::function<void()>& step)
{
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        auto start = std::chrono::steady_clock::now();
        step();
        times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.front()};
}

void report(const char* what, Timing t, double megabytes)
{
    std::printf("%-44s median %7.3f s (%7.1f MB/s)   best %7.3f s\n", what, t.median, megabytes / t.median, t.best);
}

long peakKib()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A drawing of lines as another program writes it, each with a thickness
// when `thick`.
void writeLines(const std::string& path, bool thick)
{
    std::ofstream out(path, std::ios::binary);
    out << "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1015\n  9\n$HANDSEED\n  5\nFFFFFF\n  0\nENDSEC\n"
           "  0\nSECTION\n  2\nENTITIES\n";
    char line[320];
    for (int i = 0; i < kLines; ++i) {
        std::snprintf(line, sizeof line,
                      "  0\nLINE\n  5\n%X\n100\nAcDbEntity\n  8\n0\n100\nAcDbLine\n%s 10\n%.4f\n 20\n%.4f\n 30\n0.0\n"
                      " 11\n%.4f\n 21\n%.4f\n 31\n0.0\n",
                      0x100 + i, thick ? " 39\n2.5\n" : "", i * 0.5, i * 0.25, i * 0.5 + 1.0, i * 0.25 + 2.0);
        out << line;
    }
    out << "  0\nENDSEC\n  0\nEOF\n";
}

// Opening a file in a process of its own (this program again): what its
// peak grew by, in bytes.
double openPeakGrowth(const char* self, const std::string& path)
{
    std::string command = std::string("'") + self + "' --open-peak '" + path + "'";
    FILE* child = ::popen(command.c_str(), "r");
    long before = 0, after = 0;
    if (child == nullptr || std::fscanf(child, "%ld %ld", &before, &after) != 2) {
        if (child != nullptr) ::pclose(child);
        return -1.0;
    }
    ::pclose(child);
    return static_cast<double>(after - before) * 1024.0;
}

// Opens the file and prints the peak before and after, in KiB.
int openForPeak(const char* path)
{
    long before = peakKib();
    dxf::OpenedDrawing drawing = dxf::openDxf(path);
    std::printf("%ld %ld\n", before, peakKib());
    return drawing.entities == kLines ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string_view(argv[1]) == "--open-peak") return openForPeak(argv[2]);

    ZcDbDatabase* db = zrx::newDrawing();
    ZcArray<ZcGePoint3d> points(kVertices);
    for (int i = 0; i < kVertices; ++i) points.append(ZcGePoint3d(i * 0.001, std::sin(i * 1e-4) * 50.0, i / 3.0));
    auto* poly = new ZcDb3dPolyline(ZcDb::k3dSimplePoly, points);
    ZcDbBlockTableRecord* space = nullptr;
    zcdbOpenObject(space, db->modelSpaceId(), ZcDb::kForWrite);
    space->appendZcDbEntity(poly);
    space->close();
    poly->close();

    std::filesystem::path folder = std::filesystem::temp_directory_path() / "plotvik-bench-dxf";
    std::filesystem::create_directories(folder);
    std::string drawing = (folder / "polyline.dxf").string();
    std::string plain = (folder / "plain.dxf").string();

    Timing save = timeRuns(kRuns, [&] { dxf::saveDxf(*db, {}, drawing); });
    double megabytes = static_cast<double>(std::filesystem::file_size(drawing)) / 1e6;

    std::string bytes;
    {
        std::ifstream in(drawing, std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        bytes = content.str();
    }
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start < bytes.size();) {
        std::size_t end = bytes.find('\n', start);
        lines.push_back(std::string_view(bytes).substr(start, end - start + 1));
        start = end + 1;
    }
    Timing baseline = timeRuns(kRuns, [&] {
        std::ofstream out(plain, std::ios::binary);
        for (std::string_view line : lines) out << line;
    });

    std::size_t entities = 0;
    Timing open = timeRuns(3, [&] { entities = static_cast<std::size_t>(dxf::openDxf(drawing).entities); });

    std::printf("A 3D polyline of %d vertices: %.1f MB of DXF, %zu lines\n", kVertices, megabytes, lines.size());
    report("save as DXF (from the drawing)", save, megabytes);
    report("plain buffered writer of the same bytes", baseline, megabytes);
    std::printf("%-44s %.2f\n", "saving / plain writing (median)", save.median / baseline.median);
    report("open the DXF again (a new drawing)", open, megabytes);
    std::printf("entities read: %zu\n", entities);

    std::string thick = (folder / "thick-lines.dxf").string();
    std::string lean = (folder / "lines.dxf").string();
    writeLines(thick, true);
    writeLines(lean, false);
    std::size_t linesRead = 0;
    double thickMegabytes = static_cast<double>(std::filesystem::file_size(thick)) / 1e6;
    Timing openThick = timeRuns(3, [&] { linesRead = static_cast<std::size_t>(dxf::openDxf(thick).entities); });
    std::vector<double> thickPeaks, leanPeaks;
    for (int run = 0; run < 3; ++run) {
        thickPeaks.push_back(openPeakGrowth(argv[0], thick) / 1e6);
        leanPeaks.push_back(openPeakGrowth(argv[0], lean) / 1e6);
    }
    std::sort(thickPeaks.begin(), thickPeaks.end());
    std::sort(leanPeaks.begin(), leanPeaks.end());
    double leanMegabytes = static_cast<double>(std::filesystem::file_size(lean)) / 1e6;
    std::printf("\n%d lines, each with a thickness: %.1f MB of DXF (without it: %.1f MB)\n", kLines, thickMegabytes,
                leanMegabytes);
    report("open the lines with a thickness", openThick, thickMegabytes);
    std::printf("%-44s median %7.1f MB (%.2fx the file)\n", "open peak, lines with a thickness", thickPeaks[1],
                thickPeaks[1] / thickMegabytes);
    std::printf("%-44s median %7.1f MB (%.2fx the file)\n", "open peak, the same lines without it", leanPeaks[1],
                leanPeaks[1] / leanMegabytes);
    std::filesystem::remove_all(folder);
    return entities == 1 && linesRead == static_cast<std::size_t>(kLines) ? 0 : 1;
}
