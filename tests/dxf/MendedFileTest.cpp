#include "DxfTest.h"

#include <string>

// Damage a careful reader mends instead of refusing the drawing, with a
// warning that names the line: header variables after the header's end,
// handles outside the drawing's range or empty. The drawing read saves to
// a file the independent reader accepts.

namespace {

class MendedFileTest : public DxfTest {};

const std::string kLine = "  0\nLINE\n  5\nHANDLE\n  8\n0\n 10\n0\n 20\n0\n 30\n0\n 11\n4\n 21\n3\n 31\n0\n";

std::string lineWithHandle(const std::string& handle)
{
    std::string line = kLine;
    return line.replace(line.find("HANDLE"), 6, handle);
}

std::string entities(const std::string& records) { return "  0\nSECTION\n  2\nENTITIES\n" + records + "  0\nENDSEC\n"; }

const std::string kHeader = "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1015\n  0\nENDSEC\n";

TEST_F(MendedFileTest, DamageIsMendedWithAWarningNamingTheLine)
{
    struct Case {
        const char* what;
        std::string text;
        const char* warning;
        int entities;
    };
    const Case cases[] = {
        {"header variables after the header's end, closed by a second ENDSEC",
         kHeader + "  9\n$TEXTSIZE\n 40\n7.5\n  0\nENDSEC\n" + entities(lineWithHandle("2A")) + "  0\nEOF\n",
         "mended.dxf, line 11: header variables follow the end of the header section", 1},
        {"header variables after the header's end, up to the next section",
         kHeader + "  9\n$TEXTSIZE\n 40\n7.5\n" + entities(lineWithHandle("2A")) + "  0\nEOF\n",
         "mended.dxf, line 11: header variables follow the end of the header section", 1},
        {"a handle above 48 bits", kHeader + entities(lineWithHandle("1FFFFFFFFFFFF") + lineWithHandle("2B")) + "  0\nEOF\n",
         "mended.dxf, line 18: entity handle \"1FFFFFFFFFFFF\" is not a hexadecimal handle from 1 to FFFFFFFFFFFF; "
         "the entity is given a new handle",
         2},
        {"an empty handle", kHeader + entities(lineWithHandle("") + lineWithHandle("2B")) + "  0\nEOF\n",
         "mended.dxf, line 18: entity handle \"\" is not a hexadecimal handle from 1 to FFFFFFFFFFFF; "
         "the entity is given a new handle",
         2},
    };
    for (const Case& c : cases) {
        dxf::OpenedDrawing drawing = dxf::readDxfText(c.text, "mended.dxf");
        EXPECT_EQ(c.entities, drawing.entities) << c.what;
        ASSERT_EQ(1u, drawing.warnings.size()) << c.what;
        EXPECT_EQ(0u, drawing.warnings[0].find(c.warning)) << drawing.warnings[0];
        if (std::string(c.what).starts_with("header")) {
            EXPECT_EQ(7.5, drawing.database->textsize()) << c.what;
        }
        // The entity of the good handle keeps it; the mended one takes
        // another, and both save to a file the independent reader accepts.
        ZcDbObjectId id;
        if (c.entities == 2) {
            EXPECT_EQ(Zcad::eOk, drawing.database->getZcDbObjectId(id, false, ZcDbHandle(0x2B))) << c.what;
        }
        std::string path = (testOutput("dxf") / ("mended-" + std::to_string(&c - cases) + ".dxf")).string();
        dxf::saveDxf(*drawing.database, drawing.view, path);
        IndependentReaderRun check = checkWithIndependentReader({path});
        EXPECT_EQ(0, check.status) << c.what << "\n" << check.output;
    }
}

} // namespace
