/*
 * Builds the drawable axes and grids of a graph, draws them around its series and gathers the
 * resulting entities for the caller. init must come first, as takeSettings changes nothing without
 * the parts. drawParts draws the series before the rest, because the axes and grids are laid out
 * on the box of the series' entities. The ids left in each series by that step then serve the box,
 * the draw order and the two collect methods.
 */
#include "Zc_Wykres.h"

#include "Zc_Ids.h"
#include "Zc_Wykres_Grid.h"
#include "Zc_Wykres_Os.h"
#include "Zc_Wykres_Seria.h"

#include "UI_BlockDef.h"
#include "UI_Box.h"
#include "UI_CommandLine.h"
#include "UI_ModelSpace.h"
#include "UI_Text.h"
#include "resource.h"

#include <utility>

namespace {

// One row of the table that init turns into a grid. The plane has a 1 for each of the two axes
// that span it: {1, 1, 0} is the XY plane, {1, 0, 1} the XZ plane.
struct GridSlot {
    Punkt direction;
    UI_Point plane;
    double unit;
    bool draw;
};

// Slots 0 to 5 the additional grids (not drawn by default), 6 to 11 the
// base grids; each pair holds one kind in its two planes. Slot i gets
// colour i + 1.
const GridSlot kGridSlots[Wykres::gridCount] = {
    {{1, 0, 0}, {1, 1, 0}, 1, false},  {{1, 0, 0}, {1, 0, 1}, 2, false},  {{0, 1, 0}, {1, 1, 0}, 3, false},
    {{0, 1, 0}, {0, 1, 1}, 4, false},  {{0, 0, 1}, {0, 1, 1}, 5, false},  {{0, 0, 1}, {1, 0, 1}, 6, false},
    {{1, 0, 0}, {1, 1, 0}, 10, true},  {{1, 0, 0}, {1, 0, 1}, 20, true},  {{0, 1, 0}, {1, 1, 0}, 30, true},
    {{0, 1, 0}, {0, 1, 1}, 40, true},  {{0, 0, 1}, {0, 1, 1}, 50, true},  {{0, 0, 1}, {1, 0, 1}, 60, true},
};

} // namespace

void Zc_Wykres::init()
{
    // Parts of an earlier init are let go before their pointers are overwritten, so init may be
    // called again.
    releaseParts();
    axisX = new Zc_Wykres_Os(0);
    axisY = new Zc_Wykres_Os(1);
    axisZ = new Zc_Wykres_Os(2);
    for (int slot = 0; slot < gridCount; ++slot) {
        const GridSlot& g = kGridSlots[slot];
        grids[slot] = new Zc_Wykres_Grid(g.plane, g.direction, g.unit, g.draw, slot + 1, "0", "Continuous", false, 0);
    }
}

Zc_Wykres_Os* Zc_Wykres::drawnAxis(int index) const
{
    Wykres_Os* axes[] = {axisX, axisY, axisZ};
    // An index out of range, an axis not yet created and an axis of the plain model class all give
    // null, so callers test the result before drawing.
    return index >= 0 && index < 3 ? dynamic_cast<Zc_Wykres_Os*>(axes[index]) : nullptr;
}

Zc_Wykres_Grid* Zc_Wykres::drawnGrid(int slot) const
{
    return slot >= 0 && slot < gridCount ? dynamic_cast<Zc_Wykres_Grid*>(grids[slot]) : nullptr;
}

void Zc_Wykres::takeSettings(const Wykres& settings)
{
    // Both graphs need their parts; otherwise the settings here stay as they are.
    if (!hasParts() || settings.getAxisX() == nullptr) return;
    Wykres_Os* mine[] = {axisX, axisY, axisZ};
    Wykres_Os* theirs[] = {settings.getAxisX(), settings.getAxisY(), settings.getAxisZ()};
    for (int i = 0; i < 3; ++i) {
        mine[i]->setDraw(theirs[i]->getDraw());
        mine[i]->setDrawLabel(theirs[i]->getDrawLabel());
        mine[i]->setColour(theirs[i]->getColour());
        mine[i]->setUnit(theirs[i]->getUnit());
        mine[i]->setLayer(theirs[i]->getLayer());
        mine[i]->setPrecision(theirs[i]->getPrecision());
    }
    // Only the even slots, 0 to 10, are copied from the settings. copySettingsToTwins then passes
    // them on to the odd ones, so slot 7 follows slot 6 and a pair cannot differ.
    for (int slot = 0; slot < gridCount; slot += 2) grids[slot]->copySettingsFrom(*settings.getGrid(slot));
    copySettingsToTwins();
    // The size unit is the drawing's, set by setScale after the settings.
    setScale(scale);
}

