/*
 * Each hatch here is built as DXF text, read with readDxfText and written again with writeDxfText,
 * and the result is judged on the text rather than on the objects in between. The first test cuts
 * the same stretch of groups out of the source and the saved text with boundaryGroups and compares
 * them pair by pair, codes exactly and values as numbers. The second reads the saved text itself
 * and checks only the order of the codes in one pattern line. Both rely on DXF being strict pairs
 * of lines, a code and then its value, so every scan must start on a code line.
 */
#include "DxfTest.h"
#include "SmallDrawing.h"

#include <cmath>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// The boundaries of hatches other programs wrote: a drawing opened and
// saved gives each boundary back as it came, a boundary of edges as the
// same edges.

namespace {

using small::group;
using small::solidHatch;

using Groups = std::vector<std::pair<int, std::string>>;

// The groups of the first hatch's boundaries in a file: from its first
// group 92 to its hatch style (75).
Groups boundaryGroups(const std::string& file)
{
    // The 7 is the length of "\nHATCH\n", so reading starts on the code line after the name and
    // the pairs stay in step. The file must hold a hatch.
    std::istringstream in(file.substr(file.find("\nHATCH\n") + 7));
    Groups groups;
    std::string code, value;
    bool inside = false;
    while (std::getline(in, code) && std::getline(in, value)) {
        int c = std::stoi(code);
        // The switch comes before the append, so group 92 itself is kept; the test for 75 also
        // comes before it, so the hatch style is not.
        if (c == 92) inside = true;
        if (c == 75) break;
        if (inside) groups.emplace_back(c, value);
    }
    return groups;
}

class HatchBoundaryTest : public DxfTest {};

TEST_F(HatchBoundaryTest, ABoundaryOfEdgesGoesBackAsItsEdges)
{
    struct Case {
        const char* what;
        std::string boundary;
    };
    // The counts inside a boundary must agree with what follows. The half disc announces two edges
    // (93): an arc of radius 3 about the origin, between (-3,0) and (3,0), and the line joining
    // those points. The spline of degree 3 (94) with 4 control points (96) needs 4 + 3 + 1 = 8
    // knots (95). It also carries group 97 twice, once ending the spline edge and once ending the
    // boundary, and both must come back.
    const Case cases[] = {
        {"a whole circle as one arc edge",
         group(92, "1") + group(93, "1") + group(72, "2") + group(10, "5") + group(20, "5") + group(40, "2") +
             group(50, "0") + group(51, "360") + group(73, "1") + group(97, "0")},
        {"a half disc of a clockwise arc and a line",
         group(92, "1") + group(93, "2") + group(72, "2") + group(10, "0") + group(20, "0") + group(40, "3") +
             group(50, "180") + group(51, "0") + group(73, "0") + group(72, "1") + group(10, "3") + group(20, "0") +
             group(11, "-3") + group(21, "0") + group(97, "0")},
        {"a whole ellipse as one elliptic edge",
         group(92, "1") + group(93, "1") + group(72, "3") + group(10, "0") + group(20, "0") + group(11, "10") +
             group(21, "0") + group(40, "0.5") + group(50, "0") + group(51, "360") + group(73, "1") + group(97, "0")},
        {"a spline edge closed by a line",
         group(92, "1") + group(93, "2") + group(72, "4") + group(94, "3") + group(73, "0") + group(74, "0") +
             group(95, "8") + group(96, "4") + group(40, "0") + group(40, "0") + group(40, "0") + group(40, "0") +
             group(40, "1") + group(40, "1") + group(40, "1") + group(40, "1") + group(10, "0") + group(20, "0") +
             group(10, "10") + group(20, "10") + group(10, "20") + group(20, "10") + group(10, "30") + group(20, "0") +
             group(97, "0") + group(72, "1") + group(10, "30") + group(20, "0") + group(11, "0") + group(21, "0") +
             group(97, "0")},
        {"a polyline of a bulged side",
         group(92, "3") + group(72, "1") + group(73, "1") + group(93, "3") + group(10, "0") + group(20, "0") +
             group(42, "0.5") + group(10, "10") + group(20, "0") + group(42, "0") + group(10, "10") + group(20, "10") +
             group(42, "0") + group(97, "0")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string source = small::drawing(solidHatch(c.boundary));
        dxf::OpenedDrawing drawing = dxf::readDxfText(source, "boundary.dxf");
        // Stops the whole test, since the database is dereferenced for the save below.
        ASSERT_NE(nullptr, drawing.database);
        Groups read = boundaryGroups(source);
        Groups saved = boundaryGroups(dxf::writeDxfText(*drawing.database, drawing.view));
        EXPECT_EQ(read.size(), saved.size());
        // The size mismatch is already reported; going on would index past the shorter list. The
        // remaining cases still run.
        if (read.size() != saved.size()) continue;
        for (std::size_t i = 0; i < read.size(); ++i) {
            EXPECT_EQ(read[i].first, saved[i].first) << "group " << i;
            // Compared as numbers, so the writer may format a value differently, such as 10
            // against 10.0. This needs every value between 92 and 75 to be numeric.
            EXPECT_NEAR(std::stod(read[i].second), std::stod(saved[i].second), 1e-9)
                << "group " << read[i].first << " at " << i;
        }
    }
}

} // namespace

namespace {

TEST_F(HatchBoundaryTest, APatternLineGoesBackWithItsBasePoint)
{
    // Each line of a pattern: its angle (53), base point (43, 44), offset
    // (45, 46) and dashes (79, 49...), in this order.
    std::string boundary = group(92, "3") + group(72, "0") + group(73, "1") + group(93, "3") + group(10, "0") +
                           group(20, "0") + group(10, "10") + group(20, "0") + group(10, "10") + group(20, "10") +
                           group(97, "0");
    std::string hatch = group(0, "HATCH") + group(8, "0") + group(100, "AcDbHatch") + group(10, "0") + group(20, "0") +
                        group(30, "0") + group(210, "0") + group(220, "0") + group(230, "1") + group(2, "ANSI31") +
                        group(70, "0") + group(71, "0") + group(91, "1") + boundary + group(75, "0") + group(76, "1") +
                        group(52, "0") + group(41, "1") + group(77, "0") + group(78, "1") + group(53, "45") +
                        group(43, "0") + group(44, "0") + group(45, "-2.245") + group(46, "2.245") + group(79, "0") +
                        group(98, "0");
    dxf::OpenedDrawing drawing = dxf::readDxfText(small::drawing(hatch), "pattern.dxf");
    ASSERT_NE(nullptr, drawing.database);
    std::string saved = dxf::writeDxfText(*drawing.database, drawing.view);
    std::istringstream in(saved.substr(saved.find("\nANSI31\n")));
    std::vector<int> codes;
    std::string code, value;
    // The text starts at the newline before the name, so this read gives an empty line and the
    // next one gives the name. With one read fewer, codes and values would change places in the
    // loop below.
    std::getline(in, code);
    std::getline(in, code); // the pattern's name
    bool inside = false;
    while (std::getline(in, code) && std::getline(in, value)) {
        int c = std::stoi(code);
        if (c == 53) inside = true;
        if (c == 98) break;
        if (inside) codes.push_back(c);
    }
    // One pattern line (78 is 1) without dashes (79 is 0) gives six codes and no 49. Group 98 ends
    // the scan before it is stored.
    EXPECT_EQ((std::vector<int>{53, 43, 44, 45, 46, 79}), codes);
}

} // namespace
