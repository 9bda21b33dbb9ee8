#pragma once

#include "Zc_Wykres_Grid.h"

// The grid of a logarithmic x axis: nine lines a decade, at D + log10(m)
// for the mantissas m = 1 ... 9 of every decade D over the data's x, each
// labelled m*10^D. Only x counts, whatever the grid's direction and plane;
// the unit only has to be above 0.
class Zc_Wykres_Grid_Logarytm : public Zc_Wykres_Grid {
public:
    Zc_Wykres_Grid_Logarytm(const UI_Point& plane, const Punkt& direction, double unit, bool draw, int colour,
                            LPCTSTR layer, LPCTSTR linetype, bool drawLabel, int precision);
    // Every setting of the grid: draw, labels, colour, layer, linetype,
    // unit, precision and size unit.
    explicit Zc_Wykres_Grid_Logarytm(const Wykres_Grid& settings);
    ~Zc_Wykres_Grid_Logarytm() override = default;

    void draw(const ZcDbExtents& box) override;
    // "m*10" with the exponent raised, 0.7 high, centred below p; "0" when
    // p lies at x = 0. Only when labels are on.
    virtual void labelDecade(const UI_Point& p, int mantissa, int exponent);
};