bool Zc_Wykres::drawParts()
{
    for (int i = 0; i < series.count(); ++i) {
        // The series lends its points to the drawing one and gets them
        // back with the ids, also when drawing fails.
        Wykres_Seria& one = series.at(i);
        Zc_Wykres_Seria drawn(std::move(one));
        try {
            drawn.drawSeries();
        } catch (...) {
            // The points go back before the exception travels on, so the caller can still return
            // them to the dialog's pages.
            one = std::move(drawn);
            throw;
        }
        one = std::move(drawn);
    }
    ZcDbExtents box;
    // The box comes from entities already in the drawing, so this cannot move above the loop. If
    // no series yields one, neither axes nor grids are drawn.
    if (seriesExtents(box) != Zcad::eOk) return false;
    resolveAutomaticUnits(box);
    for (int i = 0; i < 3; ++i)
        if (Zc_Wykres_Os* axis = drawnAxis(i)) axis->draw(box);
    for (int slot = 0; slot < gridCount; ++slot)
        if (Zc_Wykres_Grid* grid = drawnGrid(slot)) grid->draw(box);
    reportLeftOutGrids();
    // The axes and grids were added after the series and would lie over them, so the series are
    // brought forward last.
    bringSeriesToFront();
    return true;
}

void Zc_Wykres::reportLeftOutGrids() const
{
    // The settings tree names each kind of grid once; its two slots (the
    // two planes) share the unit, so one message covers both.
    static const UINT kNames[] = {IDS_ADDITIONAL_GRID_X, IDS_ADDITIONAL_GRID_Y, IDS_ADDITIONAL_GRID_Z,
                                  IDS_BASE_GRID_X,       IDS_BASE_GRID_Y,       IDS_BASE_GRID_Z};
    for (int slot = 0; slot < gridCount; slot += 2) {
        for (int twin : {slot, slot + 1}) {
            Zc_Wykres_Grid* grid = drawnGrid(twin);
            if (grid == nullptr || !grid->leftOut()) continue;
            // Half the slot number picks the name: slots 8 and 9 give entry 4, the base Y grid.
            // The break keeps the second twin from repeating the message.
            printLine(grid->leftOutMessage(loadText(kNames[slot / 2]), loadText(IDS_DENSITY_OF_LINES)));
            break;
        }
    }
}

void Zc_Wykres::bringSeriesToFront() const
{
    // Bringing each series' ids to the front after those of the series
    // before it leaves the same order as bringing them all at once.
    ZcDbObjectIdArray ids;
    for (int i = 0; i < series.count(); ++i) appendIds(series.at(i).entityIds, ids);
    ZcDbBlockTableRecord* space = openModelSpace(ZcDb::kForRead);
    if (space == nullptr) return;
    // The record is closed before bringToFront works on it, so this function does not hold it open
    // meanwhile. Without a model space the draw order is left alone.
    space->close();
    UI_BlockDef(space).bringToFront(ids);
}

int Zc_Wykres::seriesExtents(ZcDbExtents& box) const
{
    box = ZcDbExtents();
    bool any = false;
    for (int i = 0; i < series.count(); ++i) {
        if (boxOfIds(idArrayOf(series.at(i).entityIds), box) == Zcad::eOk) any = true;
    }
    return any ? Zcad::eOk : Zcad::eNotInitializedYet;
}

int Zc_Wykres::dataExtents(ZcDbExtents& box) const
{
    // Unlike seriesExtents, this does not reset the box: the points widen whatever the caller
    // passed in. It reads the series' points, not their entities, so it also works before anything
    // is drawn.
    bool any = false;
    for (int i = 0; i < series.count(); ++i) {
        Punkt least, greatest;
        if (!series.at(i).extents(least, greatest)) continue;
        box.addPoint(ZcGePoint3d(least.x, least.y, least.z));
        box.addPoint(ZcGePoint3d(greatest.x, greatest.y, greatest.z));
        any = true;
    }
    return any ? Zcad::eOk : Zcad::eNotInitializedYet;
}

void Zc_Wykres::collectLegends(UI_Kolekcja& collection) const
{
    for (int i = 0; i < series.count(); ++i) {
        const Wykres_IdArray& ids = series.at(i).legendIds;
        for (INT_PTR k = 0; k < ids.GetSize(); ++k) collection.add(idFromOld(ids[k]));
    }
}

void Zc_Wykres::collectEntities(UI_Kolekcja& collection) const
{
    // Legends are left out here and come from collectLegends, so that a caller can place them
    // apart from the rest.
    for (int i = 0; i < series.count(); ++i) {
        const Wykres_IdArray& ids = series.at(i).entityIds;
        for (INT_PTR k = 0; k < ids.GetSize(); ++k) collection.add(idFromOld(ids[k]));
    }
    for (int i = 0; i < 3; ++i)
        if (Zc_Wykres_Os* axis = drawnAxis(i)) axis->addEntitiesTo(collection);
    // The base grids, slots 6 to 11, enter the collection ahead of the additional ones, 0 to 5.
    for (int slot : {6, 7, 8, 9, 10, 11, 0, 1, 2, 3, 4, 5})
        if (Zc_Wykres_Grid* grid = drawnGrid(slot)) grid->addEntitiesTo(collection);
}
