/*
 * Repeats the linear axis' steps in the same order, with a decade grid for the ticks; drawAxisLine
 * still sets the offset that moveBy applies.
 */
#include "Zc_Wykres_Os_Logarytm.h"

#include "Zc_Wykres_Grid_Logarytm.h"

void Zc_Wykres_Os_Logarytm::draw(const ZcDbExtents& box)
{
    if (!getDraw()) return;
    drawAxisLine(box);
    ZcDbExtents band = tickBand(box);
    Zc_Wykres_Grid_Logarytm ticks(plane, direction, unit, true, colour, layer, "Continuous", drawLabel, precision);
    drawTicks(ticks, band);
    moveBy(offset);
    applyProperties();
}
