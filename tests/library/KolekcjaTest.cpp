/*
 * Exercises an ordered list of object ids, and the iterator and bulk operations built on it,
 * against objects made in the fixture's drawing. The tests fill a collection, act on the objects
 * through it, then read the list or reopen single objects to see what changed. Results are numeric
 * codes, 0 for success, so the tests pin the exact codes for refused calls. An object that a test
 * opens itself has to be closed before the next operation that needs it, and before the fixture's
 * closing check.
 */
#include "LibraryFixture.h"

#include "UI_Kolekcja.h"
#include "UI_Kolekcja_Iterator.h"
#include "UI_XData.h"

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

namespace {

class KolekcjaTest : public LibraryTest {
protected:
    // Reads through count() and idAt(), so a comparison with the result checks the order as well
    // as the members.
    std::vector<ZcDbObjectId> listed(const UI_Kolekcja& collection)
    {
        std::vector<ZcDbObjectId> out;
        for (int i = 0; i < collection.count(); ++i) out.push_back(collection.idAt(i));
        return out;
    }
    ZcDbObjectId poly3d(std::vector<ZcGePoint3d> points)
    {
        ZcArray<ZcGePoint3d> vertices;
        for (const auto& p : points) vertices.append(p);
        return append(new ZcDb3dPolyline(ZcDb::k3dSimplePoly, vertices));
    }
};

TEST_F(KolekcjaTest, AddRefusesDuplicatesAndRemoveTakesTheFirst)
{
    ZcDbObjectId a = point(0, 0), b = point(1, 0), c = point(2, 0);
    UI_Kolekcja collection;
    EXPECT_EQ(collection.add(a), 0);
    EXPECT_EQ(collection.add(b), 0);
    // 260 is the answer for an id already listed; the list stays as it was.
    EXPECT_EQ(collection.add(a), 260);
    EXPECT_EQ(listed(collection), (std::vector<ZcDbObjectId>{a, b}));

    UI_Kolekcja other;
    other.add(b);
    other.add(c);
    // A duplicate inside the other collection is skipped and is no failure: {a, b} plus {b, c}
    // gives {a, b, c}, and the result is still 0.
    EXPECT_EQ(collection.addCollection(other), 0);
    EXPECT_EQ(listed(collection), (std::vector<ZcDbObjectId>{a, b, c}));

    EXPECT_EQ(collection.remove(b), 0);
    // 93 is the answer for an id that is not listed.
    EXPECT_EQ(collection.remove(b), 93);
    EXPECT_EQ(listed(collection), (std::vector<ZcDbObjectId>{a, c}));
    EXPECT_EQ(collection.add(b), 0); // back at the end
    EXPECT_EQ(listed(collection), (std::vector<ZcDbObjectId>{a, c, b}));
}

TEST_F(KolekcjaTest, RepeatsFromAnArrayAreRemovedOneAtATimeFromTheFront)
{
    ZcDbObjectId a = point(0, 0), b = point(1, 0);
    ZcDbObjectIdArray ids;
    for (ZcDbObjectId id : {a, b, a, b}) ids.append(id);
    // Built from an array the collection keeps repeats, which add() would refuse, so it starts
    // with all four entries and each remove() takes one of them.
    UI_Kolekcja collection(ids);
    EXPECT_EQ(collection.remove(a), 0);
    EXPECT_EQ(listed(collection), (std::vector<ZcDbObjectId>{b, a, b}));
    EXPECT_EQ(collection.remove(b), 0);
    EXPECT_EQ(listed(collection), (std::vector<ZcDbObjectId>{a, b}));
    // Two entries are left, at 0 and 1, so 2 is the first index past the end. Both sides give a
    // null id.
    EXPECT_TRUE(collection.idAt(2).isNull()); // outside the list
    EXPECT_TRUE(collection.idAt(-1).isNull());
}

TEST_F(KolekcjaTest, ManyChangesAgreeWithAPlainList)
{
    // The collection's index must give the same order and answers as a
    // plain list searched linearly, through every compaction.
    std::vector<ZcDbObjectId> pool;
    for (int i = 0; i < 300; ++i) pool.push_back(point(i, 0));
    // The fixed seed gives the same sequence of steps on every run, so a failure can be repeated.
    std::mt19937 random(7);
    UI_Kolekcja collection;
    std::vector<ZcDbObjectId> reference;
    for (int step = 0; step < 5000; ++step) {
        ZcDbObjectId id = pool[random() % pool.size()];
        bool listedNow = std::find(reference.begin(), reference.end(), id) != reference.end();
        // Two draws in three add. The list therefore settles near 200 of the 300 ids, where adds
        // balance removals (2/3 of 100 free ids against 1/3 of 200 listed), and refused adds and
        // refused removals both keep turning up.
        if (random() % 3 != 0) {
            ASSERT_EQ(collection.add(id), listedNow ? 260 : 0);
            if (!listedNow) reference.push_back(id);
        } else {
            ASSERT_EQ(collection.remove(id), listedNow ? 0 : 93);
            if (listedNow) reference.erase(std::find(reference.begin(), reference.end(), id));
        }
        // The result codes are compared at each step, the whole list only at every 97th. The last
        // such step is 4947, so the comparison after the loop covers the rest.
        if (step % 97 == 0) {
            ASSERT_EQ(listed(collection), reference) << "after step " << step;
        }
    }
    EXPECT_EQ(listed(collection), reference);
    ZcDbObjectIdArray array = collection.idArray();
    ASSERT_EQ(array.length(), static_cast<int>(reference.size()));
    collection.clear();
    EXPECT_EQ(collection.count(), 0);
}

TEST_F(KolekcjaTest, IteratorOnEmptyAndOneObjectCollections)
{
    UI_Kolekcja empty;
    // The caller owns the iterator, hence the unique_ptr here and below.
    std::unique_ptr<UI_Kolekcja_Iterator> none(empty.newIterator(0));
    EXPECT_TRUE(none->isDone());
    // An empty collection is told apart from a finished walk by the status: 374 here, 0 after the
    // one-object walk below.
    EXPECT_EQ(none->status, 374);

    UI_Kolekcja one;
    ZcDbObjectId id = point(1, 1);
    one.add(id);
    // With the argument 1 the objects come opened for writing, as isWriteEnabled() shows below.
    std::unique_ptr<UI_Kolekcja_Iterator> it(one.newIterator(1));
    EXPECT_FALSE(it->isDone());
    ZcDbObject* object = it->next();
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->objectId(), id);
    EXPECT_TRUE(object->isWriteEnabled());
    EXPECT_TRUE(it->isDone());
    EXPECT_FALSE(object->isWriteEnabled()); // closed by isDone
    EXPECT_EQ(it->status, 0);
}

