/*
 * Exercises drawing entities from the outside: the properties they take on being appended, the
 * values they refuse, their extents, transformations, copies, 3D polyline vertices and hatch
 * loops. Tests that need layers, linetypes or object ids run on the fixture's drawing, while the
 * purely geometric ones build entities on the stack and append none. Entities passed to append()
 * are handed over to the drawing and closed there. What a test opens itself it must close, since
 * the fixture's teardown reports objects left open. Expected numbers are worked out by hand from
 * simple shapes.
 */
#include "DrawingTest.h"

#include <cmath>

namespace {

// Compares corner by corner with a tolerance of 1e-9, because extents come out of sines and square
// roots. The checks are non-fatal, so one call reports each wrong coordinate, with the axis index
// after the caller's label.
void expectBox(const ZcDbExtents& box, const ZcGePoint3d& min, const ZcGePoint3d& max, const char* why)
{
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(box.minPoint()[i], min[i], 1e-9) << why << " min " << i;
        EXPECT_NEAR(box.maxPoint()[i], max[i], 1e-9) << why << " max " << i;
    }
}

// Adds a layer to the drawing and returns the id that add() filled in. Both the record and the
// table are closed before returning; left open, they would make the fixture's teardown fail the
// test.
ZcDbObjectId layerNamed(ZcDbDatabase* db, const char* name)
{
    ZcDbLayerTable* table = nullptr;
    db->getLayerTable(table, ZcDb::kForWrite);
    auto* record = new ZcDbLayerTableRecord;
    record->setName(name);
    ZcDbObjectId id;
    table->add(id, record);
    record->close();
    table->close();
    return id;
}

} // namespace

TEST_F(DrawingTest, NewEntitiesTakeTheDrawingsCurrentProperties)
{
    ZcDbObjectId grid = layerNamed(db, "Grid");
    ASSERT_EQ(db->loadLineTypeFile("DASHED", "zwcad.lin"), Zcad::eOk);
    ZcDbLinetypeTable* linetypes = nullptr;
    db->getLinetypeTable(linetypes, ZcDb::kForRead);
    ZcDbObjectId dashed;
    linetypes->getAt("DASHED", dashed);
    linetypes->close();
    // The current layer, linetype and colour have to be in place before the two lines below are
    // appended, as those are the defaults the lines are expected to pick up.
    db->setClayer(grid);
    db->setCeltype(dashed);
    ZcCmColor green;
    green.setColorIndex(3);
    db->setCecolor(green);

    auto* plain = new ZcDbLine({0, 0, 0}, {1, 0, 0});
    auto* own = new ZcDbLine({0, 0, 0}, {1, 0, 0});
    // Only layer and colour are set here. The linetype is left alone on purpose, so that one
    // entity shows both cases: set values kept and an unset one filled in.
    EXPECT_EQ(own->setLayer("0"), Zcad::eOk);
    EXPECT_EQ(own->setColorIndex(1), Zcad::eOk);
    append(plain);
    append(own);

    EXPECT_EQ(plain->layerId(), grid);
    EXPECT_EQ(plain->linetypeId(), dashed);
    EXPECT_EQ(plain->colorIndex(), 3);
    ZTCHAR* name = plain->layer();
    EXPECT_STREQ(name, "Grid");
    // The string belongs to the caller. zcutDelString also clears the pointer it is given, which
    // the next check relies on.
    zcutDelString(name);
    EXPECT_EQ(name, nullptr);
    EXPECT_NE(own->layerId(), grid) << "a property set before the append stays";
    EXPECT_EQ(own->colorIndex(), 1);
    EXPECT_EQ(own->linetypeId(), dashed) << "an unset property still takes the default";
}

