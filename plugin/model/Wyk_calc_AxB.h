#pragma once

#include "Wyk_calc_AB.h"

// Y = a * x + b over the range without its end.
class Wyk_calc_AxB : public Wyk_calc_AB {
public:
    Wyk_calc_AxB();
    void generate(Punkty& points) const override;
    Wyk_calc_Param* describeParameters() const override;
};
