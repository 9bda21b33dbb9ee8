#pragma once

#include "Zc_Wykres.h"

// A semi-logarithmic graph: x on a decimal logarithmic scale, y and z
// linear. The series are drawn with their x mapped, the x axis and the
// additional x grid in decades; the base x grid is never drawn. Texts,
// ticks and arrows are a tenth of the linear graph's size.
class Zc_Wykres_Logarytmiczny : public Zc_Wykres {
public:
    Zc_Wykres_Logarytmiczny() = default;
    ~Zc_Wykres_Logarytmiczny() override = default;

    // The linear graph's setScale with x / 10.
    void setScale(double x) override;
    bool drawParts() override;
};