TEST_F(DrawingTest, CommonPropertiesCheckTheirValues)
{
    ZcDbLine line;
    EXPECT_EQ(line.setLayer("NoSuchLayer"), Zcad::eKeyNotFound);
    EXPECT_EQ(line.setLinetype("NoSuchLinetype"), Zcad::eKeyNotFound);
    // 256 is the colour index for ByLayer and the highest one accepted, so 257 is the first value
    // past the range.
    EXPECT_EQ(line.setColorIndex(257), Zcad::eInvalidInput);
    EXPECT_EQ(line.setColorIndex(256), Zcad::eOk);
    EXPECT_TRUE(line.color().isByLayer());
    EXPECT_EQ(line.setLinetypeScale(0.0), Zcad::eInvalidInput);
    EXPECT_EQ(line.setLinetypeScale(2.5), Zcad::eOk);
    EXPECT_EQ(line.setVisibility(ZcDb::kInvisible), Zcad::eOk);
    // The id is a valid one, but it names a block table record. The setter therefore has to look
    // at the kind of object behind an id, not just at whether the id exists.
    EXPECT_EQ(line.setLayer(db->modelSpaceId()), Zcad::eNotThatKindOfClass);

    ZcCmColor color;
    color.setRGB(30, 60, 90);
    EXPECT_EQ(line.setColor(color), Zcad::eOk);
    EXPECT_TRUE(line.color().isByColor());
    EXPECT_EQ(line.color().red(), 30);
    ZcCmColor red;
    red.setColorIndex(1);
    EXPECT_EQ(red.red(), 255);
    EXPECT_EQ(red.green(), 0);
    ZcDbLine copy;
    EXPECT_EQ(copy.setPropertiesFrom(&line), Zcad::eOk);
    EXPECT_DOUBLE_EQ(copy.linetypeScale(), 2.5);
    EXPECT_EQ(copy.visibility(), ZcDb::kInvisible);
    EXPECT_EQ(copy.color(), color);
}

TEST(EntityGeometry, ExtentsOfEachKind)
{
    ZcDbExtents box;
    ZcDbArc arc({0, 0, 0}, 2.0, 0.0, M_PI / 2);
    ASSERT_EQ(arc.getGeomExtents(box), Zcad::eOk);
    expectBox(box, {0, 0, 0}, {2, 2, 0}, "quarter arc");
    // The ends lie at 45 and 135 degrees, both at y = 0.707, but the sweep passes 90 degrees,
    // where y = 1. A box made from the end points alone would be too low.
    ZcDbArc across({0, 0, 0}, 1.0, M_PI / 4, 3 * M_PI / 4);
    across.getGeomExtents(box);
    expectBox(box, {-std::sqrt(0.5), std::sqrt(0.5), 0}, {std::sqrt(0.5), 1, 0}, "arc over its top");
    ZcDbCircle circle({1, 1, 0}, ZcGeVector3d::kZAxis, 2);
    circle.getGeomExtents(box);
    expectBox(box, {-1, -1, 0}, {3, 3, 0}, "circle");
    ZcDbPolyline pline;
    // A bulge is the tangent of a quarter of the arc's angle, so 1.0 is a half circle. Positive
    // runs counterclockwise: from (0,0) to (2,0) the arc dips below the chord to (1,-1).
    pline.addVertexAt(0, {0, 0}, 1.0);
    pline.addVertexAt(1, {2, 0});
    pline.getGeomExtents(box);
    expectBox(box, {0, -1, 0}, {2, 0, 0}, "half circle bulge");

    // Text: 0.6 * height per character, 5/3 * height per further line.
    ZcDbMText text;
    // \P breaks the paragraph, giving the lines "AB" and "C". The longer has 2 characters: 2 * 0.6
    // * 2.0 = 2.4 wide. Two lines are 2 + 5/3 * 2 = 5.33 high, measured down from the top-left
    // location.
    text.setContents("AB\\PC");
    text.setTextHeight(2.0);
    text.setLocation({10, 10, 0});
    text.getGeomExtents(box);
    expectBox(box, {10, 10 - 2 - 10.0 / 3, 0}, {12.4, 10, 0}, "top-left text");
    EXPECT_DOUBLE_EQ(text.actualWidth(), 2.4);
    text.setAttachment(ZcDbMText::kMiddleCenter);
    text.getGeomExtents(box);
    double h = 2 + 10.0 / 3;
    expectBox(box, {8.8, 10 - h / 2, 0}, {11.2, 10 + h / 2, 0}, "middle-centre text");
    text.setAttachment(ZcDbMText::kTopLeft);
    // After a quarter turn the text runs upwards and its further lines follow to the right, so
    // width and height swap axes: x grows by h and y by 2.4.
    text.setRotation(M_PI / 2);
    text.getGeomExtents(box);
    expectBox(box, {10, 10, 0}, {10 + h, 12.4, 0}, "text turned a quarter");
    EXPECT_EQ(text.setAttachment(static_cast<ZcDbMText::AttachmentPoint>(21)), Zcad::eInvalidInput);
    EXPECT_EQ(text.attachment(), ZcDbMText::kTopLeft);
    ZTCHAR* plain = text.text();
    EXPECT_STREQ(plain, "AB\nC");
    zcutDelString(plain);
    // Only "x" and the stacked "2" count as characters. The \H0.7x code does not narrow the result
    // either: the "2" is measured at the full height of 2.0.
    text.setContents("{\\fArial;x}{\\H0.7x;\\S2^;}");
    EXPECT_DOUBLE_EQ(text.actualWidth(), 2 * 0.6 * 2.0) << "formatting codes take no room";
    // A text with a width wraps its words there: "aaa bb cccc" 1.2 wide a
    // character at a width of 5 (four characters) is three lines, the
    // longest 4 characters; a word longer than the width keeps its line.
    text.setContents("aaa bb cccc");
    text.setWidth(5.0);
    EXPECT_DOUBLE_EQ(text.actualWidth(), 4 * 1.2);
    EXPECT_DOUBLE_EQ(text.actualHeight(), 2 + 2 * 10.0 / 3);
    text.setContents("aaaaaaa b");
    EXPECT_DOUBLE_EQ(text.actualWidth(), 7 * 1.2);
    EXPECT_DOUBLE_EQ(text.actualHeight(), 2 + 10.0 / 3);
    text.setWidth(0.0);
    EXPECT_DOUBLE_EQ(text.actualHeight(), 2.0) << "no width, no wrap";

    ZcDbLeader leader;
    leader.appendVertex({0, 0, 0});
    leader.appendVertex({10, 0, 0});
    // The arrowhead is dimasz * dimscale = 3 * 2 = 6 long and a third of that wide, so it reaches
    // 1 to either side of the leader's line.
    leader.setDimasz(3.0);
    leader.setDimscale(2.0);
    leader.getGeomExtents(box);
    expectBox(box, {0, -1, 0}, {10, 1, 0}, "leader with its arrowhead 6 long and 2 wide");
}

