/*
 * Feeds small drawing texts holding POLYLINE records to the reader, looks at the resulting
 * ZcDbPolyline in the database, then has the drawing written again and compares the text. The
 * tests share no state: each reads its own drawing, closes the polyline it opened before anything
 * is written, and passes drawing.kept to the writer along with the database. Expected records are
 * built from the same group() pieces as the input, so a comparison covers the order of groups and
 * the spelling of numbers as well as the values. Some results also go to a file that the
 * independent reader must accept.
 */
#include "DxfTest.h"
#include "SmallDrawing.h"

#include <set>
#include <string>

// An old-style 2D POLYLINE is held as a lightweight polyline, which every
// command knows, and goes back as the POLYLINE, VERTEX and SEQEND records
// it came as: their handles, the flags, widths, thickness, elevation and
// normal of the file, each vertex's own groups.

namespace {

using small::group;

class OldPolylineTest : public DxfTest {
protected:
    // Writes to a string with the kept extras handed over. A lightweight polyline has no place for
    // vertex handles or a SEQEND, so what the model cannot hold has to reach the writer through
    // drawing.kept.
    static std::string saved(const dxf::OpenedDrawing& drawing)
    {
        return dxf::writeDxfText(*drawing.database, drawing.view, nullptr, drawing.kept.get());
    }
    // The records from the polyline of this handle to its SEQEND's layer,
    // without the polyline's owner (the writer's model space).
    static std::string records(const std::string& text, const std::string& handle)
    {
        // The handle is part of the search text, so a polyline is found only if it was written
        // under the handle asked for, and a missing one gives a readable text in the failure
        // message.
        std::size_t at = text.find("POLYLINE\n  5\n" + handle + "\n");
        if (at == std::string::npos) return "(no POLYLINE " + handle + ")";
        // Starting at the entity subclass marker drops the handle and the 330 owner, which stand
        // before it.
        std::size_t body = text.find("100\nAcDbEntity", at);
        std::size_t end = text.find("SEQEND", body);
        end = text.find("\n  8\n", end);
        // The pattern found is five characters long, so end + 5 is the first character of the
        // layer name; the cut falls after the newline that closes it. The result therefore ends
        // just as a string built with group() does.
        end = text.find('\n', end + 5);
        return text.substr(body, end + 1 - body);
    }
    // Gives a vertex in the form the writer is expected to produce, owner and subclass markers
    // included. It serves as input and as expected output, so a change to the order here changes
    // both sides of the comparisons.
    static std::string vertex(const std::string& handle, const std::string& owner, const std::string& groups)
    {
        return group(0, "VERTEX") + group(5, handle) + group(330, owner) + group(100, "AcDbEntity") + group(8, "0") +
               group(100, "AcDbVertex") + group(100, "AcDb2dVertex") + groups;
    }
};

TEST_F(OldPolylineTest, APolylineComesBackAsItsRecordsWithTheirHandlesAndGroups)
{
    // It came back as an LWPOLYLINE under new handles, without its
    // thickness, its linetype flag, its default width or a vertex's
    // tangent.
    const std::string body = group(100, "AcDbEntity") + group(8, "0") + group(100, "AcDb2dPolyline") + group(66, "1") +
                             group(10, "0") + group(20, "0") + group(30, "1.5") + group(39, "0.25") + group(70, "129") +
                             group(40, "2") + group(41, "2");
    // The vertices differ on purpose in what they state: 2B has a bulge and flags but no widths,
    // 2C has its own widths and a tangent, 2D has a position only. A group that was absent must
    // stay absent, so the default width may not turn up as groups 40 and 41 of 2B.
    const std::string vertices = vertex("2B", "2A", group(10, "0") + group(20, "0") + group(30, "0") + group(42, "0.5") + group(70, "0")) +
                                 vertex("2C", "2A", group(10, "5") + group(20, "0") + group(30, "0") + group(40, "1") +
                                                        group(41, "0.5") + group(50, "45")) +
                                 vertex("2D", "2A", group(10, "5") + group(20, "5") + group(30, "0"));
    const std::string seqend = group(0, "SEQEND") + group(5, "2E") + group(330, "2A") + group(100, "AcDbEntity") + group(8, "0");
    dxf::OpenedDrawing drawing =
        dxf::readDxfText(small::drawing(group(0, "POLYLINE") + group(5, "2A") + group(330, "1F") + body + vertices + seqend), "old.dxf");

    auto* pline = openByHandle<ZcDbPolyline>(drawing.database.get(), ZcDbHandle(0x2A));
    ASSERT_NE(nullptr, pline) << "held as a lightweight polyline";
    EXPECT_EQ(3u, pline->numVerts());
    // The flags 129 are 128 + 1; the 1 closes the polyline, and the 128 is checked only through
    // the saved text.
    EXPECT_TRUE(pline->isClosed());
    EXPECT_EQ(1.5, pline->elevation());
    double bulge = 0.0, start = 0.0, end = 0.0;
    pline->getBulgeAt(0, bulge);
    pline->getWidthsAt(0, start, end);
    EXPECT_EQ(0.5, bulge);
    // Vertex 2B gives no widths, so the model must fill in the 2 from the polyline's own group 40.
    EXPECT_EQ(2.0, start) << "the default width";
    pline->close();

    std::string text = saved(drawing);
    EXPECT_EQ(body + vertices + seqend, records(text, "2A"));
    std::string path = (testOutput("dxf") / "old-polyline.dxf").string();
    dxf::saveDxf(*drawing.database, drawing.view, path, drawing.kept.get());
    IndependentReaderRun check = checkWithIndependentReader({path});
    EXPECT_EQ(0, check.status) << check.output;
}

TEST_F(OldPolylineTest, WhatTheFileGivesInItsOwnTermsComesBackInThem)
{
    struct Case {
        const char* what;
        std::string polyline; // handle 2A, vertices 2B.., SEQEND after them
        std::string expected; // the saved records from the entity subclass on
        // Differs from the file's x when the normal does: with the normal (0, 0, -1) the plane's X
        // axis runs along the world's -X, so a first vertex at x = 1 lies at -1.
        double firstX;        // of the model, in the world
        // Can be lower than the number of VERTEX records: the spline-fit case has three records,
        // but the one with flag 16 is no point of the curve, which leaves 2.
        unsigned vertices;    // of the model
    };
    const std::string head = group(0, "POLYLINE") + group(5, "2A") + group(330, "1F") + group(100, "AcDbEntity") + group(8, "0") +
                             group(100, "AcDb2dPolyline") + group(66, "1");
    const std::string end = group(0, "SEQEND") + group(5, "2F") + group(330, "2A") + group(100, "AcDbEntity") + group(8, "0");
    // Lacks the handle and owner that head has, because records() begins its cut after them.
    const std::string savedHead = group(100, "AcDbEntity") + group(8, "0") + group(100, "AcDb2dPolyline") + group(66, "1");
    // Has neither owner nor subclass markers. The expected text of that case uses vertex()
    // instead, which shows what the writer must add.
    auto r12Vertex = [](const char* handle, const std::string& groups) {
        return group(0, "VERTEX") + group(5, handle) + group(8, "0") + groups;
    };
    const Case cases[] = {
        {"seen from below: points mirrored in X, arcs turning the other way, the elevation along the normal",
         head + group(10, "0") + group(20, "0") + group(30, "2") + group(70, "0") + group(210, "0") + group(220, "0") +
             group(230, "-1") + vertex("2B", "2A", group(10, "1") + group(20, "0") + group(30, "0") + group(42, "0.5")) +
             vertex("2C", "2A", group(10, "4") + group(20, "0") + group(30, "0")) + end,
         savedHead + group(10, "0") + group(20, "0") + group(30, "2") + group(70, "0") + group(210, "0") + group(220, "0") +
             group(230, "-1") + vertex("2B", "2A", group(10, "1") + group(20, "0") + group(30, "0") + group(42, "0.5")) +
             vertex("2C", "2A", group(10, "4") + group(20, "0") + group(30, "0")) + end,
         -1.0, 2},
        {"a spline-fit polyline's frame point, which the model leaves out, in its place",
         head + group(10, "0") + group(20, "0") + group(30, "0") + group(70, "4") +
             vertex("2B", "2A", group(10, "0") + group(20, "0") + group(30, "0") + group(70, "8")) +
             vertex("2C", "2A", group(10, "2") + group(20, "3") + group(30, "0") + group(70, "16")) +
             vertex("2D", "2A", group(10, "4") + group(20, "0") + group(30, "0") + group(70, "8")) + end,
         savedHead + group(10, "0") + group(20, "0") + group(30, "0") + group(70, "4") +
             vertex("2B", "2A", group(10, "0") + group(20, "0") + group(30, "0") + group(70, "8")) +
             vertex("2C", "2A", group(10, "2") + group(20, "3") + group(30, "0") + group(70, "16")) +
             vertex("2D", "2A", group(10, "4") + group(20, "0") + group(30, "0") + group(70, "8")) + end,
         0.0, 2},
        {"a release 12 polyline, without subclass markers, gets them and keeps its groups",
         group(0, "POLYLINE") + group(5, "2A") + group(8, "0") + group(66, "1") + group(10, "0") + group(20, "0") +
             group(30, "0") + group(70, "128") + group(40, "0.5") + group(41, "0.5") +
             r12Vertex("2B", group(10, "1") + group(20, "2") + group(30, "0")) +
             r12Vertex("2C", group(10, "3") + group(20, "4") + group(30, "0") + group(70, "0")) +
             group(0, "SEQEND") + group(5, "2F") + group(8, "0"),
         savedHead + group(10, "0") + group(20, "0") + group(30, "0") + group(70, "128") + group(40, "0.5") + group(41, "0.5") +
             vertex("2B", "2A", group(10, "1") + group(20, "2") + group(30, "0")) +
             vertex("2C", "2A", group(10, "3") + group(20, "4") + group(30, "0") + group(70, "0")) + end,
         1.0, 2},
    };
    for (const Case& c : cases) {
        dxf::OpenedDrawing drawing = dxf::readDxfText(small::drawing(c.polyline), "old.dxf");
        auto* pline = openByHandle<ZcDbPolyline>(drawing.database.get(), ZcDbHandle(0x2A));
        ASSERT_NE(nullptr, pline) << c.what;
        ZcGePoint3d first;
        pline->getPointAt(0, first);
        EXPECT_EQ(c.firstX, first.x) << c.what;
        EXPECT_EQ(c.vertices, pline->numVerts()) << c.what;
        pline->close();
        // For the mirrored case this proves that the way into the model is undone on saving: x = 1
        // became -1 in the world and must be written as 1 again, with the bulge still 0.5.
        EXPECT_EQ(c.expected, records(saved(drawing), "2A")) << c.what;
    }
}

TEST_F(OldPolylineTest, PolylinesAlikeInTheirGroupsKeepEachTheirOwnVertices)
{
    // Extras that are equal are held once; a polyline's vertices are its
    // own however alike the polylines are.
    auto polyline = [](const char* handle, const char* first, const char* second, const char* seqend) {
        // Handles apart, both polylines get identical vertices, so only the handles can show whose
        // vertices were written.
        auto v = [](const char* h, const char* x) { return group(0, "VERTEX") + group(5, h) + group(8, "0") + group(10, x) + group(20, "0"); };
        return group(0, "POLYLINE") + group(5, handle) + group(8, "0") + group(66, "1") + group(70, "128") + v(first, "0") +
               v(second, "1") + group(0, "SEQEND") + group(5, seqend) + group(8, "0");
    };
    dxf::OpenedDrawing drawing =
        dxf::readDxfText(small::drawing(polyline("2A", "2B", "2C", "2D") + polyline("3A", "3B", "3C", "3D")), "alike.dxf");
    std::string text = saved(drawing);
    for (const char* h : {"2A", "3A"}) {
        std::string entity = records(text, h);
        // Compares as std::string, since == on two const char* would compare addresses. For 3A the
        // prefix is "3", and the handles looked for are 3B, 3C and 3D, the last being the
        // SEQEND's.
        std::string own = h == std::string("2A") ? "2" : "3";
        for (const char* last : {"B", "C", "D"}) EXPECT_NE(std::string::npos, entity.find(group(5, own + last))) << h << "\n" << entity;
    }
}

TEST_F(OldPolylineTest, AVertexAddedSinceGoesBackWithNewHandlesForEveryVertex)
{
    // The vertices noted no longer match the model's: they all take new
    // handles, none of them another record's, and the fitting flag goes.
    auto v = [](const char* handle, const char* x, const char* flags) {
        return group(0, "VERTEX") + group(5, handle) + group(8, "0") + group(10, x) + group(20, "0") + group(70, flags);
    };
    // Three records give two model vertices, at x = 0 and x = 2, since 2C is a frame point. The
    // LINE with handle 30 follows so that the new handles have another record they could collide
    // with.
    std::string polyline = group(0, "POLYLINE") + group(5, "2A") + group(8, "0") + group(66, "1") + group(70, "4") +
                           v("2B", "0", "8") + v("2C", "1", "16") + v("2D", "2", "8") + group(0, "SEQEND") + group(5, "2E") +
                           group(8, "0") + group(0, "LINE") + group(5, "30") + group(8, "0") + group(10, "0") + group(20, "0") +
                           group(11, "1") + group(21, "1");
    dxf::OpenedDrawing drawing = dxf::readDxfText(small::drawing(polyline), "edited.dxf");
    auto* pline = openByHandle<ZcDbPolyline>(drawing.database.get(), ZcDbHandle(0x2A));
    ASSERT_NE(nullptr, pline);
    ASSERT_EQ(Zcad::eOk, pline->upgradeOpen());
    // Index 2 equals the count of vertices in the model, so the point is appended after the one at
    // x = 2.
    pline->addVertexAt(2, ZcGePoint2d(1.5, 1));
    pline->close();

    std::string path = (testOutput("dxf") / "old-polyline-edited.dxf").string();
    dxf::saveDxf(*drawing.database, drawing.view, path, drawing.kept.get());
    IndependentReaderRun check = checkWithIndependentReader({path});
    EXPECT_EQ(0, check.status) << check.output;
    std::string text = saved(drawing);
    // Found under 2A still: the polyline itself keeps its handle, and only the records below it
    // are renumbered.
    std::string entity = records(text, "2A");
    // In the input the flags 4 stood directly before the first VERTEX; a 0 must stand there now.
    EXPECT_NE(std::string::npos, entity.find(group(70, "0") + group(0, "VERTEX"))) << entity;
    std::set<std::string> handles;
    int vertices = 0;
    // Goes through the whole file and not just the polyline, because a new handle could equal that
    // of a record elsewhere. The value begins five characters on, after the pattern itself.
    for (std::size_t at = text.find("\n  5\n"); at != std::string::npos; at = text.find("\n  5\n", at + 1)) {
        std::size_t value = at + 5;
        EXPECT_TRUE(handles.insert(text.substr(value, text.find('\n', value) - value)).second) << "handle given twice";
    }
    // The search is case-sensitive, so the markers AcDbVertex and AcDb2dVertex are not counted,
    // only the record names.
    for (std::size_t at = entity.find("VERTEX"); at != std::string::npos; at = entity.find("VERTEX", at + 1)) ++vertices;
    EXPECT_EQ(3, vertices) << "the two on the curve and the one added, without the frame point";
    for (const char* noted : {"2B", "2C", "2D"})
        EXPECT_EQ(std::string::npos, entity.find(group(5, noted))) << noted << " belongs to a vertex as it was";
}

} // namespace
