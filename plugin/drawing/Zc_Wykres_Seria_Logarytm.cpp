/*
 * Draws a series with x on a logarithmic scale, shifted by an offset found from its points. The
 * stored points stay unmapped: the line works on a mapped copy and the labels map each point as
 * they need it, both through mapX, so they agree. That holds only after findLogOffset has run. A
 * point at x = 0 gets no label and interrupts the line.
 */
#include "Zc_Wykres_Seria_Logarytm.h"

#include "Zc_Ids.h"

#include "UI_BlockDef.h"
#include "UI_ModelSpace.h"
#include "UI_Poly3d.h"

#include <cmath>
#include <memory>
#include <utility>

namespace {

double signOf(double v) { return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0); }

} // namespace

// Copies settings and points but no ids, so that entityIds lists only what this object draws.
Zc_Wykres_Seria_Logarytm::Zc_Wykres_Seria_Logarytm(const Wykres_Seria& series) : Zc_Wykres_Seria(Wykres_Seria())
{
    name = series.getName();
    colour = series.getColour();
    layer = series.getLayer();
    series.appendPointsTo(points);
    scale = series.getScale();
    draw = series.getDraw();
}

Zc_Wykres_Seria_Logarytm::Zc_Wykres_Seria_Logarytm(Wykres_Seria&& series) : Zc_Wykres_Seria(std::move(series))
{
    // The ids drawn before stay with the series; this one holds only what
    // it draws, which it brings to the front.
    series.entityIds = std::move(entityIds);
    series.legendIds = std::move(legendIds);
}

// Takes the integer part of smallest magnitude among the nonzero x. For 20.7, 300 and 5000 that is
// 20, and the offset is log10(20), about 1.301. A single x of 0.5 truncates to 0 and makes the
// offset 0 for the whole series.
void Zc_Wykres_Seria_Logarytm::findLogOffset()
{
    bool found = false;
    double least = 0.0;
    for (INT_PTR i = 0; i < points.GetSize(); ++i) {
        double x = points[i].x;
        if (x == 0.0) continue;
        double whole = std::trunc(x);
        if (!found || std::fabs(whole) < std::fabs(least)) least = whole;
        found = true;
    }
    // An integer part of 0 has no logarithm: the values below 1 in
    // magnitude are then mapped without an offset.
    logOffset = least == 0.0 ? 0.0 : signOf(least) * std::log10(std::fabs(least));
}

bool Zc_Wykres_Seria_Logarytm::mapX(double x, double& value) const
{
    if (x == 0.0) return false;
    value = signOf(x) * (std::log10(std::fabs(x)) - logOffset);
    return true;
}

void Zc_Wykres_Seria_Logarytm::mapPoints(Punkty& mapped)
{
    findLogOffset();
    for (INT_PTR i = 0; i < points.GetSize(); ++i) {
        const Punkt& p = points[i];
        double x = 0.0;
        if (mapX(p.x, x)) {
            mapped.Add(Punkt(x, p.y, p.z, p.label()));
        } else if (mapped.GetSize() > 0) {
            // The dropped point leaves a break on the last mapped one, so that the line does not
            // bridge the gap. Zeros before the first mapped point need no break.
            mapped[mapped.GetSize() - 1].setBreakAfter(1);
        }
    }
}

bool Zc_Wykres_Seria_Logarytm::labelPosition(INT_PTR i, Punkt& at) const
{
    double x = 0.0;
    if (!mapX(points[i].x, x)) return false;
    at = points[i];
    at.x = x;
    return true;
}

void Zc_Wykres_Seria_Logarytm::drawLine()
{
    if (points.GetSize() < 2) return;
    Punkty mapped;
    mapPoints(mapped);
    std::unique_ptr<Punkty_Iterator> runs(mapped.runs());
    // One polyline for each run between breaks; a run that fails to become one adds no id and does
    // not stop the others.
    while (!runs->atEnd()) {
        std::unique_ptr<Punkty> run(runs->nextRun());
        UI_Poly3d line;
        if (line.createFrom(*run) == Zcad::eOk) addId(entityIds, line.objectId());
    }
}

void Zc_Wykres_Seria_Logarytm::drawSeries()
{
    if (!draw) return;
    // The offset serves the labels too, also when there is no line.
    findLogOffset();
    drawLine();
    drawLegend();
    drawPointLabels();
    applyProperties();
    ZcDbBlockTableRecord* space = openModelSpace(ZcDb::kForRead);
    if (space == nullptr) return;
    space->close();
    // Only the line and labels are raised; the legend ids are not passed.
    UI_BlockDef(space).bringToFront(idArrayOf(entityIds));
}
