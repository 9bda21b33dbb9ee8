/*
 * Names the growable array of 3D points, the counterpart of the 2D one.
 */
#pragma once

#include "gept3d.h"
#include "zcarray.h"

typedef ZcArray<ZcGePoint3d> ZcGePoint3dArray;
