#include "CommandRun.h"
#include "PointNear.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

// Aproksymacja run in cadhost: points drawn with POINT, selected, and the
// line and its two texts read back from the saved drawing.

namespace {

std::string lineBreaks(std::string text);

class AproksymacjaTest : public CommandRunTest {
protected:
    static std::string pointsScript(const std::vector<ZcGePoint3d>& points)
    {
        std::string script;
        char line[128];
        for (const ZcGePoint3d& p : points) {
            std::snprintf(line, sizeof line, "POINT\n%.17g,%.17g,%.17g\n", p.x, p.y, p.z);
            script += line;
        }
        return script;
    }

    struct Fitted {
        ZcGePoint3d from, to;
        std::string equation, statistics;
        ZcGePoint3d equationAt, statisticsAt;
        double equationAngle = -1, statisticsAngle = -1;
        int equationAttachment = 0, statisticsAttachment = 0;
        double height = 0;
    };

    // The one line and two texts of a run (the test fails without them).
    static Fitted fitted(const Saved& saved)
    {
        Fitted f;
        std::vector<ZcDbObjectId> lines = ofKind(saved, "LINE");
        std::vector<ZcDbObjectId> texts = ofKind(saved, "MTEXT");
        EXPECT_EQ(1u, lines.size());
        EXPECT_EQ(2u, texts.size());
        if (lines.size() != 1 || texts.size() != 2) return f;
        Opened<ZcDbLine> line(lines.back());
        f.from = line->startPoint();
        f.to = line->endPoint();
        Opened<ZcDbMText> equation(texts[0]);
        Opened<ZcDbMText> statistics(texts[1]);
        f.equation = equation->contentsText();
        f.statistics = lineBreaks(statistics->contentsText());
        f.equationAt = equation->location();
        f.statisticsAt = statistics->location();
        f.equationAngle = equation->rotation();
        f.statisticsAngle = statistics->rotation();
        f.equationAttachment = equation->attachment();
        f.statisticsAttachment = statistics->attachment();
        f.height = equation->textHeight();
        EXPECT_EQ(f.height, statistics->textHeight());
        return f;
    }

    static void expectClean(const Saved& saved)
    {
        EXPECT_EQ(0, saved.auditStatus) << saved.audit;
        EXPECT_EQ(std::string::npos, saved.run.output.find("nan")) << saved.run.output;
        EXPECT_EQ(std::string::npos, saved.run.output.find("inf")) << saved.run.output;
    }

    // The foot of p on the line through a and b, by projection.
    static ZcGePoint3d foot(const ZcGePoint3d& p, const ZcGePoint3d& a, const ZcGePoint3d& b)
    {
        ZcGeVector3d d = b - a;
        return a + d * ((p - a).dotProduct(d) / d.dotProduct(d));
    }
};

// The drawing file keeps the statistics' plain line feed as the paragraph
// code "\\P" of its text group; it reads back as that code.
std::string lineBreaks(std::string text)
{
    for (auto at = text.find("\\P"); at != std::string::npos; at = text.find("\\P", at + 1)) text.replace(at, 2, "\n");
    return text;
}

} // namespace

