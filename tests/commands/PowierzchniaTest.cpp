#include "CommandRun.h"
#include "PointNear.h"

#include "dbhatch.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// Powierzchnia run in cadhost on lines drawn with the host's commands; the
// outlines, hatches and labels read back from the saved drawing.

namespace {

class PowierzchniaTest : public CommandRunTest {
protected:
    struct Label {
        std::string contents;
        ZcGePoint3d at;
        int attachment = 0;
    };
    struct Measured {
        std::vector<double> partAreas; // of the hatches, one per part, in drawing order
        std::vector<ZcDbExtents> partBoxes;
        std::vector<Label> parts;      // "Part area" labels
        Label total;                   // "Sum of area"
        int hatches = 0;
    };

    static Measured measured(const Saved& saved)
    {
        Measured m;
        for (ZcDbObjectId id : ofKind(saved, "HATCH")) {
            Opened<ZcDbHatch> hatch(id);
            double area = 0;
            ZcDbExtents box;
            hatch->getArea(area);
            hatch->getGeomExtents(box);
            m.partAreas.push_back(area);
            m.partBoxes.push_back(box);
            EXPECT_STREQ("ANSI31", hatch->patternName());
            EXPECT_TRUE(hatch->associative());
            EXPECT_EQ(1, hatch->numLoops());
            ++m.hatches;
        }
        for (ZcDbObjectId id : ofKind(saved, "MTEXT")) {
            Opened<ZcDbMText> text(id);
            Label label{text->contentsText(), text->location(), text->attachment()};
            if (label.contents.rfind("Part area = ", 0) == 0) m.parts.push_back(label);
            else if (label.contents.rfind("Sum of area = ", 0) == 0) m.total = label;
        }
        return m;
    }

    static void expectClean(const Saved& saved)
    {
        EXPECT_EQ(0, saved.auditStatus) << saved.audit;
    }
};

} // namespace

// The straight line y = 1 from x = 0 to 4, picked near x = 1 and x = 3:
// the rectangle of area 2, its label at the middle of its bottom edge, the
// total 2 text heights (2.5 each) below it; the copy's parts outside the
// picks, the whole spare copy and the outline stay.
TEST_F(PowierzchniaTest, RectangleUnderAStraightLine)
{
    Saved saved = runAndSave("LINE\n0,1\n4,1\n\nPowierzchnia\n2,1\n1,0.5\n3,1.5\n");
    expectClean(saved);
    EXPECT_NE(std::string::npos, saved.run.output.find("\n\nSelect graph line: 2,1\n\n\nPick first point: 1,0.5\n\n\n"
                                                       "Pick second point: 3,1.5\n\nPart area = 2.000\nSum of area = 2.000\n"
                                                       "Command: _REGEN"))
        << saved.run.output;
    EXPECT_EQ("HATCH=1 LINE=1 LWPOLYLINE=4 MTEXT=2", kinds(saved));
    Measured m = measured(saved);
    ASSERT_EQ(1u, m.partAreas.size());
    EXPECT_NEAR(2.0, m.partAreas[0], 1e-12);
    EXPECT_THAT(m.partBoxes[0].minPoint(), PointNear(1, 0, 0));
    EXPECT_THAT(m.partBoxes[0].maxPoint(), PointNear(3, 1, 0));
    EXPECT_EQ(1, m.hatches);
    ASSERT_EQ(1u, m.parts.size());
    EXPECT_EQ("Part area = 2.000", m.parts[0].contents);
    EXPECT_THAT(m.parts[0].at, PointNear(2, 0, 0));
    EXPECT_EQ(2, m.parts[0].attachment);
    EXPECT_EQ("Sum of area = 2.000", m.total.contents);
    EXPECT_THAT(m.total.at, PointNear(2, -5, 0));
    EXPECT_EQ(2, m.total.attachment);
}