TEST(EntityGeometry, TransformationsMoveTurnAndScale)
{
    // The turn is about (1,0,0), not the origin: (2,0,0) lies 1 to the right of that centre and
    // ends 1 above it, at (1,1,0).
    ZcGeMatrix3d quarter = ZcGeMatrix3d::rotation(M_PI / 2, ZcGeVector3d::kZAxis, {1, 0, 0});
    ZcDbLine line({2, 0, 0}, {3, 0, 0});
    ASSERT_EQ(line.transformBy(quarter), Zcad::eOk);
    EXPECT_EQ(line.startPoint(), ZcGePoint3d(1, 1, 0));
    EXPECT_EQ(line.endPoint(), ZcGePoint3d(1, 2, 0));

    ZcDbArc arc({0, 0, 0}, 1.0, 0.0, M_PI / 2);
    ASSERT_EQ(arc.transformBy(ZcGeMatrix3d::rotation(M_PI, ZcGeVector3d::kZAxis)), Zcad::eOk);
    EXPECT_NEAR(arc.startAngle(), M_PI, 1e-12);
    EXPECT_NEAR(arc.endAngle(), 1.5 * M_PI, 1e-12);
    ASSERT_EQ(arc.transformBy(ZcGeMatrix3d::scaling(3.0)), Zcad::eOk);
    EXPECT_NEAR(arc.radius(), 3.0, 1e-12);
    // A refused transformation must leave the arc as it was; the later radius of 6.0 is the 3.0
    // from before times 2.
    EXPECT_EQ(arc.transformBy(ZcGeMatrix3d::scaling(ZcGeScale3d(1, 2, 1))), Zcad::eCannotScaleNonUniformly);
    // Scaled alike within its plane, the arc stays an arc, however its plane
    // is scaled across.
    ASSERT_EQ(arc.transformBy(ZcGeMatrix3d::scaling(ZcGeScale3d(2, 2, 1))), Zcad::eOk);
    EXPECT_NEAR(arc.radius(), 6.0, 1e-12);
    EXPECT_NEAR(arc.startAngle(), M_PI, 1e-12);

    // A mirror turns a bulge the other way, so the arc stays on the mirrored side.
    ZcDbPolyline pline;
    pline.addVertexAt(0, {0, 0}, 1.0);
    pline.addVertexAt(1, {2, 0});
    ASSERT_EQ(pline.transformBy(ZcGeMatrix3d::scaling(ZcGeScale3d(1, -1, 1))), Zcad::eOk);
    double bulge = 0;
    pline.getBulgeAt(0, bulge);
    EXPECT_DOUBLE_EQ(bulge, -1.0);
    ZcGePoint3d mid;
    // Parameter 0.5 is halfway along the first segment. With the bulge now -1 the arc's middle is
    // at (1,1), the mirror image of (1,-1).
    pline.getPointAtParam(0.5, mid);
    EXPECT_NEAR(mid.y, 1.0, 1e-12);
    // This polyline is flat in the XY plane, and a quarter turn about X would stand it upright, so
    // the call is refused.
    EXPECT_EQ(pline.transformBy(ZcGeMatrix3d::rotation(M_PI / 2, ZcGeVector3d::kXAxis)), Zcad::eNotApplicable);

    // The upright leader of a Z axis: built flat, turned about -Y, moved.
    ZcDbLeader leader;
    leader.appendVertex({-2, 0, 0});
    leader.appendVertex({2, 0, 0});
    leader.transformBy(ZcGeMatrix3d::rotation(M_PI / 2, ZcGeVector3d(0, -1, 0)));
    EXPECT_EQ(leader.vertexAt(0), ZcGePoint3d(0, 0, -2));
    EXPECT_EQ(leader.vertexAt(1), ZcGePoint3d(0, 0, 2));

    ZcDbMText text;
    text.setTextHeight(2.0);
    text.transformBy(ZcGeMatrix3d::rotation(M_PI / 6, ZcGeVector3d::kZAxis) * ZcGeMatrix3d::scaling(2.0));
    EXPECT_NEAR(text.rotation(), M_PI / 6, 1e-12);
    EXPECT_NEAR(text.textHeight(), 4.0, 1e-12);

    ZcGeMatrix3d m = ZcGeMatrix3d::translation({1, 2, 3}) * ZcGeMatrix3d::rotation(0.3, {1, 1, 0});
    EXPECT_TRUE((m * m.inverse()).isEqualTo(ZcGeMatrix3d::kIdentity));
}

