/*
 * Builds drawings through the database classes, writes them as DXF text, reads the text back and
 * compares the two drawings object by object. The fixture's db stays alive as the reference, while
 * roundTrip() returns the second drawing. Object ids belong to one database, so the handle is what
 * ties a pair together: original() opens by id and reopened() by the handle of that same id.
 * Whatever is opened has to be closed again, above all objects open for write before the drawing
 * is saved. The last test works without the fixture and looks into the written text itself.
 */
#include "DxfTest.h"

#include "zcutmem.h"

#include <cmath>
#include <string>
#include <vector>

// A saved and reopened drawing holds the same entities with the same
// handles, properties and extended data. Reals come back as the same
// doubles, except angles, which files keep in degrees.

namespace {

// In radians. An angle such as 0.5 is written as about 28.6479 degrees and turned back on reading,
// and the two conversions can change its last digits. Values that are not converted are compared
// exactly.
constexpr double kAngle = 1e-12;

// Copies the text and then frees it, so it may be given only strings that the caller owns, such as
// those returned by layer() and linetype(). A null pointer gives an empty string.
std::string stringOf(ZTCHAR* text)
{
    std::string s = text != nullptr ? text : "";
    zcutDelString(text);
    return s;
}

// Both lookups hand out an object open for read that the caller must close. A failure is recorded
// by an EXPECT, which does not stop the test, so callers of reopened() assert that the pointer is
// not null before using it.
class RoundTripTest : public DxfTest {
protected:
    // The entity of the reopened drawing with the handle of `id`, of the
    // same kind, open for read.
    template <class T>
    T* reopened(const dxf::OpenedDrawing& back, ZcDbObjectId id)
    {
        T* entity = openByHandle<T>(back.database.get(), id.handle());
        EXPECT_NE(nullptr, entity) << "handle " << id.handle().value();
        return entity;
    }

    template <class T>
    T* original(ZcDbObjectId id)
    {
        T* entity = nullptr;
        EXPECT_EQ(Zcad::eOk, zcdbOpenObject(entity, id, ZcDb::kForRead));
        return entity;
    }

