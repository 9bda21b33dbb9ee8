#pragma once

#include <afx.h>

#include "dbidar.h"

// The file the host loads linetypes from when the drawing lacks them.
inline constexpr const char* kLinetypeFile = "zwcad.lin";

// Gives each listed entity, opened for write in turn, the colour index
// (when above 0), the layer (when it exists and is neither frozen nor off)
// and, when a linetype name is given, that linetype (loaded from
// "zwcad.lin" when the drawing lacks it; left out when it cannot be had).
// An entity that cannot be opened for write ends the walk: it and those
// after it keep what they were created with.
void applyEntityProperties(const ZcDbObjectIdArray& ids, int colour, LPCTSTR layer, LPCTSTR linetype = nullptr);
