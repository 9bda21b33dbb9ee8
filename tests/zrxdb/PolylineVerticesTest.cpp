// The vertices of a 3D polyline in a drawing: ids and handles of their own,
// opened by id, erased one by one, their handles never shared with another
// object however the handle seed was set.
#include "DrawingTest.h"

#include <set>

namespace {

// Lays the vertices one unit apart along x, so a vertex's x is its index: a count of 3 gives x =
// 0, 1 and 2. The caller owns the polyline until it is appended.
ZcDb3dPolyline* polylineOf(int count, double y = 0.0)
{
    ZcGePoint3dArray points;
    for (int i = 0; i < count; ++i) points.append({double(i), y, 0});
    return new ZcDb3dPolyline(ZcDb::k3dSimplePoly, points);
}

// Collects the ids in the polyline's order, without the erased vertices. The polyline is opened
// for read, so it must not be open for write when this is called.
std::vector<ZcDbObjectId> vertexIds(ZcDbObjectId polyId)
{
    ZcDb3dPolyline* poly = nullptr;
    // The ASSERT macros return without a value, which a function with a result cannot do, so this
    // is an EXPECT.
    EXPECT_EQ(zcdbOpenObject(poly, polyId, ZcDb::kForRead), Zcad::eOk);
    std::vector<ZcDbObjectId> ids;
    ZcDbObjectIterator* it = poly->vertexIterator();
    for (it->start(); !it->done(); it->step()) ids.push_back(it->objectId());
    delete it;
    poly->close();
    return ids;
}

} // namespace

TEST_F(DrawingTest, PolylineVerticesHaveHandlesOfTheirOwn)
{
    ZcDbObjectId polyId = append(polylineOf(4));
    ZcDbObjectId after = line(0, 0, 1, 1);
    std::vector<ZcDbObjectId> ids = vertexIds(polyId);
    ASSERT_EQ(ids.size(), 4u);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(ids[i].isValid());
        EXPECT_FALSE(ids[i].isErased());
        // The vertices take the handles right after the polyline's: with the polyline at h, the
        // four have h + 1 to h + 4, and the line appended next has h + 5.
        EXPECT_EQ(ids[i].handle().value(), polyId.handle().value() + 1 + i);
        ZcDbObjectId found;
        ASSERT_EQ(db->getZcDbObjectId(found, false, ids[i].handle()), Zcad::eOk);
        EXPECT_EQ(found, ids[i]);
        ZcDb3dPolylineVertex* vertex = nullptr;
        ASSERT_EQ(zcdbOpenObject(vertex, ids[i], ZcDb::kForRead), Zcad::eOk);
        EXPECT_EQ(vertex->position(), ZcGePoint3d(double(i), 0, 0));
        EXPECT_EQ(vertex->ownerId(), polyId);
        EXPECT_EQ(vertex->handle(), ids[i].handle());
        ZcDb3dPolylineVertex* writer = nullptr;
        EXPECT_EQ(zcdbOpenObject(writer, ids[i], ZcDb::kForWrite), Zcad::eWasOpenForRead) << "a vertex keeps the discipline";
        vertex->close();
    }
    EXPECT_EQ(after.handle().value(), ids.back().handle().value() + 1);
}

