/*
 * Draws the semi-logarithmic graph: each series goes through a temporary logarithmic object and
 * back into the list, then the axes and grids are drawn. The series must come first, because the
 * box that sets the automatic units and bounds the axes and grids is read from their entities, so
 * its x is already mapped.
 */
#include "Zc_Wykres_Logarytmiczny.h"

#include "Zc_Wykres_Grid_Logarytm.h"
#include "Zc_Wykres_Os_Logarytm.h"
#include "Zc_Wykres_Seria_Logarytm.h"

#include <utility>

void Zc_Wykres_Logarytmiczny::setScale(double x) { Zc_Wykres::setScale(x / 10); }

bool Zc_Wykres_Logarytmiczny::drawParts()
{
    for (int i = 0; i < series.count(); ++i) {
        // The series lends its points to the drawing one and gets them
        // back, with the ids drawn added to its own, also when drawing fails.
        Wykres_Seria& one = series.at(i);
        Zc_Wykres_Seria_Logarytm drawn(std::move(one));
        auto giveBack = [&] {
            // Taken out first, because assigning drawn to one replaces its id arrays.
            Wykres_IdArray entities = std::move(one.entityIds);
            Wykres_IdArray legends = std::move(one.legendIds);
            entities.Append(drawn.entityIds);
            legends.Append(drawn.legendIds);
            one = std::move(drawn);
            one.entityIds = std::move(entities);
            one.legendIds = std::move(legends);
        };
        try {
            drawn.drawSeries();
        } catch (...) {
            giveBack();
            throw;
        }
        giveBack();
    }
    ZcDbExtents box;
    if (seriesExtents(box) != Zcad::eOk) return false;
    resolveAutomaticUnits(box);

    if (Zc_Wykres_Os* x = drawnAxis(0)) {
        Zc_Wykres_Os_Logarytm logAxis(*x);
        logAxis.draw(box);
        // logAxis ends with this block, so its entities are listed in the graph's own axis to stay
        // reachable.
        logAxis.addEntitiesTo(x->entities);
    }
    for (int i = 1; i < 3; ++i)
        if (Zc_Wykres_Os* axis = drawnAxis(i)) axis->draw(box);
    for (int slot = 0; slot < gridCount; ++slot) {
        Zc_Wykres_Grid* grid = drawnGrid(slot);
        if (grid == nullptr || slot == 6 || slot == 7) continue;
        // Slots 0 and 1 are the additional x grids; the base ones, 6 and 7, were skipped above.
        if (slot < 2) {
            Zc_Wykres_Grid_Logarytm decades(*grid);
            decades.draw(box);
            decades.addEntitiesTo(grid->entities);
        } else {
            grid->draw(box);
        }
    }
    reportLeftOutGrids();
    bringSeriesToFront();
    return true;
}
