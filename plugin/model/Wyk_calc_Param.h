#pragma once

#include <afx.h>

// What the functions page shows for a generator: the six coefficient
// fields (an empty caption hides a field), the range and the step.
class Wyk_calc_Param {
public:
    static constexpr int fieldCount = 6;

    // All values 1.0, all captions empty, the range caption "Range" from the
    // string table.
    Wyk_calc_Param();

    double values[fieldCount];
    double begin = 0.0;
    double end = 0.0;
    double step = 1.0;
    CString names[fieldCount];
    CString rangeLabel;
};
