/*
 * Extends the editor fixture with one entity of each of several kinds, spaced apart so that a pick
 * can single one out, and keeps their ids for the tests to compare with.
 */
#pragma once

// A drawing of every kind the editor must find, with layers that are off
// and frozen, for the pick and selection tests.

#include "EditorFixture.h"

class MixedDrawingTest : public EditorTest {
protected:
    void SetUp() override
    {
        // Runs first, as the layers and entities below go into the drawing it prepares.
        EditorTest::SetUp();
        addLayer("Off", {.off = true});
        addLayer("Frozen", {.frozen = true});
        lineId = line(0, 0, 10, 0);
        pointId = point(5, 5);
        circleId = circle(20, 0, 2);
        ZcArray<ZcGePoint3d> vertices;
        vertices.append(ZcGePoint3d(0, 10, 5));
        vertices.append(ZcGePoint3d(10, 10, -5));
        poly3dId = append(new ZcDb3dPolyline(ZcDb::k3dSimplePoly, vertices));
        auto* text = new ZcDbMText();
        text->setLocation({50, 10, 0});
        text->setTextHeight(2.5);
        text->setContents("Label");
        textId = append(text);
        // pointOn sets the layer by name, so the layer must have been added before.
        offPointId = pointOn("Off", 30, 30);
        frozenPointId = pointOn("Frozen", 40, 40);
    }

    ZcDbObjectId pointOn(const char* layer, double x, double y)
    {
        auto* entity = new ZcDbPoint(ZcGePoint3d(x, y, 0));
        EXPECT_EQ(entity->setLayer(layer), Zcad::eOk);
        return append(entity);
    }

    ZcDbObjectId lineId, pointId, circleId, poly3dId, textId, offPointId, frozenPointId;
};