TEST_F(DrawingTest, ClonesBelongToNoDrawing)
{
    auto* pline = new ZcDbPolyline;
    pline->addVertexAt(0, {0, 0}, 0.5);
    pline->addVertexAt(1, {3, 0});
    ZcDbObjectId id = append(pline);
    // clone() returns a general object pointer, hence the cast. The copy has no id until it is
    // appended, and then gets one of its own.
    auto* copy = ZcDbPolyline::cast(pline->clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->objectId().isNull());
    EXPECT_EQ(copy->numVerts(), 2u);
    EXPECT_EQ(copy->layerId(), pline->layerId());
    EXPECT_NE(append(copy), id);

    ZcGePoint3dArray points;
    points.append({0, 0, 0});
    points.append({1, 2, 3});
    auto* poly = new ZcDb3dPolyline(ZcDb::k3dSimplePoly, points);
    append(poly);
    auto* polyCopy = ZcDb3dPolyline::cast(poly->clone());
    EXPECT_EQ(polyCopy->vertexPositions().length(), 2);
    // This copy is never appended, so no drawing owns it and the test has to delete it.
    delete polyCopy;

    // A kind without a copy of its own says so instead of giving null.
    ZcDbLayerTable* layers = nullptr;
    ASSERT_EQ(db->getLayerTable(layers, ZcDb::kForRead), Zcad::eOk);
    try {
        delete layers->clone();
        ADD_FAILURE() << "a table has no copy";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "clone() is not defined for ZcDbLayerTable");
    }
    // Reached after the exception too, because the catch above swallows it; the table would
    // otherwise stay open.
    layers->close();
}

