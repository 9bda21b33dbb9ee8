#pragma once

#include <afx.h>

#include "UI_Point.h"

class Wykres_ListaSerii;
class Wykres_Seria;

// The largest magnitude of a value that a graph draws. A graph reaches a
// few times beyond its data (the axes 2 size units past the box, the
// legends to its right, the view a legend's width further, the graph moved
// by its insertion point); far below the largest double, this leaves room
// for all of it, so that nothing a graph adds makes the drawing unsaveable.
inline constexpr double kLargestGraphValue = 1e300;

// Why the series cannot be drawn as a graph: the first point holding a
// coordinate that is not a number of at most kLargestGraphValue in
// magnitude, named by its series, its number (from 1) and the value. Empty
// when every point fits. With logarithmicX the x values are not looked at:
// the graph draws their logarithms.
CString seriesRangeError(const Wykres_Seria& series, bool logarithmicX = false);
CString seriesRangeError(const Wykres_ListaSerii& list, bool logarithmicX = false);
// The same for the point a graph or series is drawn at: it and the data
// moved there stay within range.
CString insertionRangeError(const UI_Point& at);
