#pragma once

#include "Wykres_Seria.h"

#include <utility>

// A series of a graph drawing itself into model space: a 3D polyline
// through its points, a text at every labelled point and a legend (a line
// 2·s long and the name 3·s from the origin, s the size unit). The legend
// is drawn at the origin; the graph moves it into place.
//
// The graph's series list holds plain series; the graph draws each through
// one of these and takes the ids back.
class Zc_Wykres_Seria : public Wykres_Seria {
public:
    explicit Zc_Wykres_Seria(const Wykres_Seria& series) : Wykres_Seria(series) {}
    // Takes the series over, points and ids; the graph moves it back into
    // its list after drawing.
    explicit Zc_Wykres_Seria(Wykres_Seria&& series) : Wykres_Seria(std::move(series)) {}

    // Nothing when the draw flag is off; else drawLine, drawLegend,
    // drawPointLabels and applyProperties.
    void drawSeries() override;

    // A series of fewer than two points has no line.
    void drawLine();
    // Only when a line was drawn (entityIds not empty yet).
    void drawLegend();
    // The default attachment of the host; points without a label get none.
    // Every labelled point is labelled at position(i).
    void drawPointLabels();
    // Colour when above 0 and layer when usable, on the line, labels and
    // legend; the series has no linetype of its own.
    void applyProperties();

protected:
    // Where the label of point i goes; false for a point that has no place
    // in the drawing.
    virtual bool labelPosition(INT_PTR i, Punkt& at) const;
};
