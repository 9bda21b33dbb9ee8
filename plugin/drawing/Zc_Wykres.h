#pragma once

#include "Wykres.h"

#include "UI_Kolekcja.h"
#include "UI_Point.h"

#include "dbextents.h"
#include "gemat3d.h"

class Zc_Wykres_Os;
class Zc_Wykres_Grid;

// A graph that draws itself into model space, one data unit to one drawing
// unit on every axis: the series (line, point labels, legend), then the
// axes and grids around the box of the series. The drawing is then moved
// so that the lower corner of that box lands on the picked point, tagged
// with the world position of the data origin, and the user coordinate
// system is moved to that origin so that the host reads out data values.
//
// The graph dialog runs: init; series and settings; setScale; drawParts;
// when that drew something, arrangeLegends, placeAt and zoomToGraph; then
// the host regenerates (see drawGraph).
class Zc_Wykres : public Wykres {
public:
    Zc_Wykres() = default;
    Zc_Wykres(const Zc_Wykres&) = delete;
    Zc_Wykres& operator=(const Zc_Wykres&) = delete;

    // The three axes and twelve grids with their directions, planes and
    // defaults; each kind of grid is drawn by two objects, in the two
    // coordinate planes that hold its axis.
    void init() override;
    ~Zc_Wykres() override = default;
    // True when at least one series drew an entity; nothing else is drawn
    // otherwise.
    virtual bool drawParts();

    // The settings of another graph's axes and primary grids; the twins get
    // their primaries' settings. Directions and planes stay.
    void takeSettings(const Wykres& settings);

    // The box of every series' line and point labels (legends left out);
    // 0, or 374 when no series drew anything.
    int seriesExtents(ZcDbExtents& box) const;
    // Extends box by the corners of every series that has points, drawn or
    // not; 0, or 374 when no series has a point.
    int dataExtents(ZcDbExtents& box) const;
    // Stacks the legends 2·s apart and puts the block to the right of the
    // series, centred on them vertically.
    void arrangeLegends();
    // Moves the graph so that the lower corner of the series' box lies on
    // point (world), tags it with the data origin and moves the user
    // coordinate system's origin there; 0 or the error of seriesExtents.
    int placeAt(const UI_Point& point);
    // The view shows the series and legends with a margin of the legends'
    // size.
    void zoomToGraph();

    void moveBy(const UI_Point& vector);
    void transformBy(const ZcGeMatrix3d& matrix);
    // Every entity but the legends: series, axes X, Y, Z, grid slots 6 to
    // 11, then 0 to 5.
    void collectEntities(UI_Kolekcja& collection) const;
    void collectLegends(UI_Kolekcja& collection) const;
    int tagEntities(const UI_Point& origin) const;

    // The drawing objects behind the model's pointers (none before init).
    Zc_Wykres_Os* drawnAxis(int index) const;
    Zc_Wykres_Grid* drawnGrid(int slot) const;

    // Axes and grids whose unit is 0 get their automatic steps over the box
    // the axes and grids are drawn over (see Wykres_AutoStep.h), and their
    // labels the decimals those steps need.
    void resolveAutomaticUnits(const ZcDbExtents& box);

protected:
    // Puts the lines and point labels of every series on top of the axes
    // and grids in model space, in series order.
    void bringSeriesToFront() const;
    // A line on the command line for each kind of grid left out because its
    // unit is too small for the data (see Zc_Wykres_Grid::leftOut).
    void reportLeftOutGrids() const;
};