TEST_F(DrawingTest, PolylineVerticesShareNoHandleWhereverTheSeedIs)
{
    // Each case puts the seed where the next handles are partly taken.
    struct Case {
        const char* why;
        std::uint64_t seedFromFirst; // added to the first polyline's handle
        int vertices;                // of the polyline appended then, or a line with 0
    };
    // If the first polyline has handle h, its five vertices have h + 1 to h + 5 and the line after
    // it h + 6. The offsets 2, 3 and 5 therefore fall on its vertices, and 0 on the polyline
    // itself.
    const Case cases[] = {
        {"a polyline seeded inside the first polyline's vertices", 2, 3},
        {"a line seeded inside the first polyline's vertices", 3, 0},
        {"a polyline whose vertices would reach the line after the first", 5, 4},
        {"a polyline seeded on the first polyline itself", 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ZcDbObjectId first = append(polylineOf(5));
        ZcDbObjectId next = line(0, 0, 1, 0);
        // Sets the seed back into handles already in use, so the next append has to pass over
        // them.
        db->setHandseed(ZcDbHandle(first.handle().value() + c.seedFromFirst));
        ZcDbObjectId added = c.vertices > 0 ? append(polylineOf(c.vertices, 1.0)) : line(0, 1, 1, 1);

        std::vector<ZcDbObjectId> all = {first, next, added};
        // The added object has vertices only when it is a polyline; opening a line as one would
        // fail.
        for (ZcDbObjectId poly : {first, added})
            if (c.vertices > 0 || poly == first)
                for (ZcDbObjectId v : vertexIds(poly)) all.push_back(v);
        std::set<std::uint64_t> handles;
        for (ZcDbObjectId id : all) {
            // The insertion reports false for a value already in the set, which reveals two
            // objects with one handle.
            EXPECT_TRUE(handles.insert(id.handle().value()).second) << "handle " << std::hex << id.handle().value();
            ZcDbObjectId found;
            ASSERT_EQ(db->getZcDbObjectId(found, false, id.handle()), Zcad::eOk);
            // A handle must also lead back to its own object, so the older objects stay reachable
            // after the append.
            EXPECT_EQ(found, id);
        }
    }
}

TEST_F(DrawingTest, AnErasedVertexLeavesThePolyline)
{
    ZcDbObjectId polyId = append(polylineOf(3));
    std::vector<ZcDbObjectId> ids = vertexIds(polyId);
    erase(ids[1]);
    EXPECT_TRUE(ids[1].isErased());
    EXPECT_EQ(vertexIds(polyId), (std::vector<ZcDbObjectId>{ids[0], ids[2]}));

    ZcDb3dPolyline* poly = nullptr;
    ASSERT_EQ(zcdbOpenObject(poly, polyId, ZcDb::kForRead), Zcad::eOk);
    ZcArray<ZcGePoint3d> positions = poly->vertexPositions();
    ASSERT_EQ(positions.length(), 2);
    // Erasing the middle vertex moves the last one, (2, 0, 0), up to index 1.
    EXPECT_EQ(positions[1], ZcGePoint3d(2, 0, 0));
    auto* copy = ZcDb3dPolyline::cast(poly->clone());
    // The clone takes over just the two vertices that are not erased. It belongs to no drawing, so
    // the test deletes it.
    EXPECT_EQ(copy->vertexPositions().length(), 2);
    delete copy;
    poly->close();

    ZcDb3dPolylineVertex* vertex = nullptr;
    EXPECT_EQ(zcdbOpenObject(vertex, ids[1], ZcDb::kForWrite), Zcad::eWasErased);
    ASSERT_EQ(zcdbOpenObject(vertex, ids[1], ZcDb::kForWrite, true), Zcad::eOk);
    // The erased vertex is still held by the drawing, and restoring it brings the polyline back to
    // three vertices.
    EXPECT_EQ(vertex->erase(false), Zcad::eOk);
    vertex->close();
    EXPECT_EQ(vertexIds(polyId).size(), 3u);
}

TEST_F(DrawingTest, AnAppendedVertexIsTheObjectOpenedById)
{
    // Before the polyline is in a drawing and after.
    auto* poly = polylineOf(1);
    auto* early = new ZcDb3dPolylineVertex({5, 5, 0});
    // This vertex has no id yet; it gets one when the polyline itself is appended.
    ASSERT_EQ(poly->appendVertex(early), Zcad::eOk);
    ZcDbObjectId polyId = append(poly);
    ZcDb3dPolyline* opened = nullptr;
    ASSERT_EQ(zcdbOpenObject(opened, polyId, ZcDb::kForWrite), Zcad::eOk);
    auto* late = new ZcDb3dPolylineVertex({6, 6, 0});
    ZcDbObjectId lateId;
    ASSERT_EQ(opened->appendVertex(lateId, late), Zcad::eOk);
    // The vertex already belongs to the drawing, so a second append is refused and the count stays
    // at 1 + 1 + 1 = 3.
    EXPECT_EQ(opened->appendVertex(late), Zcad::eAlreadyInDb);
    opened->close();

    std::vector<ZcDbObjectId> ids = vertexIds(polyId);
    ASSERT_EQ(ids.size(), 3u);
    EXPECT_EQ(ids[2], lateId);
    for (auto [id, object] : {std::pair{ids[1], early}, std::pair{ids[2], late}}) {
        ZcDb3dPolylineVertex* vertex = nullptr;
        ASSERT_EQ(zcdbOpenObject(vertex, id, ZcDb::kForWrite), Zcad::eOk);
        // Comparing pointers shows that the appended object itself is opened and not a copy of it.
        EXPECT_EQ(vertex, object);
        EXPECT_EQ(vertex->setPosition({7, 7, 7}), Zcad::eOk);
        vertex->close();
    }
    ASSERT_EQ(zcdbOpenObject(opened, polyId, ZcDb::kForRead), Zcad::eOk);
    ZcArray<ZcGePoint3d> positions = opened->vertexPositions();
    opened->close();
    ASSERT_EQ(positions.length(), 3);
    // The positions were set through the vertices while the polyline was closed, and the polyline
    // reports them, so it keeps no separate coordinates that could differ.
    EXPECT_EQ(positions[1], ZcGePoint3d(7, 7, 7));
    EXPECT_EQ(positions[2], ZcGePoint3d(7, 7, 7));
}
