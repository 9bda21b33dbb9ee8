/*
 * Builds DXF entity records as text, reads them into a drawing, writes the drawing out again and
 * looks for the expected groups in the result. The first test runs a table of untouched entities
 * through one read and write. The second changes an entity between the two, so that the written
 * file has to show the change and not what was read. Both hand the writer the data the reader kept
 * beside the database, which the opened drawing owns and which therefore has to live until the
 * writing is done.
 */
#include "DxfTest.h"
#include "SmallDrawing.h"
#include "dbmtext.h"

#include <cmath>

#include <string>

// What another writer saved comes back as it was read: a text's caret
// codes, an old-style polyline, a text's direction under a turned normal
// and a hatch's own paths.

namespace {

using small::group;

class KeptAsReadTest : public DxfTest {};

// Reads the entity records as a drawing of their own and returns the written text from the first
// "ENTITIES" on, so a match in the sections before it cannot satisfy a test. Without that word in
// the output, find gives npos and substr throws, which fails the test.
std::string saved(const std::string& entities)
{
    dxf::OpenedDrawing drawing = dxf::readDxfText(small::drawing(entities), "as-read.dxf");
    // The last argument passes on what the reader kept; the pointer is borrowed from the drawing,
    // which outlives the call.
    std::string text = dxf::writeDxfText(*drawing.database, drawing.view, nullptr, drawing.kept.get());
    return text.substr(text.find("ENTITIES"));
}

TEST_F(KeptAsReadTest, EntitiesComeBackAsRead)
{
    // The expected text is searched as one string, so its groups have to follow each other without
    // a gap, not merely appear in this order.
    struct Case {
        const char* what;
        std::string entity;
        std::string expected; // in the saved file, in this order
    };
    // The cases can share handle 2A because each one is read into a separate drawing.
    const std::string head = group(5, "2A") + group(330, "1F") + group(100, "AcDbEntity") + group(8, "0");
    // A boundary of eight corners around the square the hatch's own path
    // of four goes round.
    std::string boundary = group(0, "LWPOLYLINE") + group(5, "2B") + group(330, "1F") + group(100, "AcDbEntity") +
                           group(8, "0") + group(100, "AcDbPolyline") + group(90, "8") + group(70, "1");
    // Each corner is split at its comma: "10,5" becomes group 10 with "10" and group 20 with "5".
    for (const char* corner : {"0,0", "5,0", "10,0", "10,5", "10,10", "5,10", "0,10", "0,5"}) {
        std::string xy = corner;
        boundary += group(10, xy.substr(0, xy.find(','))) + group(20, xy.substr(xy.find(',') + 1));
    }
    // The path has four corners (group 93) and names its source by handle 2B (group 330 after 97),
    // which has to stay the handle of the boundary above. A path rebuilt from that boundary would
    // count eight corners, so the 4 tells the two apart.
    std::string hatch = group(0, "HATCH") + group(5, "2C") + group(330, "1F") + group(100, "AcDbEntity") + group(8, "0") +
                        group(100, "AcDbHatch") + group(10, "0") + group(20, "0") + group(30, "0") + group(210, "0") +
                        group(220, "0") + group(230, "1") + group(2, "SOLID") + group(70, "1") + group(71, "1") +
                        group(91, "1") + group(92, "3") + group(72, "0") + group(73, "1") + group(93, "4") + group(10, "0") +
                        group(20, "0") + group(10, "10") + group(20, "0") + group(10, "10") + group(20, "10") +
                        group(10, "0") + group(20, "10") + group(97, "1") + group(330, "2B") + group(75, "0") +
                        group(76, "1") + group(98, "0");
    // A text's columns: two of width 40 and gutter 5, in ACAD's extended
    // data (releases 2007 to 2013) and as the object release 2018 embeds.
    const std::string mtext = group(0, "MTEXT") + head + group(100, "AcDbMText") + group(10, "0") + group(20, "0") +
                              group(30, "0") + group(40, "2.5") + group(41, "40") + group(46, "30") + group(71, "1") +
                              group(1, "in columns");
    const std::string columnInfo = small::textColumns("2", "2", "40", "5", "30");
    // The total width of 85 is two columns of 40 and one gutter of 5. The same string serves as
    // input and as expectation, so the whole run has to come back group for group.
    const std::string embedded = group(101, "Embedded Object") + group(70, "1") + group(10, "1") + group(20, "0") +
                                 group(30, "0") + group(11, "0") + group(21, "0") + group(31, "0") + group(40, "85") +
                                 group(41, "30") + group(42, "85") + group(43, "30") + group(71, "2") +
                                 group(72, "2") + group(44, "40") + group(45, "5") + group(73, "0") + group(74, "0") +
                                 group(46, "30");
    // Some expectations also rule things out. The turned text ends in "  0", the start of the next
    // record, so no direction may follow its rotation of 30. The arc from 5.5 to 0.5 has to keep
    // 0.5 and not become 0.5 + 2 pi, about 6.783; the whole ellipse ends at 1 + 2 pi,
    // 7.283185307179586, and may not shrink to nothing.
    const Case cases[] = {
        {"a text's columns in ACAD's extended data", mtext + columnInfo, columnInfo},
        {"a text's columns as an embedded object", mtext + embedded, embedded},
        {"dimension-style overrides in ACAD's data of a kind that does not read them",
         group(0, "LINE") + head + group(100, "AcDbLine") + group(10, "0") + group(20, "0") + group(30, "0") +
             group(11, "1") + group(21, "0") + group(31, "0") + group(1001, "ACAD") + group(1000, "DSTYLE") +
             group(1002, "{") + group(1070, "147") + group(1040, "1.5") + group(1002, "}"),
         group(1001, "ACAD") + group(1000, "DSTYLE") + group(1002, "{") + group(1070, "147") + group(1040, "1.5") +
             group(1002, "}")},
        {"a text's null character (^@) and what follows it",
         group(0, "MTEXT") + head + group(100, "AcDbMText") + group(10, "0") + group(20, "0") + group(30, "0") +
             group(40, "2.5") + group(41, "0") + group(71, "1") + group(1, "before^@after"),
         group(1, "before^@after")},
        {"a hatch's own path beside the boundary it follows",
         boundary + hatch,
         group(93, "4") + group(10, "0") + group(20, "0") + group(10, "10") + group(20, "0") + group(10, "10") +
             group(20, "10") + group(10, "0") + group(20, "10") + group(97, "1") + group(330, "2B")},
        {"a text turned by its rotation under a turned normal, with no direction in its place",
         group(0, "MTEXT") + head + group(100, "AcDbMText") + group(10, "1") + group(20, "2") + group(30, "0") +
             group(40, "2.5") + group(41, "0") + group(71, "1") + group(1, "turned") + group(210, "0") + group(220, "0") +
             group(230, "-1") + group(50, "30"),
         group(230, "-1") + group(73, "1") + group(44, "1") + group(50, "30") + "  0\n"},
        {"a text's style that the file does not define (the drawing makes it, as it makes a layer)",
         group(0, "MTEXT") + head + group(100, "AcDbMText") + group(10, "0") + group(20, "0") + group(30, "0") +
             group(40, "2.5") + group(41, "0") + group(71, "1") + group(1, "notes") + group(7, "unicode2"),
         group(7, "unicode2")},
        {"an elliptical arc across the zero angle, its end below its start",
         group(0, "ELLIPSE") + head + group(100, "AcDbEllipse") + group(10, "0") + group(20, "0") + group(30, "0") +
             group(11, "2") + group(21, "0") + group(31, "0") + group(40, "0.5") + group(41, "5.5") + group(42, "0.5"),
         group(41, "5.5") + group(42, "0.5")},
        {"a whole ellipse from its start a turn round",
         group(0, "ELLIPSE") + head + group(100, "AcDbEllipse") + group(10, "0") + group(20, "0") + group(30, "0") +
             group(11, "2") + group(21, "0") + group(31, "0") + group(40, "0.5") + group(41, "1") + group(42, "7.283185307179586"),
         group(41, "1") + group(42, "7.283185307179586")},
    };
    for (const Case& c : cases) {
        std::string text = saved(c.entity);
        // On failure the message shows the case and the first 1600 characters from "ENTITIES" on.
        EXPECT_NE(std::string::npos, text.find(c.expected)) << c.what << "\n" << text.substr(0, 1600);
    }
}

TEST_F(KeptAsReadTest, ATextTurnedAfterOpeningWritesItsNewRotation)
{
    std::string turned = group(0, "MTEXT") + group(5, "2A") + group(100, "AcDbEntity") + group(8, "0") + group(100, "AcDbMText") +
                         group(10, "1") + group(20, "2") + group(30, "0") + group(40, "2.5") + group(1, "turned") +
                         group(210, "0") + group(220, "0") + group(230, "-1") + group(50, "30");
    // The helper above reads and writes in one go, so this test does both steps itself to edit the
    // text in between.
    dxf::OpenedDrawing drawing = dxf::readDxfText(small::drawing(turned), "turned.dxf");
    // Finding the text by 0x2A relies on the reader keeping the file's handle. The helper opens it
    // for read only, hence the upgrade before the change.
    auto* text = openByHandle<ZcDbMText>(drawing.database.get(), ZcDbHandle(0x2A));
    ASSERT_NE(nullptr, text);
    ASSERT_EQ(Zcad::eOk, text->upgradeOpen());
    // The rotation is set in radians but written in degrees: pi / 2 becomes 90 in group 50, where
    // 30 was read.
    text->setRotation(M_PI / 2.0);
    // Closed before the writer goes through the drawing.
    text->close();
    // The kept data is passed here too, so the new rotation has to win even with the data from the
    // reading at hand.
    std::string saved = dxf::writeDxfText(*drawing.database, drawing.view, nullptr, drawing.kept.get());
    // The search includes the handle, so it finds this very text and expects group 5 right after
    // the record type.
    std::string entity = saved.substr(saved.find("MTEXT\n  5\n2A\n"));
    entity = entity.substr(0, entity.find("\n  0\n"));
    EXPECT_NE(std::string::npos, entity.find(group(50, "90"))) << entity;
    EXPECT_EQ(std::string::npos, entity.find(group(50, "30"))) << entity;
}

} // namespace
