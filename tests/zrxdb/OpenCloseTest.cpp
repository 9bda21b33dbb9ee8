/*
 * Checks the rules for opening, changing and closing objects of a drawing, and the ways of naming
 * them by id, handle and entity name. An object is created by the test, handed to the drawing by
 * an append, and from then on reached through an open that must be paired with a close. The
 * statuses returned along the way show which state the object is in, so the order of the calls
 * matters in these tests. The fixture supplies the drawing, except in the check for objects left
 * open, which makes its own.
 */
#include "DrawingTest.h"
#include "zcdbads.h"

// Read access is shared, write access exclusive; a violation returns the
// host's status and hands out nothing.
TEST_F(DrawingTest, ReadersShareAndTheWriterIsAlone)
{
    ZcDbObjectId id = append(new ZcDbLine({0, 0, 0}, {1, 0, 0}));
    ZcDbObject* first = nullptr;
    ZcDbObject* second = nullptr;
    // A pointer that is not null beforehand shows that a failed open sets it to null rather than
    // leaving it as it was.
    ZcDbObject* refused = reinterpret_cast<ZcDbObject*>(0x1);
    ASSERT_EQ(zcdbOpenObject(first, id, ZcDb::kForRead), Zcad::eOk);
    ASSERT_EQ(zcdbOpenObject(second, id, ZcDb::kForRead), Zcad::eOk);
    // Both readers get the same object, so the two opens are counted on it and need two closes.
    EXPECT_EQ(first, second);
    EXPECT_EQ(zcdbOpenObject(refused, id, ZcDb::kForWrite), Zcad::eWasOpenForRead);
    EXPECT_EQ(refused, nullptr);
    // With two readers the upgrade is refused and both stay; after one close a single reader is
    // left and the same call succeeds.
    EXPECT_EQ(first->upgradeOpen(), Zcad::eHadMultipleReaders);
    EXPECT_EQ(first->close(), Zcad::eOk);
    EXPECT_EQ(first->upgradeOpen(), Zcad::eOk); // the last reader may become the writer
    EXPECT_TRUE(first->isWriteEnabled());
    EXPECT_EQ(zcdbOpenObject(refused, id, ZcDb::kForRead), Zcad::eWasOpenForWrite);
    EXPECT_EQ(zcdbOpenObject(refused, id, ZcDb::kForWrite), Zcad::eWasOpenForWrite);
    EXPECT_EQ(first->close(), Zcad::eOk);
    // The one close before this ended the write access, so there is nothing left to close.
    EXPECT_EQ(first->close(), Zcad::eInvalidOpenState);
}

TEST_F(DrawingTest, ChangesNeedWriteAccess)
{
    ZcDbObjectId id = append(new ZcDbLine({0, 0, 0}, {1, 0, 0}));
    ZcDbLine* line = nullptr;
    ASSERT_EQ(zcdbOpenObject(line, id, ZcDb::kForRead), Zcad::eOk);
    EXPECT_EQ(line->setEndPoint({5, 0, 0}), Zcad::eNotOpenForWrite);
    EXPECT_EQ(line->setColorIndex(1), Zcad::eNotOpenForWrite);
    EXPECT_EQ(line->erase(), Zcad::eNotOpenForWrite);
    line->close();
    // A closed object can still be read through its pointer, not changed.
    EXPECT_EQ(line->endPoint(), ZcGePoint3d(1, 0, 0));
    EXPECT_EQ(line->setEndPoint({5, 0, 0}), Zcad::eNotOpenForWrite);
}

TEST_F(DrawingTest, BadIdsAndWrongClassesGiveStatuses)
{
    ZcDbObject* object = nullptr;
    EXPECT_EQ(zcdbOpenObject(object, ZcDbObjectId::kNull, ZcDb::kForRead), Zcad::eNullObjectId);
    ZcDbObjectId id = append(new ZcDbPoint({1, 2, 3}));
    ZcDbLine* line = nullptr;
    EXPECT_EQ(zcdbOpenObject(line, id, ZcDb::kForRead), Zcad::eNotThatKindOfClass);
    EXPECT_EQ(line, nullptr);
    ZcDbPoint* point = nullptr;
    // Opening for write would fail if the mismatched open above had kept a read access on the
    // point.
    EXPECT_EQ(zcdbOpenObject(point, id, ZcDb::kForWrite), Zcad::eOk) << "the failed typed open left it open";
    point->close();

    // An id of a drawing that is gone.
    zrx::newDrawing();
    // The id outlives its drawing and can still be asked, but it no longer opens anything.
    EXPECT_EQ(zcdbOpenObject(object, id, ZcDb::kForRead), Zcad::eWrongDatabase);
    EXPECT_FALSE(id.isValid());
    // The fixture's pointer still names the replaced drawing, so it is set to the current one.
    db = zcdbHostApplicationServices()->workingDatabase();
}

TEST_F(DrawingTest, ErasedObjectsOpenOnlyOnRequest)
{
    ZcDbObjectId id = append(new ZcDbPoint({1, 2, 3}));
    ZcDbObject* object = nullptr;
    ASSERT_EQ(zcdbOpenObject(object, id, ZcDb::kForWrite), Zcad::eOk);
    EXPECT_EQ(object->erase(), Zcad::eOk);
    EXPECT_EQ(object->erase(), Zcad::eWasErased);
    object->close();
    EXPECT_TRUE(id.isErased());
    EXPECT_EQ(zcdbOpenObject(object, id, ZcDb::kForRead), Zcad::eWasErased);
    // The last argument asks for erased objects too; without it the object could not be opened to
    // be restored.
    ASSERT_EQ(zcdbOpenObject(object, id, ZcDb::kForWrite, true), Zcad::eOk);
    EXPECT_EQ(object->erase(false), Zcad::eOk);
    EXPECT_EQ(object->erase(false), Zcad::eWasNotErased);
    object->close();
    EXPECT_FALSE(id.isErased());
}