TEST_F(KolekcjaTest, IteratorGoesOnPastObjectsThatCannotBeOpened)
{
    ZcDbObjectId a = point(0, 0), gone = point(1, 0), c = point(2, 0);
    // The erased object keeps its id, so it can still be listed, but it cannot be opened.
    erase(gone);
    UI_Kolekcja collection;
    for (ZcDbObjectId id : {a, gone, c}) collection.add(id);
    std::vector<ZcDbObjectId> opened;
    std::unique_ptr<UI_Kolekcja_Iterator> it(collection.newIterator(0));
    while (!it->isDone()) {
        // A null from next() means that this one object did not open, not that the walk is over;
        // only isDone() ends the loop.
        if (ZcDbObject* object = it->next()) opened.push_back(object->objectId());
    }
    EXPECT_EQ(opened, (std::vector<ZcDbObjectId>{a, c}));
    // Left early, the iterator closes what it holds when it goes.
    std::unique_ptr<UI_Kolekcja_Iterator> early(collection.newIterator(1));
    // Two more ids are still to come, so isDone() never gets to close this object. The unique_ptr
    // goes at the end of the test body, ahead of the fixture's check for open objects.
    early->next();
}

TEST_F(KolekcjaTest, KeepEntitiesDropsOtherObjectsWithoutSkipping)
{
    ZcDbObjectId a = point(0, 0), b = point(1, 0);
    ZcDbObjectIdArray ids;
    // Two non-entities in a row: removing one during the walk must not skip
    // the other.
    for (ZcDbObjectId id : {db->layerTableId(), db->linetypeTableId(), a, db->modelSpaceId(), b}) ids.append(id);
    UI_Kolekcja collection(ids);
    // The tables stand at 0 and 1 and the model space at 3. Once 0 is removed the linetype table
    // moves into its place, so that index has to be looked at again.
    EXPECT_TRUE(collection.keepEntities());
    EXPECT_EQ(listed(collection), (std::vector<ZcDbObjectId>{a, b}));
}

