#pragma once

#include "Punkty.h"
#include "UI_Point.h"

class Wykres_Seria;

// The data origin for "Draw seria": a line of a graph (its tag), the
// keyword "Point" and a point (taken as typed, in the current user
// coordinate system), "Active" (the world origin) or Enter (the current
// user coordinate system's origin). The keyword given is printed on the
// command line. RTNORM, or the pick's result when the user cancelled.
int pickGraphOrigin(UI_Point& origin);

// Draws the series into the drawing with its data origin at origin: its
// line, labels and legend (beside the right edge of its points, halfway up),
// all tagged with origin; a series without points draws nothing. Then
// "_REGEN" either way.
void drawSeriesAt(const Wykres_Seria& series, const UI_Point& origin);

// "Load from graph": a curve picked in the drawing, its sample points less
// the data origin stored on it. False when nothing was picked.
bool loadPointsFromGraphLine(Punkty& points);