TEST_F(DrawingTest, NewObjectsBelongToTheirCreatorUntilAppended)
{
    auto* line = new ZcDbLine({0, 0, 0}, {1, 1, 0});
    EXPECT_TRUE(line->isWriteEnabled());
    EXPECT_TRUE(line->objectId().isNull());
    // An object outside a drawing is open for write from the start and cannot be closed, only
    // appended or deleted.
    EXPECT_EQ(line->close(), Zcad::eNotInDatabase);
    ZcDbObjectId id = append(line);
    EXPECT_FALSE(id.isNull());
    EXPECT_EQ(line->objectId(), id);
    // The fixture's append also closes the object, so it comes back without write access.
    EXPECT_FALSE(line->isWriteEnabled());

    ZcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(zcdbOpenObject(space, db->modelSpaceId(), ZcDb::kForWrite), Zcad::eOk);
    EXPECT_EQ(space->appendZcDbEntity(line), Zcad::eAlreadyInDb);
    EXPECT_EQ(space->appendZcDbEntity(nullptr), Zcad::eNullEntityPointer);
    space->close();
    ASSERT_EQ(zcdbOpenObject(space, db->modelSpaceId(), ZcDb::kForRead), Zcad::eOk);
    auto* other = new ZcDbLine;
    EXPECT_EQ(space->appendZcDbEntity(other), Zcad::eNotOpenForWrite);
    // A refused append leaves the object with its creator, who has to delete it.
    delete other;
    space->close();
}

TEST_F(DrawingTest, HandlesFindTheirObjects)
{
    ZcDbObjectId a = append(new ZcDbPoint({1, 0, 0}));
    ZcDbObjectId b = append(new ZcDbPoint({2, 0, 0}));
    EXPECT_NE(a.handle(), b.handle());
    ZcDbObjectId found;
    EXPECT_EQ(db->getZcDbObjectId(found, false, b.handle()), Zcad::eOk);
    EXPECT_EQ(found, b);
    // A 64-bit handle has at most 16 hexadecimal digits, and one more place holds the terminator.
    char text[17];
    b.handle().getIntoAsciiBuffer(text);
    EXPECT_EQ(ZcDbHandle(text), b.handle());
    EXPECT_EQ(db->getZcDbObjectId(found, false, ZcDbHandle(0xFFFFFF)), Zcad::eUnknownHandle);
}

// The host's end-of-command check names each object left open and closes it.
TEST(OpenObjectCheck, ReportsAndClosesWhatACommandLeftOpen)
{
    ZcDbDatabase* db = zrx::newDrawing();
    ZcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(zcdbOpenObject(space, db->modelSpaceId(), ZcDb::kForWrite), Zcad::eOk);
    auto* line = new ZcDbLine;
    ZcDbObjectId id;
    // The append leaves the line open for write, and it is deliberately not closed here.
    space->appendZcDbEntity(id, line);
    space->close();
    ZcDbObject* reader = nullptr;
    zcdbOpenObject(reader, db->layerTableId(), ZcDb::kForRead);
    // The second open returns the same table and raises its reader count to 2, which gives one
    // report and not two.
    zcdbOpenObject(reader, db->layerTableId(), ZcDb::kForRead);

    auto reports = zrx::closeOpenObjects(db);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].describe(), "ZcDbLayerTable 2 open for read (2 readers)");
    char hex[17];
    id.handle().getIntoAsciiBuffer(hex);
    EXPECT_EQ(reports[1].describe(), std::string("ZcDbLine ") + hex + " open for write");
    // The first check closed what it reported, so a second one finds nothing, and the line can be
    // opened for write again.
    EXPECT_TRUE(zrx::closeOpenObjects(db).empty());
    ZcDbObject* again = nullptr;
    EXPECT_EQ(zcdbOpenObject(again, id, ZcDb::kForWrite), Zcad::eOk);
    again->close();
}

TEST_F(DrawingTest, EntityNamesAndDataListsNameTheOwner)
{
    ZcDbObjectId id = append(new ZcDbPoint({1, 2, 3}));
    zds_name name;
    ASSERT_EQ(zcdbGetZdsName(name, id), Zcad::eOk);
    ZcDbObjectId back;
    ASSERT_EQ(zcdbGetObjectId(back, name), Zcad::eOk);
    EXPECT_EQ(back, id);
    zds_name bogus = {0, 0};
    EXPECT_EQ(zcdbGetObjectId(back, bogus), Zcad::eInvalidInput);
    // A name that stands for no entity gives a null list, so there is nothing to release.
    EXPECT_EQ(zcdbEntGet(bogus), nullptr);

    resbuf* list = zcdbEntGet(name);
    ASSERT_NE(list, nullptr);
    bool sawType = false, sawOwner = false, sawPoint = false;
    for (resbuf* rb = list; rb != nullptr; rb = rb->rbnext) {
        // The group codes decide which member of the value union may be read: 0 is the type as a
        // string, 330 an entity name, 10 a point.
        if (rb->restype == 0) sawType = std::string(rb->resval.rstring) == "POINT";
        if (rb->restype == 330) {
            ZcDbObjectId owner;
            zcdbGetObjectId(owner, rb->resval.rlname);
            sawOwner = owner == db->modelSpaceId();
        }
        if (rb->restype == 10) sawPoint = rb->resval.rpoint[2] == 3.0;
    }
    // The caller owns the list, and its strings go with it, so the comparisons are made before
    // this.
    zcutRelRb(list);
    EXPECT_TRUE(sawType);
    EXPECT_TRUE(sawOwner);
    EXPECT_TRUE(sawPoint);
}
