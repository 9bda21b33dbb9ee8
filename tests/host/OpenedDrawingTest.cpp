#include "CadHostTest.h"
#include "IndependentReader.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

// A drafter opens a drawing of another program, draws into it and saves:
// what the host does not model (here a spline, a dimension style and an
// image with its definition) comes back, and LIST names the spline; LIST
// names each polyline as saving writes it.

namespace {

class OpenedDrawingTest : public CadHostTest {
protected:
    // source.dxf of the test's folder, made by an independent DXF library
    // (its drawing `doc` of the release, its model space `msp`).
    std::string sourceMadeBy(const char* release, const std::string& lines)
    {
        std::string source = (folder_ / "source.dxf").string();
        std::string script = std::string("import ezdxf\ndoc = ezdxf.new('") + release + "')\nmsp = doc.modelspace()\n" +
                             lines + "doc.saveas('" + source + "')\n";
        EXPECT_EQ(0, std::system(("/usr/bin/python3 -c \"" + script + "\"").c_str()));
        return source;
    }
};

TEST_F(OpenedDrawingTest, DrawingIntoADrawingOfAnotherProgramKeepsWhatTheHostDoesNotModel)
{
    std::string saved = (folder_ / "saved.dxf").string();
    std::string source = sourceMadeBy("R2010", "doc.dimstyles.new('ISO-25')\n"
                                               "msp.add_spline([(10, 10), (20, 30), (40, 10)])\n"
                                               "image = doc.add_image_def(filename='mapa.png', size_in_pixel=(640, 480))\n"
                                               "msp.add_image(image, insert=(50, 0), size_in_units=(6.4, 4.8))\n");

    Run run = runScript("LIST\nW 0,0 45,45\n\nLINE\n0,0\n100,100\n\n", {"--no-plugin", "--strict", "--open", source, "--save", saved});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("SPLINE"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("upper corner: X=40.0000  Y=30.0000"), std::string::npos) << run.output;

    std::string before = dxfContents(source, "more"), after = dxfContents(saved, "more");
    // Everything of the source, and after its entities the new line.
    std::size_t at = after.find("*MODEL_SPACE LINE");
    ASSERT_NE(at, std::string::npos) << after;
    std::string line = after.substr(at, after.find('\n', at) + 1 - at);
    std::size_t tables = before.find("dimstyles");
    EXPECT_EQ(before.substr(0, tables) + line + before.substr(tables), after);
}

TEST_F(OpenedDrawingTest, ListNamesAnOldStylePolylineOfTheFileAsThePolylineItIsSavedAs)
{
    std::string saved = (folder_ / "saved.dxf").string();
    std::string source = sourceMadeBy("R2000", "msp.add_polyline2d([(0, 0), (10, 0), (10, 10)])\n"
                                               "msp.add_lwpolyline([(20, 0), (30, 0)])\n");

    Run run = runScript("LIST\nALL\n\n", {"--no-plugin", "--strict", "--open", source, "--save", saved});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    auto listed = [&](const std::string& type) { return run.output.find("\n" + type + " ") != std::string::npos; };
    EXPECT_TRUE(listed("POLYLINE")) << run.output;
    EXPECT_TRUE(listed("LWPOLYLINE")) << run.output;
    std::ifstream file(saved);
    std::string after((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NE(after.find("\nPOLYLINE\n"), std::string::npos) << "what LIST named it is what was saved";
}

} // namespace