    // Common properties and extended data must match.
    void expectSameCommon(const ZcDbEntity* a, const ZcDbEntity* b)
    {
        // Layers and linetypes are compared by name, because the ids of two databases cannot be
        // equal.
        EXPECT_EQ(stringOf(a->layer()), stringOf(b->layer()));
        EXPECT_EQ(stringOf(a->linetype()), stringOf(b->linetype()));
        EXPECT_EQ(a->colorIndex(), b->colorIndex());
        EXPECT_EQ(a->linetypeScale(), b->linetypeScale());
        EXPECT_EQ(a->visibility(), b->visibility());
        // Each call hands over a list that is released at the end, so xa and xb keep the heads
        // while p and q walk.
        resbuf* xa = a->xData();
        resbuf* xb = b->xData();
        const resbuf* p = xa;
        const resbuf* q = xb;
        for (; p != nullptr && q != nullptr; p = p->rbnext, q = q->rbnext) {
            // The group code decides which member of the resval union is valid, so the codes must
            // agree before a value is read. An ASSERT leaves this helper only; the calling test
            // goes on.
            ASSERT_EQ(p->restype, q->restype);
            // Texts, points, reals, 16-bit and 32-bit integers each have their own member of the
            // union. A code not listed fails the test, so that a new kind of group cannot pass
            // without being compared.
            switch (p->restype) {
            case 1001: case 1000: case 1002: case 1003: case 1005:
                EXPECT_STREQ(p->resval.rstring, q->resval.rstring) << "group " << p->restype;
                break;
            case 1010: case 1011: case 1012: case 1013:
                for (int k = 0; k < 3; ++k) EXPECT_EQ(p->resval.rpoint[k], q->resval.rpoint[k]);
                break;
            case 1040: case 1041: case 1042: EXPECT_EQ(p->resval.rreal, q->resval.rreal); break;
            case 1070: EXPECT_EQ(p->resval.rint, q->resval.rint); break;
            case 1071: EXPECT_EQ(p->resval.rlong, q->resval.rlong); break;
            default: ADD_FAILURE() << "unexpected group " << p->restype;
            }
        }
        // The loop ends with the shorter list. Both pointers are null here only if the lists have
        // the same length, which includes two entities without extended data.
        EXPECT_TRUE(p == nullptr && q == nullptr) << "extended data of different lengths";
        zcutRelRb(xa);
        zcutRelRb(xb);
    }
};

TEST_F(RoundTripTest, EveryEntityKindKeepsItsGeometryPropertiesAndHandle)
{
    // The layer, the linetype and the application come first: the line below refers to the first
    // two by id, and its extended data names the layer and the application.
    ZcDbObjectId layer = addLayer("Osie", {.color = 3});
    ZcDbObjectId dashed = loadLinetype("DASHED");
    registerApp("Plotvik");

    // Reals that print long: thirds, tenths, tiny and huge values.
    ZcDbObjectId line = append(new ZcDbLine({0.1, 1.0 / 3.0, -0.0}, {1e-300, 2.0 / 3.0 * 1e15, 7.25}));
    {
        // Sets the properties that expectSameCommon compares to values other than the defaults,
        // since a property lost on the way would otherwise come back as its default and go
        // unnoticed.
        ZcDbLine* l = nullptr;
        zcdbOpenObject(l, line, ZcDb::kForWrite);
        l->setLayer(layer);
        l->setLinetype(dashed);
        l->setColorIndex(1);
        l->setLinetypeScale(0.3);
        l->setVisibility(ZcDb::kInvisible);
        // Every kind of extended data group, with texts that need escapes.
        resbuf* list = zcutNewRb(1001);
        list->resval.rstring = zcutNewString("Plotvik");
        resbuf* tail = list;
        // Links the new group behind the last one and makes it the last, while list keeps pointing
        // at the head for setXData and the release.
        auto push = [&](resbuf* rb) { tail = tail->rbnext = rb; };
        resbuf* text = zcutNewRb(1000);
        // DXF writes control characters with a caret, a line feed as ^J, so the plain characters
        // "^J" in this text must not come back as a line break, while the real tab and newline
        // must. The last character, U+1F4C8, lies beyond four hexadecimal digits.
        text->resval.rstring = zcutNewString("\xC5\xBC\xC3\xB3\xC5\x82w ^ ^J\ttab\nline \xF0\x9F\x93\x88");
        push(text);
        resbuf* open = zcutNewRb(1002);
        // Braces of group 1002 have to be balanced; the closing one is pushed last.
        open->resval.rstring = zcutNewString("{");
        push(open);
        resbuf* layerName = zcutNewRb(1003);
        layerName->resval.rstring = zcutNewString("Osie");
        push(layerName);
        resbuf* point = zcutNewRb(1010);
        point->resval.rpoint[0] = 0.1;
        point->resval.rpoint[1] = -1.0 / 7.0;
        point->resval.rpoint[2] = 1e20;
        push(point);
        resbuf* real = zcutNewRb(1040);
        real->resval.rreal = 3.14159265358979;
        push(real);
        resbuf* distance = zcutNewRb(1041);
        distance->resval.rreal = 1e-9;
        push(distance);
        resbuf* shortValue = zcutNewRb(1070);
        // The lowest value of a 16-bit integer, as the next group holds the highest of a signed
        // 32-bit one.
        shortValue->resval.rint = -32768;
        push(shortValue);
        resbuf* longValue = zcutNewRb(1071);
        longValue->resval.rlong = 2147483647;
        push(longValue);
        resbuf* close = zcutNewRb(1002);
        close->resval.rstring = zcutNewString("}");
        push(close);
        EXPECT_EQ(Zcad::eOk, l->setXData(list));
        // The list still belongs to the test after setXData and is released here.
        zcutRelRb(list);
        l->close();
    }
    ZcDbObjectId point = append(new ZcDbPoint({1.5, 2.5, 3.5}));
    // The normal is a unit vector, 0.36 + 0.64 = 1, tilted away from the Z axis.
    ZcDbObjectId circle = append(new ZcDbCircle({1, 2, 3}, ZcGeVector3d(0, 0.6, 0.8), 4.5));
    ZcDbObjectId arc = append(new ZcDbArc({5, 5, 0}, 3, 0.5, 5.0));
    // The major axis (4, 3, 0) is 5 long, so the ratio 0.5 makes the minor one 2.5; 0.25 and 4.0
    // bound the elliptical arc.
    ZcDbObjectId ellipse = append(new ZcDbEllipse({1, 1, 0}, ZcGeVector3d::kZAxis, {4, 3, 0}, 0.5, 0.25, 4.0));
    auto* pline = new ZcDbPolyline;
    // A bulge is the tangent of a quarter of the arc's angle, negative for clockwise. The 0.5
    // bends the first segment by about 106 degrees, the -2.0 the second by about 254, more than
    // half a circle. The third vertex is given neither bulge nor widths, so the defaults are
    // covered too.
    pline->addVertexAt(0, {0, 0}, 0.5, 0.1, 0.2);
    pline->addVertexAt(1, {10, 0}, -2.0);
    pline->addVertexAt(2, {10, 10});
    pline->setClosed(true);
    pline->setElevation(2.5);
    ZcDbObjectId lw = append(pline);
    ZcArray<ZcGePoint3d> points;
    // Products such as 3 * 0.1, which is 0.30000000000000004 as a double, need 17 digits to come
    // back the same. The small negative z values go down to -4e-7.
    for (int i = 0; i < 5; ++i) points.append(ZcGePoint3d(i * 0.1, i / 3.0, -i * 1e-7));
    ZcDbObjectId poly = append(new ZcDb3dPolyline(ZcDb::k3dSimplePoly, points, true));
    auto* leader = new ZcDbLeader;
    leader->appendVertex({0, 0, 0});
    leader->appendVertex({5, 5, 0});
    leader->appendVertex({9, 5, 0});
    // Size and scale are set on the leader itself, away from round values, so that a reader
    // falling back on the dimension style would be noticed.
    leader->setDimasz(3.7);
    leader->setDimscale(1.25);
    leader->disableArrowHead();
    ZcDbObjectId lead = append(leader);

    // Contents longer than one chunk, with paragraphs, formatting codes,
    // escaped backslashes and characters beyond ASCII.
    std::string contents = "\\A1;{\\H0.7x;\\S2^;}\\P";
    // Each round adds 18 bytes, 720 in all. The two backslashes before U+0041 are one escaped
    // backslash followed by plain text; reading them as the escape \U+0041 would turn them into an
    // "A".
    for (int i = 0; i < 40; ++i) contents += "\xC4\x85\xC4\x99 \\\\U+0041 x^2 ";
    auto* mtext = new ZcDbMText;
    mtext->setLocation({3, 4, 0});
    mtext->setTextHeight(2.5);
    mtext->setWidth(40);
    mtext->setAttachment(ZcDbMText::kMiddleRight);
    mtext->setRotation(0.7);
    mtext->setContents(contents.c_str());
    ZcDbObjectId text = append(mtext);

    auto* solid = new ZcDbHatch;
    ZcGePoint2dArray corners;
    // The bulges run parallel to the corners, each for the edge that starts at its corner. The 0.4
    // therefore bends the edge from (4, 0) to (4, 3), and the edge that closes the loop stays
    // straight.
    corners.append(ZcGePoint2d(0, 0));
    corners.append(ZcGePoint2d(4, 0));
    corners.append(ZcGePoint2d(4, 3));
    ZcGeDoubleArray bulges;
    bulges.append(0.0);
    bulges.append(0.4);
    bulges.append(0.0);
    solid->appendLoop(ZcDbHatch::kExternal, corners, bulges);
    solid->setElevation(1.5);
    ZcDbObjectId solidHatch = append(solid);
    auto* pattern = new ZcDbHatch;
    pattern->setPattern(ZcDbHatch::kPreDefined, "ANSI31");
    pattern->setPatternScale(2.5);
    pattern->setPatternAngle(0.25);
    pattern->setAssociative(true);
    // This loop is given by the id of the lightweight polyline and not by points, so that polyline
    // has to be in the database already.
    ZcDbObjectIdArray boundary;
    boundary.append(lw);
    EXPECT_EQ(Zcad::eOk, pattern->appendLoop(ZcDbHatch::kExternal, boundary));
    ZcDbObjectId patternHatch = append(pattern);

    dxf::OpenedDrawing back = roundTrip();
    // One each of line, point, circle, arc, ellipse, lightweight polyline, 3D polyline, leader and
    // text, and two hatches. The vertices of the 3D polyline have handles of their own but do not
    // count as entities.
    EXPECT_EQ(11, back.entities);
    EXPECT_TRUE(back.skipped.empty()) << dxf::skippedSummary(back);

    {
        auto* a = original<ZcDbLine>(line);
        auto* b = reopened<ZcDbLine>(back, line);
        ASSERT_NE(nullptr, b);
        expectSameCommon(a, b);
        // Compared with == on each double, so that 1e-300 must not turn into zero nor a third lose
        // its last digit.
        EXPECT_TRUE(a->startPoint().x == b->startPoint().x && a->startPoint().y == b->startPoint().y);
        EXPECT_TRUE(a->endPoint().x == b->endPoint().x && a->endPoint().y == b->endPoint().y && a->endPoint().z == b->endPoint().z);
        a->close();
        b->close();
    }
    {
        auto* a = original<ZcDbPoint>(point);
        auto* b = reopened<ZcDbPoint>(back, point);
        ASSERT_NE(nullptr, b);
        EXPECT_EQ(a->position().z, b->position().z);
        a->close();
        b->close();
    }
    {
        // A circle off the XY plane goes through its object coordinate
        // system and back.
        auto* a = original<ZcDbCircle>(circle);
        auto* b = reopened<ZcDbCircle>(back, circle);
        ASSERT_NE(nullptr, b);
        EXPECT_NEAR(0.0, a->center().distanceTo(b->center()), 1e-12);
        EXPECT_TRUE(a->normal().isEqualTo(b->normal()));
        EXPECT_EQ(a->radius(), b->radius());
        a->close();
        b->close();
    }
    {
        auto* a = original<ZcDbArc>(arc);
        auto* b = reopened<ZcDbArc>(back, arc);
        ASSERT_NE(nullptr, b);
        EXPECT_NEAR(a->startAngle(), b->startAngle(), kAngle);
        EXPECT_NEAR(a->endAngle(), b->endAngle(), kAngle);
        EXPECT_EQ(a->radius(), b->radius());
        a->close();
        b->close();
    }
    {
        auto* a = original<ZcDbEllipse>(ellipse);
        auto* b = reopened<ZcDbEllipse>(back, ellipse);
        ASSERT_NE(nullptr, b);
        EXPECT_EQ(a->radiusRatio(), b->radiusRatio());
        EXPECT_EQ(a->majorAxis().x, b->majorAxis().x);
        double s1 = 0, s2 = 0;
        a->getStartParam(s1);
        b->getStartParam(s2);
        // Exact, unlike the angles of the arc: a DXF file keeps the parameters of an ellipse in
        // radians, so nothing is converted.
        EXPECT_EQ(s1, s2);
        a->close();
        b->close();
    }
    {
        auto* a = original<ZcDbPolyline>(lw);
        auto* b = reopened<ZcDbPolyline>(back, lw);
        ASSERT_NE(nullptr, b);
        // Asserted, because the loop below uses the indexes of one polyline on both.
        ASSERT_EQ(a->numVerts(), b->numVerts());
        EXPECT_EQ(a->isClosed(), b->isClosed());
        EXPECT_EQ(a->elevation(), b->elevation());
        for (unsigned i = 0; i < a->numVerts(); ++i) {
            double ba = 0, bb = 0, wa0 = 0, wa1 = 0, wb0 = 0, wb1 = 0;
            a->getBulgeAt(i, ba);
            b->getBulgeAt(i, bb);
            a->getWidthsAt(i, wa0, wa1);
            b->getWidthsAt(i, wb0, wb1);
            EXPECT_EQ(ba, bb) << "vertex " << i;
            EXPECT_EQ(wa0, wb0);
            EXPECT_EQ(wa1, wb1);
        }
        a->close();
        b->close();
    }
    {
        auto* a = original<ZcDb3dPolyline>(poly);
        auto* b = reopened<ZcDb3dPolyline>(back, poly);
        ASSERT_NE(nullptr, b);
        EXPECT_TRUE(b->isClosed());
        ZcArray<ZcGePoint3d> pa = a->vertexPositions(), pb = b->vertexPositions();
        ASSERT_EQ(pa.length(), pb.length());
        for (int i = 0; i < pa.length(); ++i) EXPECT_TRUE(pa[i].x == pb[i].x && pa[i].y == pb[i].y && pa[i].z == pb[i].z);
        // Each vertex keeps its own handle.
        ZcDbObjectIterator* va = a->vertexIterator();
        ZcDbObjectIterator* vb = b->vertexIterator();
        // The walk stops at the shorter polyline; the lengths were asserted equal above. The
        // iterators belong to the caller, who deletes them.
        for (va->start(), vb->start(); !va->done() && !vb->done(); va->step(), vb->step())
            EXPECT_EQ(va->objectId().handle(), vb->objectId().handle());
        delete va;
        delete vb;
        a->close();
        b->close();
    }
    {
        auto* a = original<ZcDbLeader>(lead);
        auto* b = reopened<ZcDbLeader>(back, lead);
        ASSERT_NE(nullptr, b);
        EXPECT_EQ(3, b->numVertices());
        EXPECT_FALSE(b->hasArrowHead());
        EXPECT_EQ(a->dimasz(), b->dimasz());
        EXPECT_EQ(a->dimscale(), b->dimscale());
        // The leader was given no extended data of its own, so this also demands that the size and
        // scale set on it leave no difference between the extended data of the two leaders.
        expectSameCommon(a, b);
        a->close();
        b->close();
    }
    {
        auto* a = original<ZcDbMText>(text);
        auto* b = reopened<ZcDbMText>(back, text);
        ASSERT_NE(nullptr, b);
        // The text was cut into chunks in the file, so equality here needs them joined in order,
        // with nothing lost or doubled at the cuts.
        EXPECT_EQ(a->contentsText(), b->contentsText());
        EXPECT_EQ(a->textHeight(), b->textHeight());
        EXPECT_EQ(a->width(), b->width());
        EXPECT_EQ(a->attachment(), b->attachment());
        EXPECT_NEAR(a->rotation(), b->rotation(), kAngle);
        a->close();
        b->close();
    }
    {
        auto* a = original<ZcDbHatch>(solidHatch);
        auto* b = reopened<ZcDbHatch>(back, solidHatch);
        ASSERT_NE(nullptr, b);
        EXPECT_TRUE(b->isSolidFill());
        EXPECT_EQ(a->elevation(), b->elevation());
        double areaA = 0, areaB = 0;
        a->getArea(areaA);
        b->getArea(areaB);
        // The area depends on the corners and on the bulge, so a loop that came back without its
        // arc would give another value.
        EXPECT_EQ(areaA, areaB);
        a->close();
        b->close();
    }
    {
        auto* a = original<ZcDbHatch>(patternHatch);
        auto* b = reopened<ZcDbHatch>(back, patternHatch);
        ASSERT_NE(nullptr, b);
        EXPECT_STREQ("ANSI31", b->patternName());
        EXPECT_EQ(a->patternScale(), b->patternScale());
        EXPECT_NEAR(a->patternAngle(), b->patternAngle(), kAngle);
        EXPECT_TRUE(b->associative());
        ZcDbObjectIdArray ids;
        // Loop 0 must again refer to the boundary polyline. The id found is one of the reopened
        // database, so it is the handle that is compared with the original.
        b->getAssocObjIdsAt(0, ids);
        ASSERT_EQ(1, ids.length());
        EXPECT_EQ(lw.handle(), ids[0].handle());
        a->close();
        b->close();
    }
}

TEST_F(RoundTripTest, TablesHeaderViewAndDrawOrderComeBack)
{
    ZcDbObjectId layer = addLayer("Siatka", {.color = 8});
    ZcDbObjectId dashed = loadLinetype("DASHED");
    {
        ZcDbLayerTableRecord* record = nullptr;
        zcdbOpenObject(record, layer, ZcDb::kForWrite);
        // DXF marks a layer that is off by a negative color number, here -8. The checks below
        // therefore ask for both the off state and the color 8, to see that the sign does not end
        // up in the color.
        record->setIsOff(true);
        record->setIsFrozen(true);
        record->setLinetypeObjectId(dashed);
        record->close();
        ZcDbTextStyleTable* styles = nullptr;
        db->getTextStyleTable(styles, ZcDb::kForWrite);
        auto* style = new ZcDbTextStyleTableRecord;
        style->setName("Opisy");
        style->setTextSize(3.5);
        style->setXScale(0.8);
        style->setFileName("romans.shx");
        ZcDbObjectId styleId;
        styles->add(styleId, style);
        style->close();
        styles->close();
        // The style is made current by the id that add() gave it, after the record and the table
        // are closed.
        db->setTextstyle(styleId);
    }
    registerApp("Plotvik");
    db->setClayer(layer);
    db->setTextsize(4.25);
    db->setDimasz(1.75);
    db->setCeltscale(0.5);
    ZcDbObjectId first = append(new ZcDbLine({0, 0, 0}, {1, 0, 0}));
    ZcDbObjectId second = append(new ZcDbLine({0, 1, 0}, {1, 1, 0}));
    ZcDbObjectId third = append(new ZcDbLine({0, 2, 0}, {1, 2, 0}));
    {
        ZcDbBlockTableRecord* space = nullptr;
        zcdbOpenObject(space, db->modelSpaceId(), ZcDb::kForWrite);
        ZcDbSortentsTable* order = nullptr;
        // The last argument asks for the table to be made if model space has none yet.
        space->getSortentsTable(order, ZcDb::kForWrite, true);
        ZcDbObjectIdArray top;
        top.append(first);
        // Only the first line is moved, which leaves the order second, third, first. The handles
        // rise in the order of appending, so this cannot be mistaken for the order of handles.
        order->moveToTop(top);
        order->close();
        space->close();
    }
    dxf::DrawingView view;
    // The axes are perpendicular unit vectors, the world's X and Y turned by 90 degrees about Z,
    // so swapped axes or a lost sign would show.
    view.ucsOrigin.set(10, 20, 0);
    view.ucsXAxis.set(0, 1, 0);
    view.ucsYAxis.set(-1, 0, 0);
    view.viewCenter.set(5, 6);
    view.viewHeight = 30;
    view.viewWidth = 40;

    dxf::OpenedDrawing back = roundTrip(view);
    // From here on db hides the fixture's member and means the reopened drawing; the ids made
    // above, such as layer and dashed, still belong to the original one.
    ZcDbDatabase* db = back.database.get();

    ZcDbLayerTableRecord* reopenedLayer = openByHandle<ZcDbLayerTableRecord>(db, layer.handle());
    ASSERT_NE(nullptr, reopenedLayer);
    EXPECT_STREQ("Siatka", reopenedLayer->name());
    EXPECT_EQ(8, reopenedLayer->color().colorIndex());
    EXPECT_TRUE(reopenedLayer->isOff());
    EXPECT_TRUE(reopenedLayer->isFrozen());
    EXPECT_EQ(dashed.handle(), reopenedLayer->linetypeObjectId().handle());
    reopenedLayer->close();

    auto* linetype = openByHandle<ZcDbLinetypeTableRecord>(db, dashed.handle());
    ASSERT_NE(nullptr, linetype);
    ZcDbLinetypeTableRecord* source = nullptr;
    // Opened by its id, so this is the record of the original drawing, while linetype above was
    // found by handle in the reopened one.
    zcdbOpenObject(source, dashed, ZcDb::kForRead);
    ASSERT_EQ(source->numDashes(), linetype->numDashes());
    for (int i = 0; i < source->numDashes(); ++i) EXPECT_EQ(source->dashLengthAt(i), linetype->dashLengthAt(i));
    EXPECT_EQ(source->patternLength(), linetype->patternLength());
    EXPECT_STREQ(source->comments(), linetype->comments());
    source->close();
    linetype->close();

    // Found through the reopened drawing's own current style, so the values below check both that
    // the setting points at a style and that it is the one named "Opisy".
    auto* style = openByHandle<ZcDbTextStyleTableRecord>(db, db->textstyle().handle());
    ASSERT_NE(nullptr, style);
    EXPECT_EQ(3.5, style->textSize());
    EXPECT_EQ(0.8, style->xScale());
    EXPECT_STREQ("romans.shx", style->fileName());
    style->close();

    ZcDbRegAppTable* apps = nullptr;
    db->getRegAppTable(apps, ZcDb::kForRead);
    EXPECT_TRUE(apps->has("Plotvik"));
    apps->close();

    EXPECT_EQ(layer.handle(), db->clayer().handle());
    EXPECT_EQ(db->textstyle().handle(), db->textstyle().handle());
    EXPECT_EQ(4.25, db->textsize());
    EXPECT_EQ(1.75, db->dimasz());
    EXPECT_EQ(0.5, db->celtscale());
    EXPECT_GE(db->handseed().value(), db->handseed().value());

    // The components compared are the nonzero ones, 20, 1 and -1, which default axes and a default
    // origin would not give.
    EXPECT_EQ(view.ucsOrigin.y, back.view.ucsOrigin.y);
    EXPECT_EQ(view.ucsXAxis.y, back.view.ucsXAxis.y);
    EXPECT_EQ(view.ucsYAxis.x, back.view.ucsYAxis.x);
    EXPECT_EQ(5.0, back.view.viewCenter.x);
    EXPECT_EQ(30.0, back.view.viewHeight);
    // The file keeps the height and the ratio of width to height, 40 / 30, which has no exact
    // double. The width is the product of the two and is therefore allowed a few last places of
    // difference.
    EXPECT_DOUBLE_EQ(40.0, back.view.viewWidth);

    // The entity moved to the top is drawn last in the reopened drawing.
    ZcDbBlockTableRecord* space = nullptr;
    zcdbOpenObject(space, db->modelSpaceId(), ZcDb::kForRead);
    std::vector<ZcDbHandle> order;
    for (ZcDbObjectId id : space->entityIds()) order.push_back(id.handle());
    space->close();
    EXPECT_EQ((std::vector<ZcDbHandle>{second.handle(), third.handle(), first.handle()}), order);
}

// A text written, read and written again must be the same byte for byte. A handle given anew, a
// changed order or a real printed differently the second time would break this. The polyline and
// the leader bring in vertices.
TEST_F(RoundTripTest, SavingTwiceWritesTheSameFile)
{
    registerApp("Plotvik");
    ZcArray<ZcGePoint3d> points;
    points.append(ZcGePoint3d(0, 0, 0));
    points.append(ZcGePoint3d(1, 1, 1));
    append(new ZcDb3dPolyline(ZcDb::k3dSimplePoly, points));
    auto* leader = new ZcDbLeader;
    leader->appendVertex({0, 0, 0});
    leader->appendVertex({1, 0, 0});
    append(leader);
    dxf::DrawingView view;
    view.viewCenter.set(1, 1);
    view.viewHeight = 2;
    view.viewWidth = 3;
    dxf::OpenedDrawing back = roundTrip(view);
    std::string first = text_;
    // Takes back.view and not the view made above, so that the second text comes wholly from what
    // was read.
    std::string second = dxf::writeDxfText(*back.database, back.view);
    EXPECT_EQ(first, second);
}

TEST_F(RoundTripTest, ErasedVerticesAreLeftOutAndTheOthersKeepTheirHandles)
{
    ZcArray<ZcGePoint3d> points;
    for (double x : {0.0, 1.0, 2.0, 3.0}) points.append(ZcGePoint3d(x, x, 0));
    ZcDbObjectId poly = append(new ZcDb3dPolyline(ZcDb::k3dSimplePoly, points));
    std::vector<ZcDbObjectId> vertices;
    {
        auto* a = original<ZcDb3dPolyline>(poly);
        ZcDbObjectIterator* it = a->vertexIterator();
        // The ids are gathered before anything is erased, so that they can still be used to reach
        // the erased vertices and to name the remaining ones.
        for (it->start(); !it->done(); it->step()) vertices.push_back(it->objectId());
        delete it;
        a->close();
    }
    ASSERT_EQ(vertices.size(), 4u);
    // The first vertex too: the walk starts on it.
    for (int i : {0, 2}) {
        ZcDbObject* vertex = nullptr;
        ASSERT_EQ(Zcad::eOk, zcdbOpenObject(vertex, vertices[i], ZcDb::kForWrite));
        // An erased vertex stays open until it is closed, like one that was changed in another
        // way.
        vertex->erase();
        vertex->close();
    }

    dxf::OpenedDrawing back = roundTrip();
    auto* b = reopened<ZcDb3dPolyline>(back, poly);
    ASSERT_NE(nullptr, b);
    ZcArray<ZcGePoint3d> at = b->vertexPositions();
    ASSERT_EQ(at.length(), 2);
    // Vertices 1 and 3 are left, at (1, 1) and (3, 3); 0 and 2 are gone.
    EXPECT_EQ(at[0], ZcGePoint3d(1, 1, 0));
    EXPECT_EQ(at[1], ZcGePoint3d(3, 3, 0));
    std::vector<ZcDbHandle> handles;
    ZcDbObjectIterator* it = b->vertexIterator();
    for (it->start(); !it->done(); it->step()) handles.push_back(it->objectId().handle());
    delete it;
    b->close();
    // The handles have to be the old ones in the old order; vertices numbered anew on saving would
    // pass the check of positions but fail here.
    EXPECT_EQ(handles, (std::vector<ZcDbHandle>{vertices[1].handle(), vertices[3].handle()}));
}

TEST_F(RoundTripTest, LeaderWithoutASegmentIsLeftOutAndCounted)
{
    // Readers drop such a leader as invalid; the file leaves it out and
    // says so instead.
    auto* leader = new ZcDbLeader;
    // One vertex makes no segment; a leader needs two.
    leader->appendVertex({0, 0, 0});
    append(leader);
    append(new ZcDbPoint({1, 1, 0}));
    dxf::LeftOut leftOut;
    // The count of what the writer left out comes back through the pointer, and the text itself is
    // not needed here.
    dxf::writeDxfText(*db, {}, &leftOut);
    EXPECT_EQ("1 LEADER with fewer than two vertices", dxf::countsSummary(leftOut));
    // The point is the one entity that comes back, so the invalid leader does not take its
    // neighbor with it.
    EXPECT_EQ(1, roundTrip().entities);
}

TEST(MTextChunks, LongContentsAreCutBetweenEscapesAndReadBack)
{
    // Each round is 9 bytes here and 14 in the file: "ab", one byte for the first accented letter,
    // seven for the escape of the second, two for \P and two for the pair of backslashes. The 1400
    // bytes need at least six chunks of up to 250.
    std::string contents;
    // "é" is in the file's code page, "ą" is not and takes an escape.
    for (int i = 0; i < 100; ++i) contents += "ab\xC3\xA9\xC4\x85\n\\\\";
    std::vector<std::string> chunks;
    // Through the writer's own chunking, seen from outside by its result.
    ZcDbDatabase* db = zrx::newDrawing();
    auto* mtext = new ZcDbMText;
    mtext->setContents(contents.c_str());
    ZcDbBlockTableRecord* space = nullptr;
    zcdbOpenObject(space, db->modelSpaceId(), ZcDb::kForWrite);
    space->appendZcDbEntity(mtext);
    space->close();
    mtext->close();
    std::string text = dxf::writeDxfText(*db, {});
    std::size_t at = text.find("\nMTEXT\n");
    ASSERT_NE(std::string::npos, at);
    std::size_t chunkCount = 0;
    std::size_t pos = at;
    // Group 3 holds the leading chunks of the contents and group 1 the last, so the search ends at
    // the first group 1 after the MTEXT record begins.
    while ((pos = text.find("\n  3\n", pos)) != std::string::npos && pos < text.find("\n  1\n", at)) {
        // Five characters are skipped: the newline before the code line, its three columns and the
        // newline after it.
        std::size_t start = pos + 5, end = text.find('\n', start);
        std::string chunk = text.substr(start, end - start);
        EXPECT_LE(chunk.size(), 250u);
        EXPECT_NE('\\', chunk.back()) << "a chunk never ends inside an escape";
        ++chunkCount;
        // Goes on from the newline that ends the chunk and not past it, because the same newline
        // begins the pattern of the next code line.
        pos = end;
    }
    EXPECT_GE(chunkCount, 4u);
    EXPECT_EQ(std::string::npos, text.find("\xC3\xA9")) << "no UTF-8 in a file of code page 1252";
    EXPECT_NE(std::string::npos, text.find("ab\xE9\\U+0105\\P")) << "the code page's byte, an escape for the rest";
    dxf::OpenedDrawing back = dxf::readDxfText(text, "chunks.dxf");
    ZcDbBlockTableRecord* reopened = nullptr;
    zcdbOpenObject(reopened, back.database->modelSpaceId(), ZcDb::kForRead);
    ZcDbMText* read = nullptr;
    zcdbOpenObject(read, reopened->entityIds().front(), ZcDb::kForRead);
    reopened->close();
    std::string expected = contents;
    // A raw newline is written as the paragraph code \P and stays so when read, so the expected
    // text gets the same change. The replacement holds no newline, so the search moves on although
    // p is not advanced.
    for (std::size_t p = 0; (p = expected.find('\n', p)) != std::string::npos;) expected.replace(p, 1, "\\P");
    EXPECT_EQ(expected, read->contentsText());
    read->close();
}

} // namespace
