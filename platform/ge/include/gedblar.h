/*
 * Gives the array of doubles a geometry name of its own.
 */
#pragma once

#include "zcarray.h"

typedef ZcArray<double> ZcGeDoubleArray;
