#include "DxfTest.h"

#include "dbblkref.h"
#include "zcutmem.h"

#include <cmath>
#include <string>

// A block reference goes into the file as an INSERT of its block, and the
// block's entities into the file's block definition; reading the file gives
// both back. Angles come back within a rounding of the degrees the file
// keeps them in.

namespace {

constexpr double kAngle = 1e-12;

class BlockReferenceTest : public DxfTest {
protected:
    // A block "Znak" of a line and a circle; returns the ids of the block,
    // the line and the circle.
    void addBlock(ZcDbObjectId& block, ZcDbObjectId& line, ZcDbObjectId& circle)
    {
        ZcDbBlockTable* blocks = nullptr;
        ASSERT_EQ(Zcad::eOk, db->getBlockTable(blocks, ZcDb::kForWrite));
        auto* record = new ZcDbBlockTableRecord;
        record->setName("Znak");
        ASSERT_EQ(Zcad::eOk, blocks->add(block, record));
        blocks->close();
        auto* l = new ZcDbLine({0, 0, 0}, {10, 0, 0});
        auto* c = new ZcDbCircle({5, 5, 0}, ZcGeVector3d::kZAxis, 2);
        record->appendZcDbEntity(line, l);
        record->appendZcDbEntity(circle, c);
        l->close();
        c->close();
        record->close();
    }

