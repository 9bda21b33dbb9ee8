#include "DxfTest.h"

#include "dbapserv.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

// Files that are not DXF, are cut short or hold a broken group are refused
// with a message that names the line; nothing of them reaches a drawing.

namespace {

std::size_t lineAt(const std::string& text, std::size_t offset)
{
    return static_cast<std::size_t>(std::count(text.begin(), text.begin() + static_cast<long>(offset), '\n')) + 1;
}

class BadFileTest : public DxfTest {
protected:
    void SetUp() override
    {
        DxfTest::SetUp();
        append(new ZcDbLine({1, 2, 0}, {3, 4, 0}));
        good_ = dxf::writeDxfText(*db, {});
        line_ = good_.find("\nLINE\n");
        ASSERT_NE(std::string::npos, line_);
    }

    // The message of the error reading `text` gives, or "" when it reads.
    static std::string errorOf(const std::string& text, std::size_t& line)
    {
        try {
            dxf::readDxfText(text, "bad.dxf");
        } catch (const dxf::DxfError& e) {
            line = e.line();
            return e.what();
        }
        return "";
    }

    std::string good_;
    std::size_t line_ = 0; // offset of the LINE entity's type
};

TEST_F(BadFileTest, EachFaultIsNamedWithItsLine)
{
    std::size_t groupCode = good_.find(" 10\n", line_) + 1;           // the line's first coordinate code
    std::size_t coordinate = good_.find('\n', groupCode) + 1;         // ... and its value
    std::size_t entitiesEnd = good_.find("ENDSEC\n", line_);
    struct Case {
        const char* name;
        std::string text;
        std::size_t line;
        const char* message;
    };
    const Case cases[] = {
        {"empty file", "", 0, "the file is empty"},
        {"plain text", "Hello, this is a letter\nnot a drawing\n", 1, "not a DXF file"},
        {"PNG picture", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), 1, "not a DXF file"},
        {"binary DXF", std::string("AutoCAD Binary DXF\r\n\x1a\0", 22), 1, "binary DXF"},
        {"groups but no section", "  0\nLINE\n  8\n0\n", 1, "not a DXF file"},
        // Cut in the middle of the line entity, at a line boundary.
        {"cut inside the entities", good_.substr(0, good_.find('\n', coordinate) + 1), lineAt(good_, coordinate),
         "ends inside the section ENTITIES"},
        {"cut after a group code", good_.substr(0, coordinate), lineAt(good_, groupCode), "without its value"},
        {"no end record", good_.substr(0, good_.rfind("  0\nEOF")), 0, "truncated"},
        {"letter in a group code", good_.substr(0, groupCode) + "1O" + good_.substr(groupCode + 3),
         lineAt(good_, groupCode), "expected a group code"},
        {"word for a number", good_.substr(0, coordinate) + "abc" + good_.substr(good_.find('\n', coordinate)),
         lineAt(good_, coordinate), "group 10 needs a number"},
        {"section not closed", good_.substr(0, entitiesEnd - 4) + good_.substr(good_.find("  0\nSECTION", entitiesEnd)),
         lineAt(good_, entitiesEnd) - 1, "not closed"},
    };
    for (const Case& c : cases) {
        std::size_t line = 0;
        std::string message = errorOf(c.text, line);
        EXPECT_NE(std::string::npos, message.find(c.message)) << c.name << ": " << message;
        if (c.line != 0) {
            EXPECT_EQ(c.line, line) << c.name << ": " << message;
        }
        EXPECT_EQ(0u, message.find("bad.dxf")) << c.name << ": the message names the file";
    }
}

TEST_F(BadFileTest, TruncatedAnywhereIsRefusedNeverAccepted)
{
    // Every cut at a line boundary before the end record is refused.
    std::size_t cuts = 0;
    for (std::size_t pos = good_.find('\n'); pos + 1 < good_.rfind("EOF"); pos = good_.find('\n', pos + 1)) {
        std::size_t line = 0;
        EXPECT_NE("", errorOf(good_.substr(0, pos + 1), line)) << "cut after line " << lineAt(good_, pos);
        ++cuts;
    }
    EXPECT_GT(cuts, 300u);
}

