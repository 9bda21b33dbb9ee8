/*
 * Replaces automatic units with steps derived from the box's extent along each axis. The axis
 * comes first because its step, set or just found, also serves its two base grids and is the start
 * for the finer step of its two additional grids.
 */
#include "Zc_Wykres.h"

#include "Zc_Wykres_Grid.h"
#include "Zc_Wykres_Os.h"

#include "Wykres_AutoStep.h"

#include <algorithm>

namespace {

double along(const ZcGePoint3d& p, int axis) { return axis == 0 ? p.x : axis == 1 ? p.y : p.z; }

} // namespace

void Zc_Wykres::resolveAutomaticUnits(const ZcDbExtents& box)
{
    // Slots of the base and additional grid of each axis, both planes.
    static const int kBaseSlots[3][2] = {{6, 7}, {8, 9}, {10, 11}};
    static const int kAdditionalSlots[3][2] = {{0, 1}, {2, 3}, {4, 5}};
    for (int axis = 0; axis < 3; ++axis) {
        const double least = along(box.minPoint(), axis);
        const double greatest = along(box.maxPoint(), axis);
        Zc_Wykres_Os* drawn = drawnAxis(axis);
        // Without the axis there is no step to hand on, so its four grids keep their units too.
        if (drawn == nullptr) continue;
        // The grids follow the axis' step, set or automatic.
        double step = drawn->getUnit() > 0.0 ? drawn->getUnit() : automaticStep(least, greatest);
        if (isAutomaticUnit(drawn->getUnit())) {
            drawn->setUnit(step);
            // The precision is only ever raised: 3 decimals stay 3 when the step needs 1.
            drawn->setPrecision(std::max(drawn->getPrecision(), decimalsOfStep(step)));
        }
        const double fine = additionalGridStep(step, least, greatest);
        for (int i = 0; i < 2; ++i) {
            // For Y, i = 0 gives slot 8 the axis step and slot 2 the fine one; i = 1 does the same
            // for slots 9 and 3.
            for (auto [slot, gridStep] : {std::pair{kBaseSlots[axis][i], step}, std::pair{kAdditionalSlots[axis][i], fine}}) {
                Wykres_Grid* grid = grids[slot];
                if (grid == nullptr || !isAutomaticUnit(grid->getUnit())) continue;
                grid->setUnit(gridStep);
                grid->setPrecision(std::max(grid->getPrecision(), decimalsOfStep(gridStep)));
            }
        }
    }
}