// Lines whose parts are known: the areas of the parts, the signed total,
// and every part label in one row at the bottom of the lowest part.
TEST_F(PowierzchniaTest, PartsAndSignedTotals)
{
    struct Case {
        const char* what;
        const char* script;
        std::vector<double> areas; // in drawing order
        const char* total;
        double row; // least y of all parts
        const char* kinds;
    } cases[] = {
        {"y = x, two triangles split at the origin", "3DPOLY\n-2,-2\n2,2\n\nPowierzchnia\n0,0\n-2.1,-1.9\n2.1,1.9\n",
         {2, 2}, "Sum of area = 0.000", -2, "HATCH=2 LWPOLYLINE=3 MTEXT=3 POLYLINE=1"},
        {"picks beyond the ends measure the whole line", "LINE\n0,1\n4,1\n\nPowierzchnia\n2,1\n-3,1\n9,1\n", {4},
         "Sum of area = 4.000", 0, "HATCH=1 LINE=1 LWPOLYLINE=2 MTEXT=2"},
        {"a touch of the axis at a boundary point is no crossing",
         "LINE\n0,0\n2,2\n\nPowierzchnia\n1,1\n0,0\n2,2\n", {2}, "Sum of area = 2.000", 0,
         "HATCH=1 LINE=1 LWPOLYLINE=2 MTEXT=2"},
        // Crossings at x = 0.5, 1.5, 2.5 and 3.5: triangles of 0.25, 0.5,
        // 0.5, 0.5 and 0.25, alternately above and below.
        {"a zigzag crossing four times",
         "3DPOLY\n0,1\n1,-1\n2,1\n3,-1\n4,1\n\nPowierzchnia\n2,1\n0,1\n4,1\n", {0.25, 0.5, 0.5, 0.5, 0.25},
         "Sum of area = 0.000", -1, "HATCH=5 LWPOLYLINE=6 MTEXT=6 POLYLINE=1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Saved saved = runAndSave(c.script);
        expectClean(saved);
        EXPECT_EQ(c.kinds, kinds(saved));
        Measured m = measured(saved);
        std::vector<double> areas = m.partAreas;
        std::sort(areas.begin(), areas.end());
        std::vector<double> expected = c.areas;
        std::sort(expected.begin(), expected.end());
        ASSERT_EQ(expected.size(), areas.size());
        for (std::size_t i = 0; i < areas.size(); ++i) EXPECT_NEAR(expected[i], areas[i], 1e-9);
        EXPECT_EQ(c.areas.size(), m.parts.size());
        for (const Label& label : m.parts) {
            EXPECT_NEAR(c.row, label.at.y, 1e-9) << label.contents;
            EXPECT_EQ(2, label.attachment);
        }
        EXPECT_EQ(c.total, m.total.contents);
        EXPECT_NEAR(c.row - 5.0, m.total.at.y, 1e-9);
        // The command line says the same: each part's area, then the sum.
        std::string said;
        for (const Label& label : m.parts) said += "\n" + label.contents;
        EXPECT_NE(std::string::npos, saved.run.output.find(said + "\n" + c.total + "\nCommand:")) << saved.run.output;
    }
}

// Arcs: arc segments of a polyline cut at the picked point, one bulging up
// (clockwise, negative bulge) and one bulging down (counter-clockwise,
// positive); an arc of 300 degrees; a circle.
TEST_F(PowierzchniaTest, ArcsAreFollowedExactly)
{
    const double r2 = std::sqrt(2.0);
    struct Case {
        const char* what;
        std::string script;
        double area;
        const char* total;
    } cases[] = {
        // The arc about (2,1) of radius sqrt 2 from (1,2) to (3,2), cut at its
        // top (2, 1 + sqrt 2); from x = 2 to 3 under the arc 1 + 1/2 + pi/4,
        // then 0.875 under the last line to x = 3.5.
        {"negative bulge cut at its top", "PLINE\n0,1\n1,2\nA\n3,2\nL\n4,1\n\nPowierzchnia\n0.5,1.5\n2," +
                                              std::to_string(1 + r2) + "\n3.5,1.5\n",
         1.5 + M_PI / 4 + 0.875, "Sum of area = 3.160"},
        // The mirror image below y = 2: about (2,2), cut at its bottom.
        {"positive bulge cut at its bottom", "PLINE\n0,2\n1,1\nA\n3,1\nL\n4,2\n\nPowierzchnia\n0.5,1.5\n2," +
                                                 std::to_string(2 - r2) + "\n3.5,1.5\n",
         2 - 0.5 - M_PI / 4 + 0.625, "Sum of area = 1.340"},
        // About (0,3) of radius 2 from -60 to 240 degrees through the top:
        // the rectangle under its chord and the segment of 300 degrees.
        {"an arc of 300 degrees", "ARC\n1," + std::to_string(3 - std::sqrt(3.0)) + "\n0,5\n-1," +
                                      std::to_string(3 - std::sqrt(3.0)) + "\nPowierzchnia\n0,5\n1,1.2\n-1,1.2\n",
         2 * (3 - std::sqrt(3.0)) + 2 * (5 * M_PI / 3 + std::sqrt(3.0) / 2), "Sum of area = 14.740"},
        // From (-1,0) counter-clockwise to (1,0): the lower half, below the
        // axis, so negative.
        {"a circle", "CIRCLE\n0,0\n1\nPowierzchnia\n0,1\n-1.1,0\n1.1,0\n", M_PI / 2, "Sum of area = -1.571"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Saved saved = runAndSave(c.script);
        expectClean(saved);
        Measured m = measured(saved);
        ASSERT_EQ(1u, m.partAreas.size()) << kinds(saved);
        EXPECT_NEAR(c.area, m.partAreas[0], 1e-6);
        EXPECT_EQ(c.total, m.total.contents);
    }
}

// A user coordinate system moved and turned: the outline closes to its X
// axis, while the sign still follows the world y of the part's box.
TEST_F(PowierzchniaTest, OutlinesCloseToTheUserXAxis)
{
    struct Case {
        const char* what;
        const char* script;
        ZcGePoint3d least, greatest;
        const char* total;
    } cases[] = {
        // The axis is world y = -1: the rectangle reaches down to it, and its
        // box's least y is below 0.
        {"moved to (0,-1)", "LINE\n0,1\n4,1\n\nUCS\nO\n0,-1\nPowierzchnia\n2,2\n1,2\n3,2\n", {1, -1, 0}, {3, 1, 0},
         "Sum of area = -4.000"},
        // Origin (5,0), then turned 90 degrees: the axis is world x = 5. The
        // world points (6,1) and (6,3) are (1,-1) and (3,-1) in the new system.
        {"moved to (5,0) and turned", "LINE\n6,0\n6,4\n\nUCS\nO\n5,0\nUCS\nZ\n90\nPowierzchnia\n2,-1\n1,-1\n3,-1\n",
         {5, 1, 0}, {6, 3, 0}, "Sum of area = 2.000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Saved saved = runAndSave(c.script);
        expectClean(saved);
        Measured m = measured(saved);
        ASSERT_EQ(1u, m.partBoxes.size()) << kinds(saved);
        EXPECT_THAT(m.partBoxes[0].minPoint(), PointNear(c.least));
        EXPECT_THAT(m.partBoxes[0].maxPoint(), PointNear(c.greatest));
        EXPECT_EQ(c.total, m.total.contents);
    }
}

// A cancelled or missed pick, a picked entity of a kind without a copy, and
// two picks at one point of the line: the drawing stays as it was and
// nothing is left open.
TEST_F(PowierzchniaTest, PicksThatMeasureNothingLeaveTheDrawingUntouched)
{
    const std::string drawing = "LINE\n0,1\n4,1\n\nPOINT\n10,10\n";
    struct Case {
        const char* what;
        const char* answers;
        const char* message;
    } cases[] = {
        {"line pick cancelled", "*cancel*\n", "\nError selecting the entity!"},
        {"nothing at the pick", "20,20\n", "\nError selecting the entity!"},
        {"first point cancelled", "2,1\n*cancel*\n", nullptr},
        {"second point cancelled", "2,1\n1,1\n*cancel*\n", nullptr},
        {"a point entity picked", "10,10\n",
         "\nThe picked entity is a POINT, not a line, arc, circle, polyline or 3D polyline: nothing was measured."},
        {"both picks at one point", "2,1\n1,1\n1,1.5\n",
         "\nThe two boundary points fall on one point of the line: there is no area between them."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Saved saved = runAndSave(drawing + "Powierzchnia\n" + c.answers + "POINT\n9,9\n");
        expectClean(saved);
        EXPECT_EQ("LINE=1 POINT=2", kinds(saved)) << "the POINT after the command ran as usual";
        if (c.message != nullptr) {
            EXPECT_NE(std::string::npos, saved.run.output.find(c.message)) << saved.run.output;
        }
        EXPECT_EQ(std::string::npos, saved.run.output.find("_REGEN")) << saved.run.output;
    }
}

// An ellipse (from a drawing another program wrote) is a curve without a
// working copy: it is named and nothing is created.
TEST_F(PowierzchniaTest, AnEllipseIsNamedAndNotMeasured)
{
    std::string file = (folder_ / "ellipse.dxf").string();
    std::string python = "import ezdxf\n"
                         "doc = ezdxf.new('R2000')\n"
                         "doc.modelspace().add_ellipse((0, 0), major_axis=(4, 0), ratio=0.5)\n"
                         "doc.saveas('" + file + "')\n";
    ASSERT_EQ(0, std::system(("/usr/bin/python3 -c \"" + python + "\"").c_str()));
    Run run = runScript("Powierzchnia\n4,0\n", {"--open", file});
    EXPECT_NE(std::string::npos, run.output.find("\nThe picked entity is a ELLIPSE, not a line, arc, circle, polyline "
                                                 "or 3D polyline: nothing was measured."))
        << run.output;
}

// An arc that ends on the axis at its lowest point: the box of the part
// above the axis reaches a rounding error below y = 0, and the part still
// counts as positive; the total is the signed sum of the parts.
TEST_F(PowierzchniaTest, APartAboveTheAxisCountsAsPositiveWhateverItsRounding)
{
    Saved saved = runAndSave("PLINE\n10,0\n11,1\nA\n13,-1\nL\n15,1\n\nPowierzchnia\n11,1\n10.5,0.5\n14.5,0.5\n");
    expectClean(saved);
    Measured m = measured(saved);
    ASSERT_EQ(3u, m.partAreas.size());
    double signedSum = 0;
    for (std::size_t i = 0; i < m.partAreas.size(); ++i) {
        bool above = m.partBoxes[i].maxPoint().y > 1e-9;
        signedSum += above ? m.partAreas[i] : -m.partAreas[i];
    }
    char total[64];
    std::snprintf(total, sizeof total, "Sum of area = %.3f", signedSum);
    EXPECT_EQ(total, m.total.contents);
    EXPECT_GT(signedSum, 3.0);
}

// A line along the axis encloses nothing: no part label and no total at
// the corner of an empty box, but a message; and nothing the command made
// (copies, outlines, hatches) stays in the drawing.
TEST_F(PowierzchniaTest, ALineAlongTheAxisEnclosesNoArea)
{
    Saved saved = runAndSave("LINE\n0,0\n4,0\n\nPowierzchnia\n2,0\n1,0\n3,0\n");
    expectClean(saved);
    EXPECT_NE(std::string::npos, saved.run.output.find("\nThe line encloses no area with the X axis between the two points."))
        << saved.run.output;
    EXPECT_TRUE(ofKind(saved, "MTEXT").empty());
    EXPECT_EQ("LINE=1", kinds(saved)) << "the picked line alone";
}

// An area beyond the range of numbers is no measurement: it is named, and
// nothing the command made stays, rather than a label "inf" or the remark
// that there is no area.
TEST_F(PowierzchniaTest, AnAreaBeyondTheRangeOfNumbersIsNamedAndLeavesNothing)
{
    struct Case {
        const char* line;  // its two ends, which are also the boundary picks
        const char* middle; // where the line is picked
    } cases[] = {
        {"0,1e300\n1e10,1e300", "5e9,1e300"},
        {"0,1e308\n1e10,1e308", "5e9,1e308"},
        {"0,-1e300\n1e10,1e300", "5e9,0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Saved saved = runAndSave(std::string("LINE\n") + c.line + "\n\nPowierzchnia\n" + c.middle + "\n" + c.line + "\n");
        expectClean(saved);
        EXPECT_NE(std::string::npos,
                  saved.run.output.find("\nThe area between the line and the X axis is beyond the range of numbers: "
                                        "nothing was measured."))
            << saved.run.output;
        EXPECT_EQ("LINE=1", kinds(saved)) << "the picked line alone";
        EXPECT_EQ(std::string::npos, saved.run.output.find("area = ")) << "nothing measured is said to be";
    }
}
