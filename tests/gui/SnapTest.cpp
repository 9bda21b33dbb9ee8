// Points picked in the window with object snaps: the point a command gets
// is the snap point of the drawing exactly, not the pixel under the cursor.

#include "WindowFixture.h"

#include <cmath>

namespace fs = std::filesystem;

namespace {

// The answers that followed each POINT command in a recorded session.
std::vector<std::pair<double, double>> pointsOfRecord(const std::string& record)
{
    std::vector<std::pair<double, double>> points;
    std::istringstream in(record);
    for (std::string line; std::getline(in, line);) {
        if (line != "POINT" || !std::getline(in, line)) continue;
        double x = 0, y = 0;
        char comma = 0;
        std::istringstream(line) >> x >> comma >> y;
        points.emplace_back(x, y);
    }
    return points;
}

std::vector<std::string> lines(const std::string& text, const std::string& starting)
{
    std::vector<std::string> found;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.starts_with(starting)) found.push_back(line);
    return found;
}

class SnapTest : public WindowFixture {};

struct SnapCase {
    int osmode;
    const char* mode;
    double nearX, nearY;     // where the cursor is, a little off the point
    double snapX, snapY;     // the point of the drawing it snaps to
};

TEST_F(SnapTest, EachSnapKindGivesItsPointOfTheDrawing)
{
    // A line (10,10)-(50,30), a circle at (80,20) of radius 10, a point at
    // (20,50), two lines crossing at (110,20).
    const std::string start = path("snaps.dxf"), record = path("snaps.scr");
    runScript("LINE\n10,10\n50,30\n\nCIRCLE\n80,20\n10\nPOINT\n20,50\nLINE\n100,0\n120,40\n\nLINE\n100,40\n120,0\n\n"
              "ZOOM\n0,-10\n130,60\nSAVEAS\n" + start + "\n",
              {"--no-plugin"});
    const SnapCase cases[] = {
        {1, "Endpoint", 50.4, 29.7, 50, 30},      {2, "Midpoint", 30.3, 20.4, 30, 20},
        {4, "Center", 80.4, 20.3, 80, 20},        {8, "Node", 20.3, 49.6, 20, 50},
        {16, "Quadrant", 90.4, 20.3, 90, 20},     {32, "Intersection", 110.4, 19.7, 110, 20},
    };
    WindowSession window(display_, folder_, {"--no-plugin", "--strict", "--open", start, "--record", record});
    ASSERT_TRUE(window.waitForPrompt("Command:")) << window.errors();
    for (const SnapCase& c : cases) {
        window.enter("OSMODE");
        ASSERT_TRUE(window.waitForPrompt("OSMODE"));
        window.enter(std::to_string(c.osmode));
        ASSERT_TRUE(window.waitForPrompt("Command:"));
        window.enter("POINT");
        ASSERT_TRUE(window.waitForPrompt("point")) << c.mode;
        window.moveTo(window.pixelOf(c.nearX, c.nearY));
        if (c.osmode == 2) window.capture(path("midpoint.png"));
        window.clickAt(window.pixelOf(c.nearX, c.nearY));
        ASSERT_TRUE(window.waitForPrompt("Command:")) << c.mode;
    }
    quitWithoutSaving(window);

    const auto points = pointsOfRecord(fileText(record));
    ASSERT_EQ(points.size(), std::size(cases));
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ(points[i].first, cases[i].snapX) << cases[i].mode;
        EXPECT_EQ(points[i].second, cases[i].snapY) << cases[i].mode;
    }
}

TEST_F(SnapTest, PowierzchniaByClicksGivesTheAreasOfTheScriptedRun)
{
    // The example's axis and sine wave; the graph line picked at a vertex,
    // the two boundary points snapped to vertices of the line.
    std::ifstream example(std::string(PLOTVIK_SOURCE_DIR) + "/examples/powierzchnia.scr");
    std::string drawing;
    for (std::string line; std::getline(example, line) && line != "Powierzchnia";) drawing += line + "\n";
    const std::string start = path("graph.dxf");
    runScript(drawing + "OSMODE\n1\nZOOM\n-20,-45\n220,35\nSAVEAS\n" + start + "\n");
    Run scripted = runScript("OPEN\n" + start + "\nPowierzchnia\n40,25\n8,7.7254\n192,23.7764\n");
    const auto areas = lines(scripted.output, "Part area");
    ASSERT_EQ(areas.size(), 3u) << scripted.output;

    WindowSession window(display_, folder_, {"--strict", "--open", start});
    ASSERT_TRUE(window.waitForPrompt("Command:")) << window.errors();
    window.enter("Powierzchnia");
    ASSERT_TRUE(window.waitForPrompt("graph line"));
    window.clickAt(window.pixelOf(40.3, 24.8));
    ASSERT_TRUE(window.waitForPrompt("first point"));
    window.clickAt(window.pixelOf(8.3, 7.5));
    ASSERT_TRUE(window.waitForPrompt("second point"));
    window.clickAt(window.pixelOf(191.7, 23.9));
    ASSERT_TRUE(window.waitForPrompt("Command:")) << window.output() << window.errors();
    quitWithoutSaving(window);
    EXPECT_EQ(lines(window.output(), "Part area"), areas);
    EXPECT_EQ(lines(window.output(), "Sum of area"), lines(scripted.output, "Sum of area"));
}

} // namespace