TEST_F(BadFileTest, FailedOpenLeavesTheWorkingDrawingAndFailedSaveTheOldFile)
{
    std::string path = (testOutput("dxf") / "kept.dxf").string();
    dxf::saveDxf(*db, {}, path);
    EXPECT_THROW(dxf::openDxf((testOutput("dxf") / "no-such-drawing.dxf").string()), dxf::DxfError);
    {
        std::ofstream broken((testOutput("dxf") / "broken.dxf").string());
        broken << good_.substr(0, line_ + 20);
    }
    EXPECT_THROW(dxf::openDxf((testOutput("dxf") / "broken.dxf").string()), dxf::DxfError);
    EXPECT_EQ(db, zcdbHostApplicationServices()->workingDatabase());

    // An entity open for write cannot be saved: the earlier file stays.
    ZcDbObjectId id = append(new ZcDbCircle({0, 0, 0}, ZcGeVector3d::kZAxis, 1));
    ZcDbEntity* open = nullptr;
    zcdbOpenObject(open, id, ZcDb::kForWrite);
    try {
        dxf::saveDxf(*db, {}, path);
        ADD_FAILURE() << "saved with an entity open for write";
    } catch (const dxf::DxfError& e) {
        EXPECT_NE(std::string::npos, std::string(e.what()).find("cannot be read")) << e.what();
    }
    open->close();
    std::ifstream kept(path);
    std::stringstream content;
    content << kept.rdbuf();
    EXPECT_EQ(good_, content.str());
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    EXPECT_THROW(dxf::saveDxf(*db, {}, (testOutput("dxf") / "no-such-folder" / "x.dxf").string()), dxf::DxfError);
}

TEST_F(BadFileTest, MinimalFileOfOnlyEntitiesIsRead)
{
    // The smallest drawing file other programs write: no header, no
    // tables, no handles, entities on a layer that no table lists.
    const char* text = "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  8\nKontur\n 62\n3\n 10\n1\n 20\n2\n 30\n0\n 11\n"
                       "4\n 21\n5\n 31\n0\n  0\nENDSEC\n  0\nEOF\n";
    dxf::OpenedDrawing drawing = dxf::readDxfText(text, "minimal.dxf");
    EXPECT_EQ(1, drawing.entities);
    ZcDbLayerTable* layers = nullptr;
    drawing.database->getLayerTable(layers, ZcDb::kForRead);
    EXPECT_TRUE(layers->has("Kontur"));
    layers->close();
}

} // namespace

namespace {

TEST_F(BadFileTest, DamagedValuesAreReadOrRefusedButNeverCrash)
{
    // Every value line of a drawing with every kind of entity, in turn,
    // replaced by values a damaged file may hold.
    addEveryKind();
    std::string text = dxf::writeDxfText(*db, {});
    std::vector<std::size_t> valueLines;
    std::size_t line = 1;
    for (std::size_t pos = 0; pos < text.size(); pos = text.find('\n', pos) + 1, ++line)
        if (line % 2 == 0) valueLines.push_back(pos);
    const char* damaged[] = {"-1", "0", "1e308", "99999999999", "nan", "FFFFFFFFFFFFFFFF", ""};
    int read = 0, refused = 0;
    for (std::size_t i = 0; i < valueLines.size(); i += 3) {
        std::size_t start = valueLines[i], end = text.find('\n', start);
        for (const char* value : damaged) {
            std::string copy = text.substr(0, start) + value + text.substr(end);
            try {
                dxf::readDxfText(copy, "damaged.dxf");
                ++read;
            } catch (const dxf::DxfError&) {
                ++refused;
            }
        }
    }
    EXPECT_GT(read, 0);
    EXPECT_GT(refused, 0);
}

} // namespace
