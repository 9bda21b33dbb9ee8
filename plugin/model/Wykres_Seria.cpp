/*
 * Defines drawSeries as empty, not pure, so vectors can hold Wykres_Seria.
 */
#include "Wykres_Seria.h"

void Wykres_Seria::drawSeries()
{
}
