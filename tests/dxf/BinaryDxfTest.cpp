/*
 * Drives the DXF reader with binary input from two sources: files that a Python script writes, and
 * byte strings built here group by group. The first test writes one drawing in both forms, opens
 * the binary one, saves it and compares the listing with that of the ASCII one. The second passes
 * ever longer prefixes of a binary file to the reader and expects a DxfError for each. The last
 * feeds in a hand-built file with one bad value and checks the wording of the warning.
 */
#include "DxfTest.h"
#include "IndependentReader.h"

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// Binary DXF files (written here by the independent writer, ezdxf) are
// read as their ASCII twins are: every entity comes back of the same kind,
// with the same handle, in the same container, texts in their code page.

namespace {

// Single-line text is read as multi-line text; either is the text.
std::string contents(const std::string& file)
{
    std::string listed = dxfContents(file);
    // The search resumes at the replaced spot, not after it, so the closing space can also open
    // the next match. It still ends, because " MTEXT " does not contain " TEXT ".
    for (std::size_t at = listed.find(" TEXT "); at != std::string::npos; at = listed.find(" TEXT ", at))
        listed.replace(at, 6, " MTEXT ");
    return listed;
}

class BinaryDxfTest : public DxfTest {};

TEST_F(BinaryDxfTest, ReadAsItsAsciiTwinIs)
{
    for (std::string version : {"R12", "R2000", "R2018"}) {
        // Release 12 has no multi-line text; its single-line text holds
        // the same characters.
        const char* text = version == "R12" ? "msp.add_text('Za\\u017c\\u00f3\\u0142\\u0107', dxfattribs={'height': 2})\n"
                                            : "msp.add_mtext('Za\\u017c\\u00f3\\u0142\\u0107', dxfattribs={'char_height': 2})\n";
        std::string base = (testOutput("dxf") / ("binary-" + version)).string();
        std::string script = "import ezdxf\ndoc = ezdxf.new('" + version +
                             "')\nmsp = doc.modelspace()\n"
                             "msp.add_line((0, 0), (10, 5))\n"
                             "msp.add_circle((3, 4), 2.5)\n" +
                             text +
                             "msp.add_3dface([(0, 0), (1, 0), (1, 1)])\n"
                             "doc.saveas('" + base + ".dxf')\n"
                             "doc.saveas('" + base + ".bin.dxf', fmt='bin')\n";
        EXPECT_EQ("", commandOutput("/usr/bin/python3 -c \"" + script + "\"")) << version;

        dxf::OpenedDrawing drawing = dxf::openDxf(base + ".bin.dxf");
        // The line, the circle, the text and the 3D face.
        EXPECT_EQ(4, drawing.entities) << version;
        EXPECT_EQ("", dxf::skippedSummary(drawing)) << version;
        std::string saved = base + ".saved.dxf";
        dxf::saveDxf(*drawing.database, drawing.view, saved);
        // Both sides go through contents(), since the R12 twin lists a TEXT where the saved file
        // has an MTEXT.
        EXPECT_EQ(contents(base + ".dxf"), contents(saved)) << version;
        IndependentReaderRun check = checkWithIndependentReader({saved});
        EXPECT_EQ(0, check.status) << version << "\n" << check.output;

        ZcDbBlockTableRecord* space = nullptr;
        ASSERT_EQ(Zcad::eOk, zcdbOpenObject(space, drawing.database->modelSpaceId(), ZcDb::kForRead));
        std::string texts;
        for (ZcDbObjectId id : space->entityIds()) {
            ZcDbMText* mtext = nullptr;
            // Opening as ZcDbMText fails for the other kinds of entity, which picks out the text;
            // a failed open leaves nothing to close.
            if (zcdbOpenObject(mtext, id, ZcDb::kForRead) != Zcad::eOk) continue;
            texts += mtext->contentsText();
            mtext->close();
        }
        space->close();
        if (version != "R12") {
            EXPECT_EQ("Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87", texts) << version;
        }
    }
}

TEST_F(BinaryDxfTest, AFileCutAnywhereIsRefusedNamingWhereItEnds)
{
    std::string base = (testOutput("dxf") / "binary-cut").string();
    EXPECT_EQ("", commandOutput("/usr/bin/python3 -c \"import ezdxf\ndoc = ezdxf.new('R2000')\ndoc.modelspace().add_line((0, 0), (1, 1))\n"
                      "doc.saveas('" + base + ".dxf', fmt='bin')\n\""));
    std::ifstream in(base + ".dxf", std::ios::binary);
    std::stringstream whole;
    whole << in.rdbuf();
    std::string data = whole.str();
    // Cut anywhere, it is refused as cut short, never read.
    for (std::size_t cut = 22; cut < data.size(); ++cut) {
        try {
            dxf::readDxfText(data.substr(0, cut), "cut.dxf");
            // This failure is not fatal, so the loop goes on to report every cut that was read.
            ADD_FAILURE() << "a file cut at byte " << cut << " was read";
        } catch (const dxf::DxfError& e) {
            std::string what = e.what();
            EXPECT_TRUE(what.find("ends inside the group at byte") != std::string::npos || what.find("truncated") != std::string::npos ||
                        what.find("holds no groups") != std::string::npos)
                << cut << ": " << what;
        }
    }
}

// A binary file of release 2000 from groups of texts (codes 0 to 9) and
// reals (codes 10 to 59).
std::string binaryOf(const std::vector<std::pair<int, std::string>>& groups)
{
    // The length is given because the signature ends in a zero byte, which a plain C string would
    // lose.
    std::string data("AutoCAD Binary DXF\r\n\x1a\0", 22);
    for (const auto& [code, value] : groups) {
        // The code takes two bytes, low byte first: 10 becomes 0A 00.
        data.push_back(static_cast<char>(code & 0xFF));
        data.push_back(static_cast<char>(code >> 8));
        if (code >= 10 && code <= 59) {
            double number = std::stod(value);
            data.append(reinterpret_cast<const char*>(&number), sizeof number);
        } else {
            data += value;
            data.push_back('\0');
        }
    }
    return data;
}

TEST_F(BinaryDxfTest, AMendedFaultNamesItsGroup)
{
    // The handle is the fourth group counting from one, after SECTION, ENTITIES and LINE; hence
    // "group 4" in the warning.
    std::string data = binaryOf({{0, "SECTION"}, {2, "ENTITIES"}, {0, "LINE"}, {5, "1FFFFFFFFFFFF"}, {8, "0"}, {10, "0"},
                                 {20, "0"}, {30, "0"}, {11, "4"}, {21, "3"}, {31, "0"}, {0, "ENDSEC"}, {0, "EOF"}});
    dxf::OpenedDrawing drawing = dxf::readDxfText(data, "mended.dxf");
    EXPECT_EQ(1, drawing.entities);
    ASSERT_EQ(1u, drawing.warnings.size());
    // Position 0 means the warning must begin with this text; what follows it is left open.
    EXPECT_EQ(0u, drawing.warnings[0].find("mended.dxf, group 4 of the binary file: entity handle \"1FFFFFFFFFFFF\""))
        << drawing.warnings[0];
}

} // namespace
