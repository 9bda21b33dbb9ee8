// Moving a drawn graph into place: legends, insertion point, tag, view.
#include "Zc_Wykres.h"

#include "Zc_Wykres_Grid.h"
#include "Zc_Wykres_Os.h"
#include "Zc_Wykres_SeriaEntities.h"
#include "Zc_Wykres_Tag.h"

#include "UI_Box.h"
#include "UI_CommandLine.h"
#include "UI_HostCommands.h"

void Zc_Wykres::arrangeLegends()
{
    ZcDbExtents seriesBox;
    seriesExtents(seriesBox);
    const double s = series.getScale();
    UI_Point v(0, 0, 0);
    for (int i = 0; i < series.count(); ++i) {
        Wykres_Seria& one = series.at(i);
        UI_Kolekcja legend;
        Zc_Wykres_SeriaEntities(one).collectLegend(legend);
        legend.moveBy(v);
        v.y -= 2 * s;
    }
    UI_Kolekcja legends;
    collectLegends(legends);
    if (legends.count() == 0) return;
    ZcDbExtents legendBox;
    legends.extents(legendBox);
    UI_Point from(legendBox.minPoint().x, legendBox.minPoint().y + boxHeight(legendBox) / 2, legendBox.minPoint().z);
    UI_Point to(seriesBox.maxPoint().x, seriesBox.minPoint().y + boxHeight(seriesBox) / 2, seriesBox.minPoint().z);
    legends.moveFromTo(from, to);
}

int Zc_Wykres::placeAt(const UI_Point& point)
{
    ZcDbExtents box;
    if (int es = seriesExtents(box); es != Zcad::eOk) return es;
    UI_Point origin = point - leastCorner(box);
    moveBy(origin);
    tagEntities(origin);
    setUcsOrigin(origin);
    // The drafter reads data values off the drawing from here on, and is
    // told where they count from.
    CString said;
    said.Format(_T("The UCS origin was moved to the graph's data origin, %.4f,%.4f in world coordinates."), origin.x,
                origin.y);
    printLine(said);
    return Zcad::eOk;
}

void Zc_Wykres::zoomToGraph()
{
    ZcDbExtents box;
    if (seriesExtents(box) != Zcad::eOk) return;
    UI_Kolekcja legends;
    collectLegends(legends);
    // A graph without legends (no series drew a line) is shown as the box
    // of its series: the box of no legend is empty and would give a margin
    // of the size of the world.
    if (legends.count() > 0) {
        ZcDbExtents legendBox;
        legends.extents(legendBox);
        box.addExt(legendBox);
        enlargeBox(box, UI_Point(boxWidth(legendBox), boxHeight(legendBox), 0));
    }
    zoomToBox(box);
}

void Zc_Wykres::moveBy(const UI_Point& vector)
{
    transformBy(ZcGeMatrix3d::translation(vector.asHostVector()));
}

void Zc_Wykres::transformBy(const ZcGeMatrix3d& matrix)
{
    for (int i = 0; i < series.count(); ++i) Zc_Wykres_SeriaEntities(series.at(i)).transformBy(matrix);
    for (int i = 0; i < 3; ++i)
        if (Zc_Wykres_Os* axis = drawnAxis(i)) axis->transformBy(matrix);
    for (int slot = 0; slot < gridCount; ++slot)
        if (Zc_Wykres_Grid* grid = drawnGrid(slot)) grid->transformBy(matrix);
}

int Zc_Wykres::tagEntities(const UI_Point& origin) const
{
    UI_Kolekcja entities;
    collectEntities(entities);
    return ::tagEntities(entities, origin);
}
