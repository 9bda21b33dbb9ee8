#pragma once

#include "Zc_Wykres_Seria.h"

// A series drawn over a logarithmic x axis: every x becomes the decimal
// logarithm of its magnitude, less logOffset, with the sign of x. A point at
// x = 0 has no place on such an axis: it is left out, the line is broken
// there and it gets no label.
class Zc_Wykres_Seria_Logarytm : public Zc_Wykres_Seria {
public:
    // The name, colour, layer, points, size unit and draw flag of series.
    explicit Zc_Wykres_Seria_Logarytm(const Wykres_Seria& series);
    // The same, the points taken over from series, which keeps its ids.
    explicit Zc_Wykres_Seria_Logarytm(Wykres_Seria&& series);

    // The line in runs between the points left out, the legend, the
    // labels at their mapped places, the properties; then the line and
    // labels go on top of model space.
    void drawSeries() override;
    void drawLine();

    // The mapped points, each flagged as the end of a run before a point
    // left out. Sets logOffset from the points first.
    void mapPoints(Punkty& mapped);
    // False for x = 0.
    bool mapX(double x, double& value) const;

    double getLogOffset() const { return logOffset; }

protected:
    bool labelPosition(INT_PTR i, Punkt& at) const override;

private:
    // log10 of the integer part of least magnitude among the x that are not
    // 0, with its sign; 0 when that integer part is 0 (some |x| below 1).
    void findLogOffset();

    double logOffset = 0.0;
};
