#pragma once

#include "Wyk_calc_AB.h"

// Y = a * sin(b * x), x in radians.
class Wyk_calc_sinus : public Wyk_calc_AB {
public:
    Wyk_calc_sinus();
    void generate(Punkty& points) const override;
};