    template <class T>
    static T* reopened(const dxf::OpenedDrawing& back, ZcDbObjectId id)
    {
        T* object = openByHandle<T>(back.database.get(), id.handle());
        EXPECT_NE(nullptr, object) << "handle " << id.handle().value();
        return object;
    }
};

TEST_F(BlockReferenceTest, ReferenceAndItsBlockComeBackWithHandlesGeometryAndExtendedData)
{
    ZcDbObjectId block, line, circle;
    addBlock(block, line, circle);
    registerApp("Plotvik");
    auto* reference = new ZcDbBlockReference({100, 50, 0}, block);
    reference->setRotation(0.5);
    ASSERT_EQ(Zcad::eOk, reference->setScaleFactors(ZcGeScale3d(2, 3, 1)));
    resbuf* tag = zcutBuildList(1001, "Plotvik", 1000, "punkt", 1040, 2.5, 0);
    reference->setXData(tag);
    zcutRelRb(tag);
    ZcDbObjectId id = append(reference);

    dxf::LeftOut leftOut;
    dxf::writeDxfText(*db, {}, &leftOut);
    EXPECT_TRUE(leftOut.empty()) << dxf::countsSummary(leftOut);
    dxf::OpenedDrawing back = roundTrip(); // also audited by the independent reader
    EXPECT_TRUE(back.skipped.empty()) << dxf::skippedSummary(back);

    auto* again = reopened<ZcDbBlockReference>(back, id);
    ASSERT_NE(nullptr, again);
    EXPECT_EQ(ZcGePoint3d(100, 50, 0), again->position());
    EXPECT_NEAR(0.5, again->rotation(), kAngle);
    EXPECT_EQ(2.0, again->scaleFactors().sx);
    EXPECT_EQ(3.0, again->scaleFactors().sy);
    EXPECT_EQ(1.0, again->scaleFactors().sz);
    resbuf* data = again->xData("Plotvik");
    ASSERT_NE(nullptr, data);
    ASSERT_NE(nullptr, data->rbnext);
    EXPECT_STREQ("punkt", data->rbnext->resval.rstring);
    ASSERT_NE(nullptr, data->rbnext->rbnext);
    EXPECT_EQ(2.5, data->rbnext->rbnext->resval.rreal);
    zcutRelRb(data);
    ZcDbObjectId blockBack = again->blockTableRecord();
    again->close();

    ZcDbBlockTableRecord* record = nullptr;
    ASSERT_EQ(Zcad::eOk, zcdbOpenObject(record, blockBack, ZcDb::kForRead));
    EXPECT_STREQ("Znak", record->name());
    EXPECT_EQ(block.handle().value(), record->handle().value());
    EXPECT_EQ(2u, record->entityIds().size());
    record->close();

    auto* lineBack = reopened<ZcDbLine>(back, line);
    ASSERT_NE(nullptr, lineBack);
    EXPECT_EQ(blockBack, lineBack->ownerId());
    EXPECT_EQ(ZcGePoint3d(0, 0, 0), lineBack->startPoint());
    EXPECT_EQ(ZcGePoint3d(10, 0, 0), lineBack->endPoint());
    lineBack->close();
    auto* circleBack = reopened<ZcDbCircle>(back, circle);
    ASSERT_NE(nullptr, circleBack);
    EXPECT_EQ(blockBack, circleBack->ownerId());
    EXPECT_EQ(ZcGePoint3d(5, 5, 0), circleBack->center());
    EXPECT_EQ(2.0, circleBack->radius());
    circleBack->close();
}

TEST_F(BlockReferenceTest, ReferenceInsideAnotherBlockComesBackInThatBlock)
{
    ZcDbObjectId block, line, circle;
    addBlock(block, line, circle);
    ZcDbObjectId frameId;
    ZcDbBlockTableRecord* frame = newBlock("Rama", frameId);
    ASSERT_NE(nullptr, frame);
    auto* inner = new ZcDbBlockReference({7, 8, 0}, block);
    ZcDbObjectId innerId;
    frame->appendZcDbEntity(innerId, inner);
    inner->close();
    frame->close();
    append(new ZcDbBlockReference({1, 1, 0}, frameId));

    dxf::OpenedDrawing back = roundTrip();
    EXPECT_TRUE(back.skipped.empty()) << dxf::skippedSummary(back);
    auto* again = reopened<ZcDbBlockReference>(back, innerId);
    ASSERT_NE(nullptr, again);
    EXPECT_EQ(ZcGePoint3d(7, 8, 0), again->position());
    ZcDbObjectId owner = again->ownerId(), target = again->blockTableRecord();
    again->close();
    ZcDbBlockTableRecord* record = nullptr;
    ASSERT_EQ(Zcad::eOk, zcdbOpenObject(record, owner, ZcDb::kForRead));
    EXPECT_STREQ("Rama", record->name());
    record->close();
    ASSERT_EQ(Zcad::eOk, zcdbOpenObject(record, target, ZcDb::kForRead));
    EXPECT_STREQ("Znak", record->name());
    record->close();
}

// Blocks of hand-written files; the reader makes a block's record as the
// block begins when the file has no block record table.
std::string fileWith(const std::string& blocks, const std::string& entities, const std::string& tables = "")
{
    return tables + "  0\nSECTION\n  2\nBLOCKS\n" + blocks + "  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n" + entities +
           "  0\nENDSEC\n  0\nEOF\n";
}

std::string insertOf(const std::string& block, const std::string& handle)
{
    return "  0\nINSERT\n  5\n" + handle + "\n  8\n0\n100\nAcDbBlockReference\n  2\n" + block +
           "\n 10\n1\n 20\n2\n 30\n0\n";
}

std::string blockOf(const std::string& name, const std::string& contents)
{
    return "  0\nBLOCK\n  8\n0\n  2\n" + name + "\n 70\n0\n 10\n0\n 20\n0\n 30\n0\n" + contents + "  0\nENDBLK\n";
}

const std::string kLine = "  0\nLINE\n  8\n0\n 10\n0\n 20\n0\n 30\n0\n 11\n1\n 21\n0\n 31\n0\n";

TEST_F(BlockReferenceTest, ReferencesTheDrawingCannotHoldAreLeftOutAndCounted)
{
    struct Case {
        const char* what;
        std::string text;
        const char* skipped; // the reader's summary
        int entities;        // read into the drawing
    };
    const Case cases[] = {
        {"a block the file does not define", fileWith("", insertOf("Brak", "A0")), "1 INSERT", 0},
        {"model space by its name", fileWith("", insertOf("*Model_Space", "A0")), "1 INSERT", 0},
        // The block holds a line and a reference to itself; the reference
        // would make the block endless.
        {"the block that holds it", fileWith(blockOf("Petla", kLine + insertOf("Petla", "A1")), insertOf("Petla", "A0")),
         "1 INSERT of a block that holds the reference", 2},
        // A refers to B, B back to A: the second reference closes the
        // cycle. The block record table names B before its definition.
        {"a cycle through another block",
         fileWith(blockOf("A", insertOf("B", "A1")) + blockOf("B", kLine + insertOf("A", "A2")), "",
                  "  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nBLOCK_RECORD\n  0\nBLOCK_RECORD\n  5\nB1\n  2\nA\n"
                  "  0\nBLOCK_RECORD\n  5\nB2\n  2\nB\n  0\nENDTAB\n  0\nENDSEC\n"),
         "1 INSERT of a block that holds the reference", 2},
        // Without a block record table (release 12) the same cycle, the
        // second block defined after the first names it.
        {"a cycle through a block defined later", fileWith(blockOf("A", insertOf("B", "A1")) + blockOf("B", kLine + insertOf("A", "A2")), ""),
         "1 INSERT of a block that holds the reference", 2},
        {"a block referenced inside a block and never defined", fileWith(blockOf("A", kLine + insertOf("Brak", "A1")), insertOf("A", "A0")),
         "1 INSERT", 2},
    };
    for (const Case& c : cases) {
        dxf::OpenedDrawing drawing = dxf::readDxfText(c.text, "blocks.dxf");
        EXPECT_EQ(c.skipped, dxf::skippedSummary(drawing)) << c.what;
        EXPECT_EQ(c.entities, drawing.entities) << c.what;
    }
}

// Twelve blocks, each holding ten references to the one before side by
// side: the outermost reference stands for 10^12 lines. Its extents are
// exact and come at once, since a block met again with the same rotation
// and scale is measured once and moved; the rotated copy shows the
// rotation is not taken from the cache of the unrotated one.
TEST_F(BlockReferenceTest, ExtentsOfBlocksThatMultiplyTheirNestingAreExactAndQuick)
{
    ZcDbBlockTable* blocks = nullptr;
    ASSERT_EQ(Zcad::eOk, db->getBlockTable(blocks, ZcDb::kForWrite));
    ZcDbObjectId previous;
    for (int level = 0; level <= 12; ++level) {
        auto* record = new ZcDbBlockTableRecord;
        record->setName(("B" + std::to_string(level)).c_str());
        ZcDbObjectId id;
        ASSERT_EQ(Zcad::eOk, blocks->add(id, record));
        ZcDbObjectId appended;
        if (level == 0) {
            auto* line = new ZcDbLine({0, 0, 0}, {1, 1, 0});
            record->appendZcDbEntity(appended, line);
            line->close();
        }
        for (int i = 0; level > 0 && i < 10; ++i) {
            auto* reference = new ZcDbBlockReference({static_cast<double>(i), 0, 0}, previous);
            record->appendZcDbEntity(appended, reference);
            reference->close();
        }
        record->close();
        previous = id;
    }
    blocks->close();
    struct Case {
        double rotation;
        ZcGePoint3d min, max;
    };
    // Each level adds 9 to the width of the one below: 1 + 12 * 9 = 109.
    for (const Case& c : {Case{0.0, {5, 6, 0}, {114, 7, 0}}, Case{M_PI / 2, {4, 6, 0}, {5, 115, 0}}}) {
        ZcDbBlockReference outer({5, 6, 0}, previous);
        outer.setRotation(c.rotation);
        ZcDbExtents extents;
        ASSERT_EQ(Zcad::eOk, outer.getGeomExtents(extents));
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(c.min[axis], extents.minPoint()[axis], 1e-9) << "rotation " << c.rotation << " axis " << axis;
            EXPECT_NEAR(c.max[axis], extents.maxPoint()[axis], 1e-9) << "rotation " << c.rotation << " axis " << axis;
        }
    }
}

