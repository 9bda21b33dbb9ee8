#pragma once

#include "Wyk_calc_AB.h"

// Y = a * cos(b * x), x in radians.
class Wyk_calc_cosinus : public Wyk_calc_AB {
public:
    Wyk_calc_cosinus();
    void generate(Punkty& points) const override;
};