TEST_F(DrawingTest, ThreeDPolylineVerticesAreObjectsOfTheDrawing)
{
    ZcGePoint3dArray points;
    for (double x : {0.0, 1.0, 2.0}) points.append({x, x * x, 0});
    auto* poly = new ZcDb3dPolyline(ZcDb::k3dSimplePoly, points);
    ZcDbObjectId id = append(poly);
    ZcDb3dPolyline* opened = nullptr;
    ASSERT_EQ(zcdbOpenObject(opened, id, ZcDb::kForRead), Zcad::eOk);
    ZcDbObjectIterator* it = opened->vertexIterator();
    std::vector<ZcGePoint3d> seen;
    ZcDbObjectId middle;
    for (; !it->done(); it->step()) {
        ZcDb3dPolylineVertex* vertex = nullptr;
        ASSERT_EQ(zcdbOpenObject(vertex, it->objectId(), ZcDb::kForRead), Zcad::eOk);
        EXPECT_EQ(vertex->ownerId(), id);
        seen.push_back(vertex->position());
        // The id is kept rather than the pointer, as the vertex is closed at once and reopened for
        // writing further down.
        if (seen.size() == 2) middle = vertex->objectId();
        vertex->close();
    }
    // The caller owns the iterator that vertexIterator() returns.
    delete it;
    opened->close();
    EXPECT_EQ(seen, (std::vector<ZcGePoint3d>{{0, 0, 0}, {1, 1, 0}, {2, 4, 0}}));

    ZcDb3dPolylineVertex* vertex = nullptr;
    zcdbOpenObject(vertex, middle, ZcDb::kForWrite);
    vertex->setPosition({1, 0, 0});
    vertex->close();
    // Parameter 1.0 is the second vertex. Reading the new position through the polyline shows that
    // it draws its points from the vertex objects and holds no stale copy.
    ZcGePoint3d p;
    poly->getPointAtParam(1.0, p);
    EXPECT_EQ(p, ZcGePoint3d(1, 0, 0));
}

TEST_F(DrawingTest, HatchesTakeTheirOutlineAndArea)
{
    // A 4 x 2 box with a half circle of radius 2 on top: 8 + 2 pi.
    auto* outline = new ZcDbPolyline;
    outline->addVertexAt(0, {0, 0});
    outline->addVertexAt(1, {4, 0});
    // The bulge belongs to the segment starting here, from (4,2) to (0,2). It is a half circle
    // about (2,2) with its top at (2,4), hence the box height of 4.
    outline->addVertexAt(2, {4, 2}, 1.0);
    outline->addVertexAt(3, {0, 2});
    outline->setClosed(true);
    ZcDbObjectId outlineId = append(outline);

    auto* hatch = new ZcDbHatch;
    EXPECT_EQ(hatch->setPattern(ZcDbHatch::kPreDefined, "NOSUCH"), Zcad::eInvalidInput);
    EXPECT_EQ(hatch->setPattern(ZcDbHatch::kPreDefined, "ANSI31"), Zcad::eOk);
    EXPECT_EQ(hatch->setAssociative(true), Zcad::eOk);
    ZcDbObjectIdArray ids;
    ids.append(outlineId);
    // Loops are given by object id, so the outline has to be in the drawing before this call.
    ASSERT_EQ(hatch->appendLoop(ZcDbHatch::kExternal, ids), Zcad::eOk);
    ASSERT_EQ(hatch->evaluateHatch(), Zcad::eOk);
    double area = 0;
    hatch->getArea(area);
    EXPECT_NEAR(area, 8 + 2 * M_PI, 1e-9);
    ZcDbExtents box;
    hatch->getGeomExtents(box);
    expectBox(box, {0, 0, 0}, {4, 4, 0}, "hatch");
    EXPECT_EQ(hatch->numPatternDefinitions(), 1);
    append(hatch);
    EXPECT_TRUE(hatch->associative());
    EXPECT_STREQ(hatch->patternName(), "ANSI31");

    // An open outline does not close a loop; two lines and an arc do.
    auto* open = new ZcDbPolyline;
    open->addVertexAt(0, {0, 0});
    open->addVertexAt(1, {1, 0});
    ZcDbObjectIdArray openIds;
    openIds.append(append(open));
    ZcDbHatch other;
    EXPECT_EQ(other.appendLoop(ZcDbHatch::kExternal, openIds), Zcad::eHatchNotClosed);
    ZcDbObjectIdArray pieces;
    // The line runs from (-1,0) to (1,0) and the arc leads from there back to (-1,0), so the ends
    // meet. The enclosed half disc of radius 1 has area pi / 2.
    pieces.append(append(new ZcDbLine({-1, 0, 0}, {1, 0, 0})));
    pieces.append(append(new ZcDbArc({0, 0, 0}, 1.0, 0.0, M_PI)));
    ASSERT_EQ(other.appendLoop(ZcDbHatch::kExternal, pieces), Zcad::eOk);
    other.getArea(area);
    EXPECT_NEAR(area, M_PI / 2, 1e-9);
    // The open outline refused earlier has left no loop behind.
    EXPECT_EQ(other.numLoops(), 1);
}