TEST_F(KolekcjaTest, FindPolylineWithEndsInBothDirectionsWithinTheTolerance)
{
    // Listed first, so the search has to pass an object that is no polyline before it reaches a
    // match.
    ZcDbObjectId label = text(0, 0, "1");
    ZcDbObjectId forward = poly3d({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}});
    ZcDbObjectId backward = poly3d({{10, 0, 0}, {5, 5, 0}, {0, 10, 0}});
    UI_Kolekcja collection;
    for (ZcDbObjectId id : {label, forward, backward}) collection.add(id);

    EXPECT_EQ(collection.findPolylineWithEnds(UI_Point(0, 0, 0), UI_Point(2, 0, 0)), forward);
    // This polyline runs from (10, 0) to (0, 10); the ends are asked for the other way round.
    EXPECT_EQ(collection.findPolylineWithEnds(UI_Point(0, 10, 0), UI_Point(10, 0, 0)), backward);
    // The last distance that matches and the first that does not.
    EXPECT_EQ(collection.findPolylineWithEnds(UI_Point(0.00009, 0, 0), UI_Point(2, 0, 0)), forward);
    // The limit itself is outside: 0.00009 matches, 0.0001 does not.
    EXPECT_TRUE(collection.findPolylineWithEnds(UI_Point(0.0001, 0, 0), UI_Point(2, 0, 0)).isNull());
    // (1, 1) is a vertex of the first polyline but not an end.
    EXPECT_TRUE(collection.findPolylineWithEnds(UI_Point(0, 0, 0), UI_Point(1, 1, 0)).isNull());
}

TEST_F(KolekcjaTest, MoveMeasureAndTagAllObjects)
{
    ZcDbObjectId a = line(0, 0, 1, 1), b = point(3, -1);
    ZcDbObjectId gone = line(100, 100, 200, 200);
    erase(gone);
    UI_Kolekcja collection;
    for (ZcDbObjectId id : {a, b, gone}) collection.add(id);

    // The shift is (10, 20, 0): the line goes to (10, 20)-(11, 21) and the point to (13, 19),
    // which gives the box below. The erased line adds nothing to it and does not make extents()
    // fail.
    collection.moveFromTo(UI_Point(1, 1, 0), UI_Point(11, 21, 0));
    ZcDbExtents box;
    EXPECT_EQ(collection.extents(box), 0);
    EXPECT_EQ(box.minPoint(), ZcGePoint3d(10, 19, 0));
    EXPECT_EQ(box.maxPoint(), ZcGePoint3d(13, 21, 0));

    UI_XData tag("Plotvik");
    tag.appendReal(1.0);
    tag.appendReal(2.0);
    tag.appendReal(3.0);
    // The error of the erased object is returned, yet the objects before it have been tagged, as
    // reading b back shows.
    EXPECT_EQ(collection.setXDataAll(tag.head()), Zcad::eWasErased); // the last one is erased
    UI_XData read;
    ZcDbObject* object = nullptr;
    ASSERT_EQ(zcdbOpenObject(object, b, ZcDb::kForRead), Zcad::eOk);
    EXPECT_EQ(read.readFrom(object, "Plotvik"), 0);
    // The third real appended is found at index 3, not 2.
    EXPECT_EQ(read.realAt(3), 3.0);
    // Closed before the colours are set, since an object open for reading cannot be opened for
    // writing.
    object->close();

    ZcCmColor blue;
    blue.setColorIndex(5);
    collection.setColorAll(blue);
    // Index 5 is pure blue, and its grey is the plain mean of the channels: (0 + 0 + 255) / 3 =
    // 85. The result is an RGB colour, no longer an index, and the erased object does not turn the
    // return value into an error here.
    EXPECT_EQ(collection.greyAll(), 0);
    ZcDbEntity* entity = nullptr;
    ASSERT_EQ(zcdbOpenObject(entity, a, ZcDb::kForRead), Zcad::eOk);
    EXPECT_EQ(entity->color().red(), 85);
    EXPECT_TRUE(entity->color().isByColor());
    entity->close();
}

