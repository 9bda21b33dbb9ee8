/*
 * Copies drawn entities into plain Drawn values and builds the series and layers that the tests
 * draw with. snapshot() opens one entity, copies its properties and closes it, and both
 * snapshots() overloads end there, so a test can compare drawings without holding anything open.
 * modelSpaceIds() and drawOrder() supply the ids, from the working database.
 */
#include "DrawingLayerFixture.h"

#include "Zc_Ids.h"

#include "dbsortents.h"
#include "zcutmem.h"

namespace {

// Takes over a string the caller owns: copies it and then frees it, so the pointer must not be
// used afterwards. Null gives an empty string.
std::string takeText(ZTCHAR* text)
{
    std::string out = text != nullptr ? text : "";
    zcutDelString(text);
    return out;
}

} // namespace

Drawn DrawingLayerTest::snapshot(ZcDbObjectId id)
{
    Drawn d;
    ZcDbEntity* entity = nullptr;
    if (zcdbOpenObject(entity, id, ZcDb::kForRead) != Zcad::eOk) {
        // A failed open is recorded as a test failure, and the default Drawn still takes its place
        // in the list, so later indexes do not shift.
        ADD_FAILURE() << "cannot open " << handleText(id);
        return d;
    }
    d.kind = entity->isA()->dxfName();
    d.layer = takeText(entity->layer());
    d.colour = entity->colorIndex();
    d.linetype = takeText(entity->linetype());
    // An entity of another class falls through these casts and keeps an empty point list.
    if (auto* line = ZcDbLine::cast(entity)) {
        d.points = {line->startPoint(), line->endPoint()};
    } else if (auto* poly = ZcDb3dPolyline::cast(entity)) {
        ZcArray<ZcGePoint3d> vertices = poly->vertexPositions();
        for (int i = 0; i < vertices.length(); ++i) d.points.push_back(vertices[i]);
    } else if (auto* leader = ZcDbLeader::cast(entity)) {
        for (int i = 0; i < leader->numVertices(); ++i) d.points.push_back(leader->vertexAt(i));
    } else if (auto* text = ZcDbMText::cast(entity)) {
        d.points = {text->location()};
        d.text = text->contentsText();
        d.attachment = text->attachment();
        d.height = text->textHeight();
    }
    if (resbuf* tag = entity->xData("Plotvik")) {
        d.tagged = true;
        // The first item of the chain names the application, so reading starts at the second. 1040
        // is the group code of a real; other items are passed over.
        for (resbuf* item = tag->rbnext; item != nullptr; item = item->rbnext)
            if (item->restype == 1040) d.tag.push_back(item->resval.rreal);
        // The caller owns the chain that xData() returns, so it is released here once the reals
        // are copied.
        zcutRelRb(tag);
    }
    entity->close();
    return d;
}

std::vector<Drawn> DrawingLayerTest::snapshots(const ZcDbObjectIdArray& ids)
{
    std::vector<Drawn> out;
    for (int i = 0; i < ids.length(); ++i) out.push_back(snapshot(ids[i]));
    return out;
}

std::vector<Drawn> DrawingLayerTest::snapshots(const Wykres_IdArray& ids) { return snapshots(idArrayOf(ids)); }

ZcDbObjectIdArray DrawingLayerTest::modelSpaceIds()
{
    ZcDbObjectIdArray ids;
    ZcDbBlockTableRecord* space = nullptr;
    EXPECT_EQ(zcdbOpenObject(space, zcdbHostApplicationServices()->workingDatabase()->modelSpaceId(), ZcDb::kForRead),
              Zcad::eOk);
    for (ZcDbObjectId id : space->entityIds()) ids.append(id);
    space->close();
    return ids;
}

ZcDbObjectIdArray DrawingLayerTest::drawOrder()
{
    ZcDbObjectIdArray ids;
    ZcDbBlockTableRecord* space = nullptr;
    zcdbOpenObject(space, zcdbHostApplicationServices()->workingDatabase()->modelSpaceId(), ZcDb::kForRead);
    ZcDbSortentsTable* order = nullptr;
    // The last argument asks for no table to be created. Without one nothing has been reordered,
    // and the order of appending is the drawing order.
    if (space->getSortentsTable(order, ZcDb::kForRead, false) == Zcad::eOk) {
        order->getFullDrawOrder(ids);
        order->close();
    } else {
        for (ZcDbObjectId id : space->entityIds()) ids.append(id);
    }
    space->close();
    return ids;
}

Wykres_Seria DrawingLayerTest::series(const char* name, std::vector<Punkt> points, int colour, const char* layer)
{
    Wykres_Seria s;
    s.setName(name);
    s.setColour(colour);
    s.setLayer(layer);
    s.setDraw(1);
    Punkty array;
    for (const Punkt& p : points) array.Add(p);
    s.setPoints(array);
    return s;
}

void DrawingLayerTest::makeLayer(const char* name, bool frozen, bool off)
{
    ZcDbLayerTable* table = nullptr;
    // ASSERT returns from this helper only; the calling test runs on.
    ASSERT_EQ(db->getLayerTable(table, ZcDb::kForWrite), Zcad::eOk);
    auto* layer = new ZcDbLayerTableRecord;
    layer->setName(name);
    layer->setIsFrozen(frozen);
    layer->setIsOff(off);
    // From here on the table owns the record, which is therefore closed and not deleted.
    table->add(layer);
    layer->close();
    table->close();
}
