// The window on a drawing of a graph of 10^6 points (a 3D polyline of 10^6
// vertices over 1,000 units, with its axes), its view 1,600 x 1,000 pixels,
// under a virtual X server of its own. Measured in one run:
// - the first complete frame: the drawing painted whole, inside the window
//   process, and from the program's start (which includes reading the DXF);
// - a pan frame (the middle button dragged, the picture moved) and the
//   painting when the view rests after it;
// - a zoom frame (a wheel step at the cursor, the picture scaled) and the
//   painting when the view rests after it;
// - the peak memory of the window process;
// beside the baseline, in the same run: cadhost without the window reading
// the same drawing and rendering the same view to PNG (--render), its time
// less the time to read the drawing alone, and its peak memory.
//
// Each figure is the median of several runs. Goals: a first frame within
// 0.2 s, a pan or zoom frame within 1/30 s, at most twice the memory of the
// headless host. The program prints its table and exits with 1 when a goal
// is missed.

#include "BenchTiming.h"
#include "VirtualDisplay.h"
#include "WindowSession.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr long kVertices = 1000000;
constexpr int kRuns = 5;
const std::string kSize = "1600x1000";
// A step the window does not draw in this time is reported and passed over.
constexpr std::chrono::seconds kStepTime{5};

std::string cadhost() { return std::string(PLOTVIK_BINARY_DIR) + "/bin/cadhost"; }

// Wall seconds and peak resident kilobytes of one headless cadhost.
struct Headless {
    double seconds;
    long peakKb;
};

Headless runHeadless(std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), cadhost());
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = ::fork();
    if (pid == 0) {
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "r", stdin);
        std::vector<char*> argv;
        for (std::string& a : arguments) argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), usage.ru_maxrss};
}

long peakKbOf(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(in, line);)
        if (line.starts_with("VmHWM:")) return std::stol(line.substr(6));
    return 0;
}

// The graph's drawing, made once by the host from a script.
std::string makeDrawing(const fs::path& folder)
{
    const fs::path script = folder / "graph.scr", drawing = folder / "graph.dxf";
    std::ofstream out(script);
    out << "LINE\n0,0\n1000,0\n\nLINE\n0,-12\n0,12\n\n3DPOLY\n";
    char line[64];
    for (long i = 0; i < kVertices; ++i) {
        const double x = 1000.0 * static_cast<double>(i) / static_cast<double>(kVertices - 1);
        std::snprintf(line, sizeof line, "%.6f,%.6f\n", x, 10.0 * std::sin(x / 20.0) + 0.5 * std::sin(i * 0.37));
        out << line;
    }
    out << "\nZOOM\n-20,-15\n1020,15\n";
    out.close();
    runHeadless({"--no-plugin", "--script", script.string(), "--save", drawing.string()});
    return drawing.string();
}

struct WindowFigures {
    double firstPaintMs, startToFrameS, panFrameMs, panRestMs, zoomFrameMs, zoomRestMs;
    long peakKb;
};

WindowFigures runWindow(const VirtualDisplay& display, const fs::path& folder, const std::string& drawing)
{
    WindowFigures f{};
    const auto start = std::chrono::steady_clock::now();
    WindowSession window(display, folder, {"--no-plugin", "--open", drawing, "--size", kSize});
    if (!window.waitForPrompt("Command:", std::chrono::seconds(120))) return f;
    window.waitForFrame([](const WindowSession::State& s) { return s.paintings >= 1; });
    f.startToFrameS = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    f.firstPaintMs = window.state().paintingMs;

    // Pan: the middle button held and moved in steps of 40 pixels; each
    // step is one frame of the moved picture.
    const int cx = static_cast<int>(window.state().areaX) + 800, cy = static_cast<int>(window.state().areaY) + 500;
    window.moveTo({cx, cy});
    window.xdotoolDo("mousedown 2");
    std::vector<double> panFrames;
    for (int step = 1; step <= 10; ++step) {
        const long before = window.state().frames;
        window.moveTo({cx + 40 * step, cy});
        if (window.waitForFrame([before](const WindowSession::State& s) { return s.frames > before; }, kStepTime))
            panFrames.push_back(window.state().frameMs);
        else
            std::printf("  (pan step %d drew no frame in time)\n", step);
    }
    long paintings = window.state().paintings;
    window.xdotoolDo("mouseup 2");
    window.waitForFrame([paintings](const WindowSession::State& s) { return s.paintings > paintings; }, kStepTime);
    f.panRestMs = window.state().paintingMs;
    f.panFrameMs = panFrames.empty() ? -1 : bench::median(panFrames);

    // Zoom: one wheel step in at the cursor; the scaled picture first, the
    // painting once the view rests.
    std::vector<double> zoomFrames, zoomRests;
    for (int step = 0; step < 3; ++step) {
        const long before = window.state().frames;
        paintings = window.state().paintings;
        // A move first: the wheel turns where the pointer is.
        window.moveTo({cx + 10 * step, cy + 10 * step});
        window.xdotoolDo("click 4");
        if (window.waitForFrame([before](const WindowSession::State& s) { return s.frames > before; }, kStepTime))
            zoomFrames.push_back(window.state().frameMs);
        else
            std::printf("  (zoom step %d drew no frame in time)\n", step);
        if (window.waitForFrame([paintings](const WindowSession::State& s) { return s.paintings > paintings; }, kStepTime))
            zoomRests.push_back(window.state().paintingMs);
    }
    f.zoomFrameMs = zoomFrames.empty() ? -1 : bench::median(zoomFrames);
    f.zoomRestMs = zoomRests.empty() ? -1 : bench::median(zoomRests);
    f.peakKb = peakKbOf(window.pid());
    window.enter("QUIT");
    window.waitForExit();
    return f;
}

} // namespace

