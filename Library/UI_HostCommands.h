#pragma once

#include "UI_Point.h"

#include "dbextents.h"

// Host commands sent by the plug-in. Results of the command call are not
// examined: a command the host refuses changes nothing.

// "_REGEN".
void regen();
// "_Zoom" "_W" with the box's corners in user coordinates, "cmdecho" kept
// off while the command runs and then put back.
void zoomToBox(const ZcDbExtents& box);
// "_UCS" "_O" with point (world coordinates) in current user coordinates;
// z is not sent.
void setUcsOrigin(const UI_Point& point);
