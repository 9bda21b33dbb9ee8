/*
 * Checks the symbol tables of a drawing, such as layers, linetypes, text styles and registered
 * applications, and then the draw order and iteration of model space. A table is opened from the
 * drawing, a record is added, found by name or walked to with an iterator, and table and record
 * are closed separately. Names are compared without regard to case, and erased records stay in
 * their table but are passed over unless asked for. Refused calls are checked by their status and
 * often also by what the drawing holds afterwards.
 */
#include "DrawingTest.h"
#include "zcdbads.h"

#include <string>
#include <vector>

namespace {

// Lists the layers in the iterator's order, leaving out erased ones. Table and records are opened
// for read, so none of them may be open for write at the time of the call.
std::vector<std::string> layerNames(ZcDbDatabase* db)
{
    std::vector<std::string> names;
    ZcDbLayerTable* table = nullptr;
    db->getLayerTable(table, ZcDb::kForRead);
    ZcDbLayerTableIterator* it = nullptr;
    table->newIterator(it);
    for (; !it->done(); it->step()) {
        ZcDbLayerTableRecord* record = nullptr;
        EXPECT_EQ(it->getRecord(record, ZcDb::kForRead), Zcad::eOk);
        // The name is copied into the vector before the record is closed.
        names.push_back(record->name());
        record->close();
    }
    // The iterator belongs to the caller and is deleted while its table is still open.
    delete it;
    table->close();
    return names;
}


} // namespace

TEST_F(DrawingTest, ANewDrawingHasModelSpaceAndTheDefaultRecords)
{
    ZcDbBlockTable* blocks = nullptr;
    ASSERT_EQ(db->getBlockTable(blocks, ZcDb::kForRead), Zcad::eOk);
    ZcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(blocks->getAt(ZCDB_MODEL_SPACE, space, ZcDb::kForRead), Zcad::eOk);
    EXPECT_EQ(space->objectId(), db->modelSpaceId());
    space->close();
    blocks->close();
    EXPECT_EQ(layerNames(db), std::vector<std::string>{"0"});
}

TEST_F(DrawingTest, TablesSkipErasedRecordsAndNamesIgnoreCase)
{
    ZcDbObjectId grid = addLayer("Grid");
    addLayer("Axes");
    ZcDbLayerTableRecord* record = nullptr;
    ASSERT_EQ(zcdbOpenObject(record, grid, ZcDb::kForWrite), Zcad::eOk);
    record->erase();
    record->close();
    EXPECT_EQ(layerNames(db), (std::vector<std::string>{"0", "Axes"}));

    ZcDbLayerTable* table = nullptr;
    db->getLayerTable(table, ZcDb::kForRead);
    ZcDbObjectId id;
    // The lookup misses the layer because it is erased, not because of the capitals: with the flag
    // for erased records the next call finds it.
    EXPECT_EQ(table->getAt("GRID", id), Zcad::eKeyNotFound);
    EXPECT_EQ(table->getAt("GRID", id, true), Zcad::eOk);
    EXPECT_EQ(id, grid);
    EXPECT_TRUE(table->has("axes"));
    table->close();
    // The name of an erased record is free again.
    addLayer("grid");
    // The new layer stands at the end and does not take over the erased one's place between 0 and
    // Axes.
    EXPECT_EQ(layerNames(db), (std::vector<std::string>{"0", "Axes", "grid"}));
}

TEST_F(DrawingTest, RecordsNeedValidUniqueNames)
{
    addLayer("Series");
    ZcDbLayerTable* table = nullptr;
    db->getLayerTable(table, ZcDb::kForWrite);
    auto* duplicate = new ZcDbLayerTableRecord;
    duplicate->setName("SERIES");
    EXPECT_EQ(table->add(duplicate), Zcad::eDuplicateRecordName);
    // The table takes ownership only of a record it accepts, so each refused one is deleted here.
    delete duplicate;

    auto* unnamed = new ZcDbLayerTableRecord;
    EXPECT_EQ(unnamed->setName("a<b"), Zcad::eInvalidSymbolTableName);
    // The rejected name was not stored, so the record still has no valid name and the table
    // refuses it as well.
    EXPECT_EQ(table->add(unnamed), Zcad::eInvalidSymbolTableName);
    delete unnamed;

    auto* linetype = new ZcDbLinetypeTableRecord;
    linetype->setName("Dashes");
    // The name is valid and unused, so the class of the record is the sole reason for the refusal.
    EXPECT_EQ(table->add(linetype), Zcad::eNotThatKindOfClass);
    delete linetype;
    table->close();
}