int main()
{
    VirtualDisplay display;
    if (display.name().empty()) {
        std::printf("bench_window: %s\n", display.why().c_str());
        return 1;
    }
    const fs::path folder = fs::temp_directory_path() / ("bench_window_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string drawing = makeDrawing(folder);

    std::vector<double> readS, renderS, renderKb;
    for (int run = 0; run < kRuns; ++run) {
        Headless read = runHeadless({"--no-plugin", "--open", drawing});
        Headless render = runHeadless({"--no-plugin", "--open", drawing, "--render", (folder / "view.png").string(), "--size", kSize});
        readS.push_back(read.seconds);
        renderS.push_back(render.seconds);
        renderKb.push_back(static_cast<double>(render.peakKb));
    }
    std::vector<double> first, start, pan, panRest, zoom, zoomRest, peak;
    for (int run = 0; run < kRuns; ++run) {
        WindowFigures f = runWindow(display, folder, drawing);
        first.push_back(f.firstPaintMs);
        start.push_back(f.startToFrameS);
        pan.push_back(f.panFrameMs);
        panRest.push_back(f.panRestMs);
        zoom.push_back(f.zoomFrameMs);
        zoomRest.push_back(f.zoomRestMs);
        peak.push_back(static_cast<double>(f.peakKb));
    }
    fs::remove_all(folder);

    const double renderMs = (bench::median(renderS) - bench::median(readS)) * 1000.0;
    const double memoryRatio = bench::median(peak) / bench::median(renderKb);
    std::printf("The window on a graph of %ld points, view %s, median of %d runs\n", kVertices, kSize.c_str(), kRuns);
    std::printf("  %-52s %10.1f ms\n", "first frame: the drawing painted whole", bench::median(first));
    std::printf("  %-52s %10.2f s\n", "  from the start of cadhost (reading the DXF too)", bench::median(start));
    std::printf("  %-52s %10.2f ms\n", "pan frame (the picture moved)", bench::median(pan));
    std::printf("  %-52s %10.1f ms\n", "  painting when the pan rests", bench::median(panRest));
    std::printf("  %-52s %10.2f ms\n", "zoom frame (a wheel step, the picture scaled)", bench::median(zoom));
    std::printf("  %-52s %10.1f ms\n", "  painting when the zoom rests", bench::median(zoomRest));
    std::printf("  %-52s %10.0f MB\n", "peak memory of the window", bench::median(peak) / 1024.0);
    std::printf("Baseline: cadhost --render of the same view (%s PNG)\n", kSize.c_str());
    std::printf("  %-52s %10.1f ms\n", "render less reading the drawing", renderMs);
    std::printf("  %-52s %10.2f s\n", "reading the drawing", bench::median(readS));
    std::printf("  %-52s %10.0f MB\n", "peak memory", bench::median(renderKb) / 1024.0);
    std::printf("Ratios: first frame / render %.2f, memory window / headless %.2f\n", bench::median(first) / renderMs, memoryRatio);

    const bool met = bench::median(first) <= 200.0 && bench::median(pan) <= 1000.0 / 30 && bench::median(zoom) <= 1000.0 / 30 &&
                     memoryRatio <= 2.0;
    std::printf("Goals (first frame <= 200 ms, pan and zoom frames <= 33 ms, memory <= 2x): %s\n", met ? "met" : "MISSED");
    return met ? 0 : 1;
}
