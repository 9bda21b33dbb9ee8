/*
 * Reads a small drawing built as text, saves it, reads it again and holds both drawings against
 * the same expected weights, so a fault in reading shows in the first pass and one in writing in
 * the second. The helpers each open an object, copy out what is asked and close it before
 * returning, which leaves nothing open between checks.
 */
#include "DxfTest.h"
#include "SmallDrawing.h"

#include <string>
#include <vector>

// Line weights (group 370) of entities, of the entities of blocks and of
// layers come back from a file as they were, and go out again.

namespace {

using small::group;

// The value -99 stands for an entity that could not be opened. It matches none of the weights
// expected below, so the failure shows as a mismatch.
ZcDb::LineWeight weightOf(ZcDbObjectId id)
{
    ZcDbEntity* e = nullptr;
    if (zcdbOpenObject(e, id, ZcDb::kForRead) != Zcad::eOk) return static_cast<ZcDb::LineWeight>(-99);
    ZcDb::LineWeight w = e->lineWeight();
    e->close();
    return w;
}

// A block that cannot be opened gives an empty list, which the size assertions of the test then
// catch before an index is used.
std::vector<ZcDbObjectId> entitiesOf(ZcDbObjectId block)
{
    ZcDbBlockTableRecord* record = nullptr;
    if (zcdbOpenObject(record, block, ZcDb::kForRead) != Zcad::eOk) return {};
    std::vector<ZcDbObjectId> ids = record->entityIds();
    record->close();
    return ids;
}

ZcDbObjectId blockNamed(ZcDbDatabase& db, const char* name)
{
    ZcDbBlockTable* table = nullptr;
    db.getBlockTable(table, ZcDb::kForRead);
    ZcDbObjectId id;
    table->getAt(name, id);
    table->close();
    return id;
}

// Answers -99 for a layer that cannot be opened, as weightOf does for entities.
ZcDb::LineWeight layerWeight(ZcDbDatabase& db, const char* name)
{
    ZcDbLayerTable* table = nullptr;
    db.getLayerTable(table, ZcDb::kForRead);
    ZcDbObjectId id;
    table->getAt(name, id);
    table->close();
    ZcDbLayerTableRecord* layer = nullptr;
    if (zcdbOpenObject(layer, id, ZcDb::kForRead) != Zcad::eOk) return static_cast<ZcDb::LineWeight>(-99);
    ZcDb::LineWeight w = layer->lineWeight();
    layer->close();
    return w;
}

// An empty weight leaves group 370 out altogether, which is a case of its own and not the same as
// a zero. The group goes before the AcDbLine marker because it belongs to the common entity data.
std::string lineRecord(const std::string& layer, const std::string& weight)
{
    std::string groups = group(0, "LINE") + group(100, "AcDbEntity") + group(8, layer);
    if (!weight.empty()) groups += group(370, weight);
    return groups + group(100, "AcDbLine") + group(10, "0") + group(20, "0") + group(30, "0") + group(11, "1") +
           group(21, "1") + group(31, "0");
}

class LineWeightTest : public DxfTest {};

TEST_F(LineWeightTest, EntitiesBlocksAndLayersKeepTheirLineWeights)
{
    // "Grube" carries a weight of 50 and "Zwykle" has no group 370, for which the layer is
    // expected to take the default weight.
    std::string layers = group(0, "LAYER") + group(2, "Grube") + group(70, "0") + group(62, "7") +
                         group(6, "Continuous") + group(370, "50") + group(0, "LAYER") + group(2, "Zwykle") +
                         group(70, "0") + group(62, "7") + group(6, "Continuous");
    // 33 is no width of the list: the next wider one, 35, is taken.
    std::string entities = lineRecord("Grube", "") + lineRecord("0", "211") + lineRecord("0", "-3") + lineRecord("0", "33") +
                           group(0, "INSERT") + group(8, "0") + group(370, "100") + group(2, "Znak") + group(10, "5") +
                           group(20, "5") + group(30, "0");
    std::string blocks = small::block("Znak", lineRecord("0", "-2") + lineRecord("0", "13"));
    dxf::OpenedDrawing first =
        dxf::readDxfText(small::drawing(entities, blocks, small::table("LAYER", layers)), "weights.dxf");

    dxf::OpenedDrawing second = savedAndOpenedAgain(first, "line-weights.dxf");

    // Walks over pointers, so neither drawing is copied, and the address tells which of the two
    // the trace names.
    for (const dxf::OpenedDrawing* drawing : {&first, &second}) {
        SCOPED_TRACE(drawing == &first ? "as read" : "saved and read again");
        ZcDbDatabase& db = *drawing->database;
        EXPECT_EQ(ZcDb::kLnWt050, layerWeight(db, "Grube"));
        EXPECT_EQ(ZcDb::kLnWtByLwDefault, layerWeight(db, "Zwykle"));
        std::vector<ZcDbObjectId> model = entitiesOf(db.modelSpaceId());
        // The indexes below follow the order of the records in the text: four lines, then the
        // INSERT.
        ASSERT_EQ(5u, model.size());
        // A line without group 370 reads as ByLayer; it does not take over the 50 of its layer
        // "Grube".
        EXPECT_EQ(ZcDb::kLnWtByLayer, weightOf(model[0]));
        EXPECT_EQ(ZcDb::kLnWt211, weightOf(model[1]));
        EXPECT_EQ(ZcDb::kLnWtByLwDefault, weightOf(model[2]));
        EXPECT_EQ(ZcDb::kLnWt035, weightOf(model[3]));
        EXPECT_EQ(ZcDb::kLnWt100, weightOf(model[4]));
        std::vector<ZcDbObjectId> inBlock = entitiesOf(blockNamed(db, "Znak"));
        ASSERT_EQ(2u, inBlock.size());
        // In the file -2 means ByBlock and -3, used in model space above, the default weight.
        EXPECT_EQ(ZcDb::kLnWtByBlock, weightOf(inBlock[0]));
        EXPECT_EQ(ZcDb::kLnWt013, weightOf(inBlock[1]));
    }
}

} // namespace