TEST_F(BlockReferenceTest, ABlockReferencedInsideABlockBeforeItsDefinitionIsDrawnByTheReference)
{
    // A minimal release-12 file names its blocks only where it defines
    // them; a reference to a block defined further on once was left out.
    std::string text = fileWith(blockOf("Para", insertOf("Kreska", "A1") + insertOf("Kreska", "A2")) + blockOf("Kreska", kLine),
                                insertOf("Para", "A0"));
    dxf::OpenedDrawing drawing = dxf::readDxfText(text, "forward.dxf");
    EXPECT_EQ("", dxf::skippedSummary(drawing));
    EXPECT_EQ(4, drawing.entities);
    EXPECT_TRUE(drawing.warnings.empty());
    ZcDbBlockTable* blocks = nullptr;
    ASSERT_EQ(Zcad::eOk, drawing.database->getBlockTable(blocks, ZcDb::kForRead));
    ZcDbBlockTableRecord* pair = nullptr;
    ASSERT_EQ(Zcad::eOk, blocks->getAt("Para", pair, ZcDb::kForRead));
    blocks->close();
    std::vector<ZcDbObjectId> inside = pair->entityIds();
    pair->close();
    ASSERT_EQ(2u, inside.size());
    auto* reference = openByHandle<ZcDbBlockReference>(drawing.database.get(), ZcDbHandle(0xA1));
    ASSERT_NE(nullptr, reference);
    ZcDbBlockTableRecord* line = nullptr;
    ASSERT_EQ(Zcad::eOk, zcdbOpenObject(line, reference->blockTableRecord(), ZcDb::kForRead));
    reference->close();
    EXPECT_EQ(1u, line->entityIds().size()) << "the reference draws the block defined after it";
    line->close();
}

} // namespace
