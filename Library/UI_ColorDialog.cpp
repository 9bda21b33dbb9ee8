/*
 * Reduces the host dialog's result to 1 or 0.
 */
#include "UI_Colors.h"

#include "zcedinput.h"

int colorDialog(int currentLayerColor, int& color)
{
    return zcedSetColorDialog(color, false, currentLayerColor >= 1 ? currentLayerColor : 0) ? 1 : 0;
}
