// How fast a drawing with a 3D polyline of a million vertices is saved as
// DXF and opened again.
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

} // namespace

int main()
{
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
    std::filesystem::remove_all(folder);
    return entities == 1 ? 0 : 1;
}
