// The drawing's own record of undo: a step keeps each object's state
// before its first write and takes out what it appended; undo gives back
// the same objects under the same ids and handles, redo the changed ones.

#include "DrawingTest.h"

#include "db3dpoly.h"
#include "zrx/Undo.h"

namespace {

class UndoStepsTest : public DrawingTest {
protected:
    // One step of `name` around `change`.
    template <class Change>
    void step(const char* name, Change change)
    {
        zrx::beginUndoStep(name);
        change();
        zrx::endUndoStep();
    }
    ZcGePoint3d lineStart(ZcDbObjectId id)
    {
        ZcDbLine* l = nullptr;
        EXPECT_EQ(zcdbOpenObject(l, id, ZcDb::kForRead, true), Zcad::eOk);
        ZcGePoint3d start = l->startPoint();
        l->close();
        return start;
    }
};

} // namespace

// An object changed and erased in one step comes back as it was, under its
// id and handle; redo changes and erases it again.
TEST_F(UndoStepsTest, AChangedObjectComesBackUnderItsIdAndHandle)
{
    ZcDbObjectId id = line(0, 0, 1, 1);
    const ZcDbHandle handle = id.handle();
    step("MOVE", [&] {
        ZcDbLine* l = nullptr;
        ASSERT_EQ(zcdbOpenObject(l, id, ZcDb::kForWrite), Zcad::eOk);
        l->setStartPoint(ZcGePoint3d(5, 5, 0));
        l->erase();
        l->close();
    });
    ASSERT_EQ(zrx::undoSteps(1).names, std::vector<std::string>{"MOVE"});
    EXPECT_FALSE(id.isErased());
    EXPECT_EQ(id.handle(), handle);
    EXPECT_EQ(lineStart(id), ZcGePoint3d(0, 0, 0));
    ZcDbObjectId found;
    ASSERT_EQ(db->getZcDbObjectId(found, false, handle), Zcad::eOk);
    EXPECT_EQ(found, id);

    ASSERT_EQ(zrx::redoSteps().names, std::vector<std::string>{"MOVE"});
    EXPECT_TRUE(id.isErased());
    EXPECT_EQ(lineStart(id), ZcGePoint3d(5, 5, 0));
}

// Appended objects leave the drawing with their handles (the next object
// takes the same handle again) and come back under the same ids on redo.
TEST_F(UndoStepsTest, AppendedObjectsLeaveWithTheirHandlesAndComeBackOnRedo)
{
    const ZcDbHandle seed = db->handseed();
    ZcDbObjectId first, second;
    step("LINE", [&] {
        first = line(0, 0, 1, 0);
        second = line(1, 0, 1, 1);
    });
    const ZcDbHandle firstHandle = first.handle();
    zrx::undoSteps(1);
    EXPECT_EQ(db->handseed(), seed);
    ZcDbObjectId found;
    EXPECT_EQ(db->getZcDbObjectId(found, false, firstHandle), Zcad::eUnknownHandle);
    ZcDbEntity* gone = nullptr;
    EXPECT_NE(zcdbOpenObject(gone, first, ZcDb::kForRead), Zcad::eOk);

    zrx::redoSteps();
    EXPECT_EQ(lineStart(second), ZcGePoint3d(1, 0, 0));
    ASSERT_EQ(db->getZcDbObjectId(found, false, second.handle()), Zcad::eOk);
    EXPECT_EQ(found, second);
    ZcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(zcdbOpenObject(space, db->modelSpaceId(), ZcDb::kForRead), Zcad::eOk);
    EXPECT_EQ(space->entityIds().size(), 2u);
    space->close();
}

// A vertex's position lives in its polyline: a vertex moved is undone by
// the polyline's state, and the polyline's vertex objects follow it.
TEST_F(UndoStepsTest, AMovedVertexIsUndoneThroughItsPolyline)
{
    ZcArray<ZcGePoint3d> points;
    for (int i = 0; i < 4; ++i) points.append(ZcGePoint3d(i, 0, 0));
    ZcDbObjectId poly = append(new ZcDb3dPolyline(ZcDb::k3dSimplePoly, points));
    ZcDbObjectId vertexId;
    {
        ZcDb3dPolyline* p = nullptr;
        ASSERT_EQ(zcdbOpenObject(p, poly, ZcDb::kForRead), Zcad::eOk);
        ZcDbObjectIterator* it = p->vertexIterator();
        it->step();
        vertexId = it->objectId();
        delete it;
        p->close();
    }
    step("MOVE", [&] {
        ZcDb3dPolylineVertex* v = nullptr;
        ASSERT_EQ(zcdbOpenObject(v, vertexId, ZcDb::kForWrite), Zcad::eOk);
        v->setPosition(ZcGePoint3d(1, 7, 0));
        v->close();
    });
    zrx::undoSteps(1);
    ZcDb3dPolylineVertex* v = nullptr;
    ASSERT_EQ(zcdbOpenObject(v, vertexId, ZcDb::kForRead), Zcad::eOk);
    EXPECT_EQ(v->position(), ZcGePoint3d(1, 0, 0));
    v->close();
    ZcDb3dPolyline* p = nullptr;
    ASSERT_EQ(zcdbOpenObject(p, poly, ZcDb::kForRead), Zcad::eOk);
    EXPECT_EQ(p->vertexPositions()[1], ZcGePoint3d(1, 0, 0));
    p->close();
}

// A change made outside any step (a program between commands) ends the
// record: the steps before it could not be undone over it.
TEST_F(UndoStepsTest, AChangeOutsideAStepEndsTheRecord)
{
    step("LINE", [&] { line(0, 0, 1, 0); });
    ASSERT_EQ(zrx::undoStepCount(), 1);
    line(2, 2, 3, 3);
    EXPECT_EQ(zrx::undoStepCount(), 0);
    EXPECT_TRUE(zrx::undoSteps(1).names.empty());
}
