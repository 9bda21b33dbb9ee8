/*
 * Defines the shared tolerance used as default argument and the unit scale.
 */
#include "gegbl.h"
#include "gescl3d.h"

ZcGeTol ZcGeContext::gTol;
const ZcGeScale3d ZcGeScale3d::kIdentity(1.0, 1.0, 1.0);
