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


TEST_F(MendedFileTest, GroupsNoReaderReadsAreLeftOutWithAWarningAndTheSavedFileReads)
{
    // The drawing keeps what it does not model and writes it back; what no
    // reader reads (a variable without "$", an empty name, group codes
    // beyond 1071) once went into a file that claimed to be release 2000
    // and that no other reader could open.
    const std::string objects = "  0\nSECTION\n  2\nOBJECTS\n  0\nDICTIONARY\n  5\nC\n330\n0\n100\nAcDbDictionary\n  3\nNOTES\n"
                                "350\nD0\n  0\nXRECORD\n  5\nD0\n330\nC\n100\nAcDbXrecord\n  1\nkept\n16414\n7\n  0\nENDSEC\n";
    const std::string kept = "  0\nSPLINE\n  5\n2C\n  8\n0\n100\nAcDbSpline\n 70\n8\n 71\n1\n 72\n4\n 73\n2\n 40\n0\n 40\n0\n"
                             " 40\n1\n 40\n1\n 10\n0\n 20\n0\n 30\n0\n 10\n5\n 20\n5\n 30\n0\n4095\n3\n";
    const std::string header = "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1015\n";
    struct Case {
        const char* what;
        std::string text;
        const char* warning;
        const char* gone; // in no saved file
    };
    const Case cases[] = {
        {"a variable without \"$\"", header + "  9\nTEXTSIZE\n 40\n7.5\n  0\nENDSEC\n" + entities(lineWithHandle("2A")) + "  0\nEOF\n",
         "mended.dxf, line 9: header variable \"TEXTSIZE\" is no variable name", "\nTEXTSIZE\n"},
        {"an empty variable name", header + "  9\n\n 70\n1\n  0\nENDSEC\n" + entities(lineWithHandle("2A")) + "  0\nEOF\n",
         "mended.dxf, line 9: header variable \"\" is no variable name", "  9\n\n"},
        {"a group code beyond 1071 in the header", header + "  9\n$USERI1\n4095\n3\n  0\nENDSEC\n" + entities(lineWithHandle("2A")) + "  0\nEOF\n",
         "mended.dxf, line 11: group 4095 \"3\" has no code drawing files hold", "4095\n"},
        {"a group code beyond 1071 in a kept object", kHeader + entities(lineWithHandle("2A")) + objects + "  0\nEOF\n",
         "mended.dxf, line 61: group 16414 \"7\" has no code drawing files hold", "16414\n"},
        {"a group code beyond 1071 in a kept entity", kHeader + entities(lineWithHandle("2A") + kept) + "  0\nEOF\n",
         "mended.dxf, line 69: group 4095 \"3\" has no code drawing files hold", "4095\n"},
    };
    for (const Case& c : cases) {
        dxf::OpenedDrawing drawing = dxf::readDxfText(c.text, "mended.dxf");
        ASSERT_EQ(1u, drawing.warnings.size()) << c.what;
        EXPECT_EQ(0u, drawing.warnings[0].find(c.warning)) << drawing.warnings[0];
        std::string path = (testOutput("dxf") / ("unreadable-" + std::to_string(&c - cases) + ".dxf")).string();
        dxf::saveDxf(*drawing.database, drawing.view, path, drawing.kept.get());
        EXPECT_EQ(std::string::npos, dxf::writeDxfText(*drawing.database, drawing.view, nullptr, drawing.kept.get()).find(c.gone))
            << c.what;
        IndependentReaderRun check = checkWithIndependentReader({path});
        EXPECT_EQ(0, check.status) << c.what << "\n" << check.output;
    }
}

} // namespace
