#pragma once

#include "UI_Point.h"

class Wykres;
class Wykres_ListaSerii;
class Zc_Wykres;

// The whole drawing of a graph at a picked point, in the order the graph
// dialog runs it: init; the series and the settings; the size unit (a
// tenth of the height of the data box, which the logarithmic graph divides
// by ten once more); drawParts; when that drew something arrangeLegends,
// placeAt and zoomToGraph; then "_REGEN". The command echo is off while
// the graph sends its host commands.
//
// graph is a Zc_Wykres or a Zc_Wykres_Logarytmiczny; settings gives the
// axis and primary grid settings; insertion is in world coordinates. The
// series are moved into the graph (no point is copied); the caller takes
// them back from graph.getSeries() afterwards, with the ids of what was
// drawn. False, with nothing drawn, when no series has a point or none drew
// anything. The caller has refused points and insertions beyond the range a
// graph draws before (seriesRangeError, insertionRangeError).
bool drawGraph(Zc_Wykres& graph, Wykres_ListaSerii&& series, const Wykres& settings, const UI_Point& insertion);