// The worked examples, flat and lifted in z: the texts, the line from corner
// to corner of the box of a rising set, and the texts half a text height
// below and above its middle, turned along it.
TEST_F(AproksymacjaTest, WorkedExamplesGiveTheLineAndTheTexts)
{
    struct Case {
        const char* what;
        std::vector<ZcGePoint3d> points;
        const char* equation;
        const char* statistics;
        ZcGePoint3d from, to; // feet of the box's least and greatest corners
    } cases[] = {
        {"2x + 1", {{0, 1, 0}, {1, 3, 0}, {2, 5, 0}}, "Y = 2.000000 * X + 1.000000",
         "The correlation coefficient: 1.000000\nThe standard deviation: 0.000000", {0, 1, 0}, {2, 5, 0}},
        // Feet of (0,0) and (3,3) on y = 0.9x - 0.1.
        {"four points", {{0, 0, 0}, {1, 1, 0}, {2, 1, 0}, {3, 3, 0}}, "Y = 0.900000 * X + -0.100000",
         "The correlation coefficient: 0.923381\nThe standard deviation: 0.591608", {0.09 / 1.81, -0.1 / 1.81, 0},
         {5.79 / 1.81, (0.9 * 5.79 - 0.181) / 1.81, 0}},
        // z spans -3 .. 100: the same fit, the line and texts in z = 0.
        {"four points lifted", {{0, 0, 7}, {1, 1, -3}, {2, 1, 100}, {3, 3, 0.5}}, "Y = 0.900000 * X + -0.100000",
         "The correlation coefficient: 0.923381\nThe standard deviation: 0.591608", {0.09 / 1.81, -0.1 / 1.81, 0},
         {5.79 / 1.81, (0.9 * 5.79 - 0.181) / 1.81, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Saved saved = runAndSave(pointsScript(c.points) + "Aproksymacja\nALL\n\n");
        expectClean(saved);
        EXPECT_NE(std::string::npos, saved.run.output.find("\n\nPick points:\nSelect objects:")) << saved.run.output;
        // The results on the command line as in the drawing.
        EXPECT_NE(std::string::npos, saved.run.output.find(std::string("\n") + c.equation + "\n" + c.statistics + "\n"))
            << saved.run.output;
        Fitted f = fitted(saved);
        EXPECT_EQ(c.equation, f.equation);
        EXPECT_EQ(c.statistics, f.statistics);
        EXPECT_THAT(f.from, PointNear(c.from));
        EXPECT_THAT(f.to, PointNear(c.to));

        double angle = std::atan2(c.to.y - c.from.y, c.to.x - c.from.x);
        ZcGePoint3d middle((c.from.x + c.to.x) / 2, (c.from.y + c.to.y) / 2, 0);
        EXPECT_EQ(2.5, f.height) << "the drawing's TextSize";
        EXPECT_THAT(f.equationAt, PointNear(middle - ZcGeVector3d(0, f.height / 2, 0)));
        EXPECT_THAT(f.statisticsAt, PointNear(middle + ZcGeVector3d(0, f.height / 2, 0)));
        EXPECT_NEAR(angle, f.equationAngle, 1e-12);
        EXPECT_NEAR(angle, f.statisticsAngle, 1e-12);
        EXPECT_EQ(2, f.equationAttachment) << "top centre: the equation hangs below the line";
        EXPECT_EQ(8, f.statisticsAttachment) << "bottom centre: the statistics stand above it";
    }
}

// A falling set: the line runs between the feet of the box's least and
// greatest corners, which is shorter than from the least to the greatest x.
TEST_F(AproksymacjaTest, FallingLineRunsBetweenTheFeetOfTheBoxCorners)
{
    Saved saved = runAndSave(pointsScript({{0, 3, 0}, {1, 2.5, 0}, {2, 1, 0}, {4, 0.5, 0}}) + "Aproksymacja\nALL\n\n");
    expectClean(saved);
    Fitted f = fitted(saved);
    // Sx = 7, Sy = 7, Sxx = 21, Sxy = 6.5, n = 4: a = (26 - 49) / (84 - 49).
    double a = -23.0 / 35.0;
    double b = (7.0 - a * 7.0) / 4.0;
    ZcGePoint3d p1(0, b, 0), p2(4, 4 * a + b, 0);
    EXPECT_THAT(f.from, PointNear(foot({0, 0.5, 0}, p1, p2)));
    EXPECT_THAT(f.to, PointNear(foot({4, 3, 0}, p1, p2)));
    EXPECT_LT(f.from.distanceTo(f.to), p1.distanceTo(p2));
}

// The line's ends are the feet of the box's corners on y = a x + b however
// close a corner lies to the line, however high it stands in z and however
// long the line: each end lies on the fitted line, at the projection of
// its corner onto the line's direction.
TEST_F(AproksymacjaTest, LineEndsAreTheFeetOfTheBoxCornersAtEveryScale)
{
    std::vector<ZcGePoint3d> survey;
    // A kilometre of survey points on y = 0.5 x + 20 with 0.1 of scatter.
    for (int i = 0; i <= 10; ++i) survey.push_back({100.0 * i, 0.5 * 100.0 * i + 20 + (i % 2 ? 0.1 : -0.1), 0});
    struct Case {
        const char* what;
        std::vector<ZcGePoint3d> points;
        double a, b; // the fit, worked by hand
        ZcGePoint3d least, greatest;
    } cases[] = {
        // Sx = 3, Sy = 3.01, Sxx = 5, Sxy = 5.01: a = 1, b = 0.02 / 6; the
        // corner (2, 2) is 0.00236 off the line.
        {"a corner close to the line", {{0, 0, 0}, {1, 1.01, 0}, {2, 2, 0}}, 1.0, 0.02 / 6, {0, 0, 0}, {2, 2, 0}},
        // a = 1, b = 1/3; the corners stand 1000 above and below z = 0.
        {"corners far off in z", {{0, 0, -1000}, {1, 2, 0}, {2, 2, 1000}}, 1.0, 1.0 / 3, {0, 0, -1000},
         {2, 2, 1000}},
        // The scatter is -0.1 at even and +0.1 at odd points, which leaves
        // the sum of products about the means at 0.5 Sxx: a = 0.5, and b =
        // mean y - 250 = 20 - 0.1 / 11. The greatest corner is 0.08 off
        // the line and 1100 from its first end.
        {"a kilometre of survey points", survey, 0.5, 20 - 0.1 / 11, {0, 19.9, 0}, {1000, 519.9, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Saved saved = runAndSave(pointsScript(c.points) + "Aproksymacja\nALL\n\n");
        expectClean(saved);
        Fitted f = fitted(saved);
        ZcGePoint3d p1(c.least.x, c.a * c.least.x + c.b, 0), p2(c.greatest.x, c.a * c.greatest.x + c.b, 0);
        EXPECT_THAT(f.from, PointNear(foot(c.least, p1, p2), 1e-6));
        EXPECT_THAT(f.to, PointNear(foot(c.greatest, p1, p2), 1e-6));
        EXPECT_NEAR(c.a * f.from.x + c.b, f.from.y, 1e-9 * std::fmax(1.0, std::fabs(f.from.y))) << "on the line";
        EXPECT_NEAR(c.a * f.to.x + c.b, f.to.y, 1e-9 * std::fmax(1.0, std::fabs(f.to.y))) << "on the line";
    }
}

// Two points on a falling line square to the diagonal of their box: the
// feet of both corners are one point, and a line of no length would be
// drawn; the line runs from the least to the greatest x instead.
TEST_F(AproksymacjaTest, AFallingLineSquareToTheBoxDiagonalIsNotAPoint)
{
    Saved saved = runAndSave(pointsScript({{0, 1, 0}, {1, 0, 0}}) + "Aproksymacja\nALL\n\n");
    expectClean(saved);
    Fitted f = fitted(saved);
    EXPECT_THAT(f.from, PointNear(0, 1, 0));
    EXPECT_THAT(f.to, PointNear(1, 0, 0));
    EXPECT_NEAR(7 * M_PI / 4, f.equationAngle, 1e-12) << "the host gives angles from 0 to 2 pi";
}

// A selection of everything holds lines, a circle and an earlier text; only
// the points count, and nothing but the new line and texts is added.
TEST_F(AproksymacjaTest, OnlyPointEntitiesOfAMixedSelectionCount)
{
    Saved saved = runAndSave("LINE\n-5,-5\n10,20\n\nCIRCLE\n3,3\n1\n" +
                             pointsScript({{0, 1, 0}, {1, 3, 0}, {2, 5, 0}}) + "PLINE\n0,0\n9,0\n\n" +
                             "Aproksymacja\nALL\n\n");
    expectClean(saved);
    EXPECT_EQ("CIRCLE=1 LINE=2 LWPOLYLINE=1 MTEXT=2 POINT=3", kinds(saved));
    Opened<ZcDbMText> equation(ofKind(saved, "MTEXT")[0]);
    EXPECT_EQ("Y = 2.000000 * X + 1.000000", equation->contentsText());
}

// On a steep line the texts still stand h/2 above and below the middle
// along world Y, not across the line.
TEST_F(AproksymacjaTest, TextsOfASteepLineAreOffsetAlongWorldY)
{
    Saved saved = runAndSave(pointsScript({{0, 0, 0}, {1, 10, 0}, {2, 20.5, 0}, {3, 29, 0}}) +
                             "Aproksymacja\nALL\n\n");
    expectClean(saved);
    Fitted f = fitted(saved);
    ZcGePoint3d middle((f.from.x + f.to.x) / 2, (f.from.y + f.to.y) / 2, 0);
    EXPECT_NEAR(middle.x, f.equationAt.x, 1e-9);
    EXPECT_NEAR(middle.x, f.statisticsAt.x, 1e-9);
    EXPECT_NEAR(middle.y - 1.25, f.equationAt.y, 1e-9);
    EXPECT_NEAR(middle.y + 1.25, f.statisticsAt.y, 1e-9);
    EXPECT_GT(f.equationAngle, 1.4) << "the line is steep";
}

// Survey coordinates through the host: the texts show the fit of the exact
// computation (slope 1.059946..., see RegresjaTest for the reference).
TEST_F(AproksymacjaTest, SurveyCoordinatesKeepTheirDigits)
{
    const std::vector<int> xEighths{0, 3, 8, 13, 21, 30, 34, 47, 55, 60, 71, 80};
    const std::vector<int> yEighths{5, 9, 14, 27, 30, 44, 51, 60, 69, 80, 84, 99};
    std::vector<ZcGePoint3d> points;
    for (std::size_t i = 0; i < xEighths.size(); ++i)
        points.push_back({1e7 + xEighths[i] / 8.0, 5e6 + yEighths[i] / 8.0, 0});
    Saved saved = runAndSave(pointsScript(points) + "Aproksymacja\nALL\n\n");
    expectClean(saved);
    Fitted f = fitted(saved);
    double slope = 0, intercept = 0, r = 0, s = 0;
    ASSERT_EQ(2, std::sscanf(f.equation.c_str(), "Y = %lf * X + %lf", &slope, &intercept)) << f.equation;
    ASSERT_EQ(2, std::sscanf(f.statistics.c_str(), "The correlation coefficient: %lf\nThe standard deviation: %lf",
                             &r, &s))
        << f.statistics;
    // A line of the right slope through the middle of the points.
    EXPECT_NEAR(1.0, slope, 0.2);
    EXPECT_NEAR(5e6 - slope * 1e7, intercept, 5.0);
    EXPECT_GT(r, 0.99);
    EXPECT_LT(s, 1.0);
    EXPECT_NEAR(1e7 + 40 / 8.0, (f.from.x + f.to.x) / 2, 6.0);
}

// Degenerate selections: a message that says what is wrong; a line only
// where one is defined, with the undefined statistic named in its text.
TEST_F(AproksymacjaTest, DegenerateSelectionsAreExplained)
{
    struct Case {
        const char* what;
        std::vector<ZcGePoint3d> points;
        const char* message;
        const char* kinds;
        const char* statistics; // when a line is drawn
    } cases[] = {
        {"one point", {{4, 5, 0}}, "\nOnly one point was selected: a line needs at least two points of different x.",
         "POINT=1", nullptr},
        {"one x", {{4, 5, 0}, {4, 7, 0}, {4, 1, 0}},
         "\nAll 3 selected points have the same x (4): no line Y = a * X + b fits them.", "POINT=3", nullptr},
        {"one tiny x", {{1e-300, 5, 0}, {1e-300, 7, 0}, {1e-300, 1, 0}},
         "\nAll 3 selected points have the same x (1e-300): no line Y = a * X + b fits them.", "POINT=3", nullptr},
        {"one y", {{1, 2, 0}, {3, 2, 0}, {8, 2, 0}},
         "\nAll selected points have the same y: the correlation coefficient is undefined.",
         "LINE=1 MTEXT=2 POINT=3", "The correlation coefficient: undefined\nThe standard deviation: 0.000000"},
        {"two points", {{1, 2, 0}, {3, 6, 0}},
         "\nOnly two points were selected: the standard deviation is undefined (it needs three).",
         "LINE=1 MTEXT=2 POINT=2", "The correlation coefficient: 1.000000\nThe standard deviation: undefined"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Saved saved = runAndSave(pointsScript(c.points) + "Aproksymacja\nALL\n\n");
        expectClean(saved);
        EXPECT_NE(std::string::npos, saved.run.output.find(c.message)) << saved.run.output;
        EXPECT_EQ(c.kinds, kinds(saved));
        if (c.statistics != nullptr) {
            EXPECT_EQ(c.statistics, fitted(saved).statistics);
        }
    }
}

// x values of 1e-300, 2e-300 and 3e-300 are three different x: their
// squares are below the smallest double, but the fit is taken at the
// data's own scale. On y = x the line is drawn with slope 1.
TEST_F(AproksymacjaTest, TinyXValuesAreFittedAtTheirOwnScale)
{
    Saved saved = runAndSave(pointsScript({{1e-300, 1e-300, 0}, {2e-300, 2e-300, 0}, {3e-300, 3e-300, 0}}) +
                             "Aproksymacja\nALL\n\n");
    expectClean(saved);
    EXPECT_EQ(std::string::npos, saved.run.output.find("same x")) << saved.run.output;
    EXPECT_EQ("LINE=1 MTEXT=2 POINT=3", kinds(saved));
    Fitted f = fitted(saved);
    EXPECT_EQ("Y = 1.000000 * X + 0.000000", f.equation);
    EXPECT_EQ("The correlation coefficient: 1.000000\nThe standard deviation: 0.000000", f.statistics);
}

// A cancelled selection, an empty one and one without points leave the
// drawing as it was, print nothing and leave nothing open.
TEST_F(AproksymacjaTest, NoPointsSelectedLeavesTheDrawingUntouched)
{
    const std::string drawing = "LINE\n0,0\n5,5\n\nPOINT\n1,1\n";
    for (const char* answer : {"*cancel*\n", "\n", "W 4,4 6,6\n\n"}) {
        SCOPED_TRACE(answer);
        Saved saved = runAndSave(drawing + "Aproksymacja\n" + answer + "POINT\n9,9\n");
        expectClean(saved);
        EXPECT_EQ("LINE=1 POINT=2", kinds(saved)) << "the POINT after the command ran as usual";
        std::string after = saved.run.output.substr(saved.run.output.find("Command: Aproksymacja"));
        EXPECT_EQ(std::string::npos, after.find("selected")) << after;
    }
}