TEST_F(DrawingTest, LayerPropertiesAreKept)
{
    ZcDbObjectId id = addLayer("Frozen");
    ZcDbLayerTableRecord* record = nullptr;
    zcdbOpenObject(record, id, ZcDb::kForWrite);
    EXPECT_EQ(record->setIsFrozen(true), Zcad::eOk);
    EXPECT_EQ(record->setIsOff(true), Zcad::eOk);
    // A default colour means by layer, which a layer cannot refer to for its own colour. The
    // refusal leaves the colour at 7.
    ZcCmColor byLayer;
    EXPECT_EQ(record->setColor(byLayer), Zcad::eInvalidInput);
    record->close();
    EXPECT_TRUE(record->isFrozen());
    EXPECT_TRUE(record->isOff());
    EXPECT_EQ(record->color().colorIndex(), 7);
}

// The host's linetype file lies next to the host program; the tests run
// with the same library folder.
TEST_F(DrawingTest, LinetypesLoadFromTheHostsFile)
{
    ZcDbLinetypeTable* table = nullptr;
    db->getLinetypeTable(table, ZcDb::kForRead);
    EXPECT_FALSE(table->has("HIDDEN"));
    table->close();

    EXPECT_EQ(db->loadLineTypeFile("HIDDEN", "zwcad.lin"), Zcad::eOk);
    // The linetype loaded just before counts as a duplicate even when written in small letters.
    EXPECT_EQ(db->loadLineTypeFile("hidden", "zwcad.lin"), Zcad::eDuplicateRecordName);
    EXPECT_EQ(db->loadLineTypeFile("NOSUCHTYPE", "zwcad.lin"), Zcad::eUndefinedLineType);
    EXPECT_EQ(db->loadLineTypeFile("HIDDEN", "nowhere.lin"), Zcad::eFileNotFound);

    db->getLinetypeTable(table, ZcDb::kForRead);
    ZcDbLinetypeTableRecord* hidden = nullptr;
    ASSERT_EQ(table->getAt("HIDDEN", hidden, ZcDb::kForRead), Zcad::eOk);
    // From the file: A,6.0,-3.0.
    EXPECT_EQ(hidden->numDashes(), 2);
    EXPECT_DOUBLE_EQ(hidden->dashLengthAt(0), 6.0);
    // A negative length is a gap. The pattern length adds the sizes without their signs: 6 + 3 =
    // 9.
    EXPECT_DOUBLE_EQ(hidden->dashLengthAt(1), -3.0);
    EXPECT_DOUBLE_EQ(hidden->patternLength(), 9.0);
    hidden->close();
    // A load that failed must not leave an empty record behind.
    EXPECT_FALSE(table->has("NOSUCHTYPE"));
    table->close();

    for (const char* name : {"CONTINUOUS", "DOT", "DASHED", "CENTER", "PHANTOM"}) {
        // A new drawing for each name keeps the results independent of HIDDEN and of the names
        // loaded earlier.
        ZcDbDatabase fresh;
        Zcad::ErrorStatus es = fresh.loadLineTypeFile(name, "zwcad.lin");
        // Every drawing has Continuous already.
        EXPECT_EQ(es, std::string(name) == "CONTINUOUS" ? Zcad::eDuplicateRecordName : Zcad::eOk) << name;
    }
}

