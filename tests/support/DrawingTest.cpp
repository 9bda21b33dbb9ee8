/*
 * Gives each test a new drawing, helpers that fill it, and a check at the end of what was left
 * behind. The constructor resets the process and keeps the new drawing in db, which the helpers
 * write to. They close the records they open, except newBlock, which hands its block over open.
 * The session fixtures add strictness and the end-of-session check on top.
 */
#include "DrawingTest.h"

#include "CleanSession.h"
#include "ProcessState.h"

#include "zrx/OpenObjects.h"
#include "zrx/Drawings.h"
#include "dbsymtb.h"

#include "ui/Transcript.h"
#include "ui/UserActions.h"

ZcDbObjectId addLayer(ZcDbDatabase* db, const char* name, LayerLook look)
{
    ZcDbLayerTable* table = nullptr;
    EXPECT_EQ(db->getLayerTable(table, ZcDb::kForWrite), Zcad::eOk);
    // EXPECT_EQ records a failure but carries on, so the null table has to be caught here; the
    // caller then gets a null id.
    if (table == nullptr) return {};
    auto* layer = new ZcDbLayerTableRecord;
    layer->setName(name);
    ZcCmColor color;
    color.setColorIndex(look.color);
    layer->setColor(color);
    layer->setIsFrozen(look.frozen);
    layer->setIsOff(look.off);
    layer->setLinetypeObjectId(db->continuousLinetype());
    ZcDbObjectId id;
    EXPECT_EQ(table->add(id, layer), Zcad::eOk) << name;
    // Adding the record leaves it open, so it is closed separately from its table.
    layer->close();
    table->close();
    return id;
}

// In the constructor, before a derived fixture's members make their windows
// and objects.
DrawingTest::DrawingTest() : db(resetProcessState()) {}

void DrawingTest::SetUp() {}

void DrawingTest::TearDown()
{
    for (const auto& report : zrx::closeOpenObjects(db)) ADD_FAILURE() << "left open: " << report.describe();
}

ZcDbObjectId DrawingTest::append(ZcDbEntity* entity)
{
    ZcDbBlockTableRecord* space = nullptr;
    EXPECT_EQ(zcdbOpenObject(space, db->modelSpaceId(), ZcDb::kForWrite), Zcad::eOk);
    ZcDbObjectId id;
    EXPECT_EQ(space->appendZcDbEntity(id, entity), Zcad::eOk);
    entity->close();
    space->close();
    return id;
}

ZcDbObjectId DrawingTest::line(double x1, double y1, double x2, double y2)
{
    return append(new ZcDbLine(ZcGePoint3d(x1, y1, 0), ZcGePoint3d(x2, y2, 0)));
}

ZcDbObjectId DrawingTest::point(double x, double y, double z)
{
    return append(new ZcDbPoint(ZcGePoint3d(x, y, z)));
}

void DrawingTest::registerApp(const char* name)
{
    ZcDbRegAppTable* table = nullptr;
    // ASSERT_EQ returns from the function at once, which works only where the return type is void;
    // the helpers that return an id use EXPECT_EQ.
    ASSERT_EQ(db->getRegAppTable(table, ZcDb::kForWrite), Zcad::eOk);
    auto* app = new ZcDbRegAppTableRecord;
    app->setName(name);
    table->add(app);
    app->close();
    table->close();
}

ZcDbBlockTableRecord* DrawingTest::newBlock(const char* name, ZcDbObjectId& id)
{
    ZcDbBlockTable* blocks = nullptr;
    if (db->getBlockTable(blocks, ZcDb::kForWrite) != Zcad::eOk) {
        ADD_FAILURE() << "the block table does not open for write";
        return nullptr;
    }
    auto* block = new ZcDbBlockTableRecord;
    block->setName(name);
    Zcad::ErrorStatus added = blocks->add(id, block);
    // Closed before the result is looked at, so that the table is closed on both paths.
    blocks->close();
    if (added != Zcad::eOk) {
        ADD_FAILURE() << "block " << name << " is not added";
        // A record the table did not accept still belongs to this function, so it is deleted
        // rather than closed.
        delete block;
        return nullptr;
    }
    return block;
}

ZcDbObjectId DrawingTest::loadLinetype(const char* name)
{
    EXPECT_EQ(Zcad::eOk, db->loadLineTypeFile(name, "zwcad.lin")) << name;
    ZcDbLinetypeTable* table = nullptr;
    db->getLinetypeTable(table, ZcDb::kForRead);
    ZcDbObjectId id;
    table->getAt(name, id);
    table->close();
    return id;
}

void DrawingTest::erase(ZcDbObjectId id)
{
    ZcDbObject* object = nullptr;
    ASSERT_EQ(zcdbOpenObject(object, id, ZcDb::kForWrite), Zcad::eOk);
    object->erase();
    object->close();
}

std::string DrawingTest::handleText(ZcDbObjectId id)
{
    // Room for the 16 hex digits of a 64-bit handle and the terminating zero.
    char hex[17];
    id.handle().getIntoAsciiBuffer(hex);
    return std::string("handle ") + hex;
}

void SessionTest::SetUp()
{
    DrawingTest::SetUp();
    ui::UserActions::instance().setStrict(true);
}

void SessionTest::TearDown()
{
    // Objects left open are reported first, so the session check sees that failure and shows the
    // transcript. The action stream is cleared last because the check still reads its unread
    // lines.
    DrawingTest::TearDown();
    expectCleanEndOfSession(errors_.count());
    ui::UserActions::instance().clear();
}

void SessionTest::answers(const std::string& lines)
{
    ui::UserActions::instance().useText(lines, "test");
}

const std::string& SessionTest::transcript()
{
    return ui::Transcript::instance().text();
}

void LenientSessionTest::SetUp()
{
    SessionTest::SetUp();
    // Must follow the base SetUp, which turns strict mode on.
    ui::UserActions::instance().setStrict(false);
}