TEST_F(KolekcjaTest, CollectPointPositionsAndMoveLabelsOntoALine)
{
    UI_Kolekcja collection;
    collection.add(point(1, 2, 3));
    collection.add(line(0, 0, 1, 1));
    collection.add(text(4, 7, "label"));
    collection.add(point(5, 6, 0));
    ZcGePoint3dArray positions;
    collection.collectPointPositions(positions);
    // Only the two point objects count; the line and the text have positions too but are passed
    // over.
    ASSERT_EQ(positions.length(), 2);
    EXPECT_EQ(positions[0], ZcGePoint3d(1, 2, 3));

    // The line lies flat at y = -2, so the label at (4, 7) keeps its x and drops to (4, -2).
    collection.moveLabelsOntoLine(UI_Point(0, -2, 0), UI_Point(10, -2, 0));
    ZcDbMText* label = nullptr;
    ASSERT_EQ(zcdbOpenObject(label, collection.idAt(2), ZcDb::kForRead), Zcad::eOk);
    EXPECT_EQ(label->location(), ZcGePoint3d(4, -2, 0));
    label->close();
}

TEST_F(KolekcjaTest, HatchAllGivesEachClosedOutlineAHatch)
{
    ZcGePoint2dArray square;
    for (auto [x, y] : {std::pair{0.0, 0.0}, {2.0, 0.0}, {2.0, 2.0}, {0.0, 2.0}}) square.append(ZcGePoint2d(x, y));
    auto* outline = new ZcDbPolyline();
    for (int i = 0; i < square.length(); ++i) outline->addVertexAt(static_cast<unsigned>(i), square[i]);
    // The closed flag joins the last vertex to the first; the first corner is not repeated.
    outline->setClosed(true);
    UI_Kolekcja outlines;
    outlines.add(append(outline));
    outlines.add(line(5, 5, 6, 6)); // not closed: no hatch

    UI_Kolekcja hatches;
    // Hatches go into the second collection. The open line is skipped without making the call
    // fail.
    EXPECT_EQ(outlines.hatchAll("ANSI31", hatches), 0);
    ASSERT_EQ(hatches.count(), 1);
    ZcDbHatch* hatch = nullptr;
    ASSERT_EQ(zcdbOpenObject(hatch, hatches.idAt(0), ZcDb::kForRead), Zcad::eOk);
    EXPECT_STREQ(hatch->patternName(), "ANSI31");
    EXPECT_TRUE(hatch->associative());
    double area = 0;
    hatch->getArea(area);
    // The square's sides are 2, so its area is 4.
    EXPECT_DOUBLE_EQ(area, 4.0);
    hatch->close();
}

TEST_F(KolekcjaTest, SelectWithATypeFilterAppendsOnlyThatType)
{
    ZcDbObjectId p1 = point(1, 1), p2 = point(5, 5);
    // This line and the text below lie inside the selection window as well, so only the type
    // filter can keep them out.
    line(0, 0, 10, 10);
    text(2, 2, "x");
    UI_Kolekcja collection;
    ZcDbObjectId before = point(50, 50);
    // Outside the window and listed beforehand: it must stay in front, which shows that select()
    // appends and does not replace.
    collection.add(before);
    // A window by two corners, then an empty line that ends the selection.
    answers("W -1,-1 20,20\n\n");
    EXPECT_EQ(collection.select("POINT", "Select points:"), 0);
    std::vector<ZcDbObjectId> got = listed(collection);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0], before);
    // The order within one selection is left open, so either is accepted.
    EXPECT_TRUE((got[1] == p1 && got[2] == p2) || (got[1] == p2 && got[2] == p1));
    EXPECT_NE(transcript().find("\nSelect points:"), std::string::npos);

    answers("*cancel*");
    // A cancelled selection also returns 0; only the unchanged count tells that nothing was
    // picked.
    EXPECT_EQ(collection.select("POINT", "Select points:"), 0);
    EXPECT_EQ(collection.count(), 3);
}

} // namespace