TEST_F(DrawingTest, TextStylesKeepAFixedHeight)
{
    ZcDbTextStyleTableRecord* style = nullptr;
    ZcDbTextStyleTable* table = nullptr;
    db->getTextStyleTable(table, ZcDb::kForRead);
    ASSERT_EQ(table->getAt("Standard", style, ZcDb::kForWrite), Zcad::eOk);
    // The style stays open after its table is closed, as each has its own open state.
    table->close();
    // A height of 0 means that the style fixes none and each text has its own.
    EXPECT_DOUBLE_EQ(style->textSize(), 0.0);
    EXPECT_EQ(style->setTextSize(3.5), Zcad::eOk);
    EXPECT_EQ(style->setTextSize(-1.0), Zcad::eInvalidInput);
    style->close();
    // The refused negative height has not replaced the 3.5 set before it.
    EXPECT_DOUBLE_EQ(style->textSize(), 3.5);
}

TEST_F(DrawingTest, RegisteringAnApplicationTwiceIsRefused)
{
    EXPECT_EQ(zcdbRegApp("Plotvik"), RTNORM);
    // The name differs from the registered one only in case, so it counts as taken.
    EXPECT_EQ(zcdbRegApp("PLOTVIK"), RTERROR);
    EXPECT_EQ(zcdbRegApp(""), RTERROR);
    ZcDbRegAppTable* table = nullptr;
    db->getRegAppTable(table, ZcDb::kForRead);
    EXPECT_TRUE(table->has("Plotvik"));
    table->close();
}

TEST_F(DrawingTest, MovedEntitiesAreDrawnOnTopInListOrder)
{
    ZcDbObjectId a = append(new ZcDbPoint), b = append(new ZcDbPoint), c = append(new ZcDbPoint);
    ZcDbBlockTableRecord* space = nullptr;
    zcdbOpenObject(space, db->modelSpaceId(), ZcDb::kForRead);
    ZcDbSortentsTable* sortents = nullptr;
    // A new drawing has no draw order table; only the call with true as its last argument creates
    // one.
    EXPECT_EQ(space->getSortentsTable(sortents, ZcDb::kForWrite), Zcad::eKeyNotFound);
    ASSERT_EQ(space->getSortentsTable(sortents, ZcDb::kForWrite, true), Zcad::eOk);
    space->close();

    ZcDbObjectIdArray ids;
    ids.append(b);
    ids.append(a);
    EXPECT_EQ(sortents->moveToTop(ids), Zcad::eOk);
    ZcDbObjectIdArray bad;
    bad.append(db->layerTableId());
    // The layer table is no entity of this block, so it cannot be put in its draw order.
    EXPECT_EQ(sortents->moveToTop(bad), Zcad::eInvalidInput);
    sortents->close();

    ZcDbObjectId d = append(new ZcDbPoint);
    ZcDbObjectIdArray order;
    // The points start as a, b, c. Moving b and a to the top gives c, b, a, and d, appended after
    // the move, goes above them.
    sortents->getFullDrawOrder(order);
    ZcDbObjectIdArray expected;
    for (ZcDbObjectId id : {c, b, a, d}) expected.append(id); // later entities still come on top
    EXPECT_TRUE(order == expected);
}

TEST_F(DrawingTest, ModelSpaceIteratorSkipsErasedEntities)
{
    std::vector<ZcDbObjectId> ids;
    for (int i = 0; i < 5; ++i) ids.push_back(append(new ZcDbPoint({double(i), 0, 0})));
    // Erasing the first, the middle and the last point makes the iterator skip at its start,
    // between two entities and before its end, leaving indices 1 and 3.
    for (int i : {0, 2, 4}) {
        ZcDbEntity* e = nullptr;
        zcdbOpenObject(e, ids[static_cast<size_t>(i)], ZcDb::kForWrite);
        e->erase();
        e->close();
    }
    ZcDbBlockTableRecord* space = nullptr;
    zcdbOpenObject(space, db->modelSpaceId(), ZcDb::kForRead);
    ZcDbBlockTableRecordIterator* it = nullptr;
    space->newIterator(it);
    std::vector<ZcDbObjectId> seen;
    for (; !it->done(); it->step()) {
        ZcDbObjectId id;
        it->getEntityId(id);
        seen.push_back(id);
    }
    delete it;
    space->close();
    EXPECT_EQ(seen, (std::vector<ZcDbObjectId>{ids[1], ids[3]}));
}
