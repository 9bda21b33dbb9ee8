#include "Wyk_calc_Param.h"

#include "UI_Text.h"
#include "resource.h"

Wyk_calc_Param::Wyk_calc_Param() : rangeLabel(loadText(IDS_RANGE))
{
    for (double& value : values) value = 1.0;
}
