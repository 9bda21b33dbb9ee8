#include "DxfTest.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

// Numbers a drawing file cannot hold, and blocks nested beyond what
// anyone can draw: the writer says so instead of writing something else,
// the reader leaves out what it cannot hold and counts it.

namespace {

class HostileDrawingTest : public DxfTest {};

TEST_F(HostileDrawingTest, ANumberThatIsNotFiniteFailsTheSaveNamingTheEntityAndKeepsTheEarlierFile)
{
    ZcDbObjectId id = append(new ZcDbLine({0, 0, 0}, {1, 1, 0}));
    ZcDbLine* line = nullptr;
    ASSERT_EQ(Zcad::eOk, zcdbOpenObject(line, id, ZcDb::kForWrite));
    // The database takes no such entity; one changed afterwards still
    // must not be written as 0 without a word.
    line->setEndPoint({std::numeric_limits<double>::infinity(), 1, 0});
    line->close();

    std::string path = (testOutput("dxf") / "non-finite.dxf").string();
    std::ofstream(path, std::ios::binary) << "the earlier drawing";
    try {
        dxf::saveDxf(*db, {}, path);
        ADD_FAILURE() << "saved";
    } catch (const dxf::DxfError& e) {
        char handle[17];
        id.handle().getIntoAsciiBuffer(handle);
        EXPECT_EQ(path + ": entity " + handle + " holds a coordinate that is not a finite number; the drawing is not saved",
                  std::string(e.what()));
    }
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ("the earlier drawing", std::string(std::istreambuf_iterator<char>(in), {}));
    std::filesystem::remove(path);
}

std::string group(int code, const std::string& value)
{
    std::string c = std::to_string(code);
    return std::string(3 - std::min<std::size_t>(3, c.size()), ' ') + c + "\n" + value + "\n";
}

TEST_F(HostileDrawingTest, BlocksNestedDeeperThanSixtyFourAreLeftOutAndCounted)
{
    // Block Bk holds one reference to B(k-1); B0 holds a line. The file
    // asks for a reference to B70.
    auto insertOf = [](int k) {
        return group(0, "INSERT") + group(8, "0") + group(100, "AcDbBlockReference") + group(2, "B" + std::to_string(k)) +
               group(10, "0") + group(20, "0") + group(30, "0");
    };
    std::string blocks;
    for (int k = 0; k <= 70; ++k) {
        std::string contents = k == 0 ? group(0, "LINE") + group(8, "0") + group(10, "0") + group(20, "0") + group(30, "0") +
                                            group(11, "1") + group(21, "1") + group(31, "0")
                                      : insertOf(k - 1);
        blocks += group(0, "BLOCK") + group(8, "0") + group(2, "B" + std::to_string(k)) + group(70, "0") + group(10, "0") +
                  group(20, "0") + group(30, "0") + contents + group(0, "ENDBLK");
    }
    std::string text = group(0, "SECTION") + group(2, "BLOCKS") + blocks + group(0, "ENDSEC") + group(0, "SECTION") +
                       group(2, "ENTITIES") + insertOf(70) + insertOf(63) + group(0, "ENDSEC") + group(0, "EOF");
    dxf::OpenedDrawing drawing = dxf::readDxfText(text, "deep.dxf");
    // The chain is cut where it would pass 64: B65 leaves out its
    // reference to B64 (which holds a chain 64 deep), so the blocks above
    // B65 nest no deeper than five and both references of the drawing stay.
    EXPECT_EQ("1 INSERT of blocks nested deeper than 64", dxf::skippedSummary(drawing));
    EXPECT_EQ(2, drawing.entities - 70) << "70 block entities and the two references";
}

} // namespace
