#pragma once

#include <windows.h>

// Shows the host's colour dialog on color (an index colour, in and out)
// without the by-layer and by-block choices; the layer colour shown is
// currentLayerColor when it is at least 1, else 0. The dialog's result.
int colorDialog(int currentLayerColor, int& color);

// The Windows colour (red in the low byte) of an index colour 0..255 of the
// host's palette; index 0 gives (1, 1, 1), which is not black.
COLORREF indexColorToRgb(int index);
