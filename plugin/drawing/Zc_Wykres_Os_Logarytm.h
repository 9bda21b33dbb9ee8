#pragma once

#include "Zc_Wykres_Os.h"

// The x axis of a logarithmic graph: the linear axis' arrow, name and
// place, with ticks at the lines of the decade grid, labelled in powers of
// ten of the mapped x.
class Zc_Wykres_Os_Logarytm : public Zc_Wykres_Os {
public:
    explicit Zc_Wykres_Os_Logarytm(const Wykres_Os& settings) : Zc_Wykres_Os(settings) {}
    ~Zc_Wykres_Os_Logarytm() override = default;

    void draw(const ZcDbExtents& box) override;
};
