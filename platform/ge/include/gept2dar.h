/*
 * Names the growable array of 2D points that geometry code passes around.
 */
#pragma once

#include "gept2d.h"
#include "zcarray.h"

typedef ZcArray<ZcGePoint2d> ZcGePoint2dArray;
