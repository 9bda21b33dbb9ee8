/*
 * Draws one series as host entities and records their ids, the line and point labels in entityIds
 * and the legend in legendIds. The order in drawSeries matters: the legend takes a filled
 * entityIds as the sign that a line exists, so it must run before the labels add theirs, and the
 * properties come last to reach everything.
 */
#include "Zc_Wykres_Seria.h"

#include "Zc_Ids.h"
#include "Zc_Properties.h"

#include "UIS_MText.h"
#include "UI_ModelSpace.h"
#include "UI_Poly3d.h"

#include "dbline.h"

void Zc_Wykres_Seria::drawSeries()
{
    if (!draw) return;
    drawLine();
    drawLegend();
    drawPointLabels();
    applyProperties();
}

void Zc_Wykres_Seria::drawLine()
{
    if (points.GetSize() < 2) return;
    UI_Poly3d line;
    if (line.createFrom(points) == Zcad::eOk) addId(entityIds, line.objectId());
}

void Zc_Wykres_Seria::drawLegend()
{
    if (entityIds.GetSize() == 0) return;
    double s = scale;
    UIS_MText caption;
    if (caption.create(name, ZcGePoint3d(3 * s, 0, 0), nullptr, s) == Zcad::eOk) {
        addId(legendIds, caption.objectId());
        // Middle left puts the caption's mid-height level with the legend line at y = 0.
        caption.setAttachment(ZcDbMText::kMiddleLeft);
    }
    ZcDbLine* line = nullptr;
    addLine(ZcGePoint3d(0, 0, 0), ZcGePoint3d(2 * s, 0, 0), line);
    if (line != nullptr && !line->objectId().isNull()) addId(legendIds, line->objectId());
}

bool Zc_Wykres_Seria::labelPosition(INT_PTR i, Punkt& at) const
{
    at = points[i];
    return true;
}

void Zc_Wykres_Seria::drawPointLabels()
{
    for (INT_PTR i = 0; i < points.GetSize(); ++i) {
        if (points[i].label().IsEmpty()) continue;
        Punkt at;
        // An override can refuse a place, as the logarithmic series does at x = 0; that label is
        // left out and the loop goes on.
        if (!labelPosition(i, at)) continue;
        UIS_MText text;
        if (text.create(points[i].label(), ZcGePoint3d(at.x, at.y, at.z), nullptr, scale) == Zcad::eOk)
            addId(entityIds, text.objectId());
    }
}

void Zc_Wykres_Seria::applyProperties()
{
    ZcDbObjectIdArray ids = idArrayOf(entityIds);
    appendIds(legendIds, ids);
    applyEntityProperties(ids, colour, layer);
}
