#include "DxfTest.h"
#include "SmallDrawing.h"

#include <string>
#include <vector>

// Drawings before release 2007 keep their texts in the code page the header
// names ($DWGCODEPAGE); from 2007 on in UTF-8. A character of a
// double-byte code page may also stand as a multibyte escape (\M+n and the
// two bytes in hexadecimal).

namespace {

using small::group;

class CodePageTest : public DxfTest {};

TEST_F(CodePageTest, TextsAreReadInTheCodePageTheHeaderNames)
{
    struct Case {
        const char* version;
        const char* codePage; // "" for none
        std::string bytes;
        std::string utf8;
    };
    const Case cases[] = {
        // The second bytes of these Shift-JIS characters are a backslash
        // and an opening brace: they must not read as codes of the text.
        {"AC1015", "ANSI_932", "\x95\x5C\x93\xFA\x96\x7B", "\xE8\xA1\xA8\xE6\x97\xA5\xE6\x9C\xAC"},
        {"AC1015", "ANSI_1251", "\xCF\xF0\xE8", "\xD0\x9F\xD1\x80\xD0\xB8"},
        {"AC1015", "ANSI_1250", "\xB9\xBF", "\xC4\x85\xC5\xBC"},
        {"AC1015", "ANSI_1252", "\xE9\x80", "\xC3\xA9\xE2\x82\xAC"},
        {"AC1009", "", "\xE9", "\xC3\xA9"},
        {"AC1015", "ANSI_99999", "\xE9", "\xC3\xA9"},                    // a code page nobody knows: 1252
        {"AC1021", "ANSI_932", "\xC5\xBC\xC3\xB3", "\xC5\xBC\xC3\xB3"},   // UTF-8 whatever the header says
        {"AC1015", "ANSI_1252", "\\M+1955C", "\xE8\xA1\xA8"},               // a Shift-JIS character escaped
        {"AC1015", "ANSI_932", "\x82\xA0 \\U+0105", "\xE3\x81\x82 \xC4\x85"}, // with a Unicode escape
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.version) + " " + c.codePage);
        std::string header = group(9, "$ACADVER") + group(1, c.version);
        if (*c.codePage != 0) header += group(9, "$DWGCODEPAGE") + group(3, c.codePage);
        std::string mtext = group(0, "MTEXT") + group(8, "0") + group(100, "AcDbMText") + group(10, "0") +
                            group(20, "0") + group(30, "0") + group(40, "2.5") + group(1, c.bytes);
        dxf::OpenedDrawing drawing = dxf::readDxfText(small::drawing(mtext, "", "", header), "code-page.dxf");
        ZcDbBlockTableRecord* space = nullptr;
        ASSERT_EQ(Zcad::eOk, zcdbOpenObject(space, drawing.database->modelSpaceId(), ZcDb::kForRead));
        std::vector<ZcDbObjectId> ids = space->entityIds();
        space->close();
        ASSERT_EQ(1u, ids.size());
        ZcDbMText* text = nullptr;
        ASSERT_EQ(Zcad::eOk, zcdbOpenObject(text, ids[0], ZcDb::kForRead));
        ZTCHAR* contents = text->contents();
        EXPECT_EQ(c.utf8, std::string(contents));
        zcutDelString(contents);
        text->close();
    }
}

TEST_F(CodePageTest, ADrawingIsSavedInItsOwnReleaseAndCodePage)
{
    // Release 2000 to 2018 stays what it was, its names and texts in its
    // own code page (UTF-8 from 2007 on); an escape only for what the code
    // page cannot hold. Releases 12 to 14 and unknown ones are saved as
    // release 2000.
    struct Case {
        const char* version;
        const char* codePage;
        std::string layer;   // in the file's bytes
        const char* savedVersion;
        const char* savedCodePage;
        std::string savedLayer;  // in the saved file's bytes
        // The independent reader does not read escapes in names.
        bool escaped = false;
    };
    const std::string cyrillic = "\xD0\xA1\xD0\xBB\xD0\xBE\xD0\xB9"; // UTF-8 of a Russian word
    const Case cases[] = {
        {"AC1015", "ANSI_1251", "\xD1\xEB\xEE\xE9", "AC1015", "ANSI_1251", "\xD1\xEB\xEE\xE9"},
        {"AC1018", "ANSI_932", "\x90\x7D\x96\xCA", "AC1018", "ANSI_932", "\x90\x7D\x96\xCA"},
        {"AC1032", "ANSI_1252", cyrillic, "AC1032", "ANSI_1252", cyrillic},
        {"AC1021", "ANSI_1251", cyrillic + "\xE2\x8C\x80", "AC1021", "ANSI_1251", cyrillic + "\xE2\x8C\x80"},
        // What 1251 cannot hold is escaped.
        {"AC1015", "ANSI_1251", "\xD1\\U+2300", "AC1015", "ANSI_1251", "\xD1\\U+2300", true},
        {"AC1014", "ANSI_1252", "\xE9", "AC1015", "ANSI_1252", "\xE9"},
        {"AC1009", "ANSI_1252", "A", "AC1015", "ANSI_1252", "A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.version) + " " + c.codePage);
        std::string header = group(9, "$ACADVER") + group(1, c.version) + group(9, "$DWGCODEPAGE") + group(3, c.codePage);
        std::string line = group(0, "LINE") + group(8, c.layer) + group(10, "0") + group(20, "0") + group(11, "1") + group(21, "1");
        dxf::OpenedDrawing drawing = dxf::readDxfText(small::drawing(line, "", "", header), "release.dxf");
        std::string text = dxf::writeDxfText(*drawing.database, drawing.view, nullptr, drawing.kept.get());
        EXPECT_NE(std::string::npos, text.find("$ACADVER\n  1\n" + std::string(c.savedVersion) + "\n"));
        EXPECT_NE(std::string::npos, text.find("$DWGCODEPAGE\n  3\n" + std::string(c.savedCodePage) + "\n"));
        EXPECT_NE(std::string::npos, text.find("\n  8\n" + c.savedLayer + "\n"));
        std::string path = (testOutput("dxf") / (std::string("release-") + c.version + "-" + c.codePage + ".dxf")).string();
        if (c.escaped) continue;
        dxf::saveDxf(*drawing.database, drawing.view, path, drawing.kept.get());
        IndependentReaderRun check = checkWithIndependentReader({path});
        EXPECT_EQ(0, check.status) << check.output;
    }
}

TEST_F(CodePageTest, SaveAsNamesTheRelease)
{
    // A new drawing is saved as release 2000 unless a release is named.
    append(new ZcDbLine({0, 0, 0}, {1, 1, 0}));
    EXPECT_NE(std::string::npos, dxf::writeDxfText(*db, {}).find("$ACADVER\n  1\nAC1015\n"));
    for (const char* name : {"R2004", "r2010", "R2018"}) {
        std::string version = dxf::versionCode(name);
        ASSERT_FALSE(version.empty()) << name;
        EXPECT_NE(std::string::npos, dxf::writeDxfText(*db, {}, nullptr, nullptr, version).find("$ACADVER\n  1\n" + version + "\n"));
        std::string path = (testOutput("dxf") / (std::string("saved-as-") + name + ".dxf")).string();
        dxf::saveDxf(*db, {}, path, nullptr, version);
        IndependentReaderRun check = checkWithIndependentReader({path});
        EXPECT_EQ(0, check.status) << name << "\n" << check.output;
    }
    EXPECT_EQ("", dxf::versionCode("R14"));
}

} // namespace
