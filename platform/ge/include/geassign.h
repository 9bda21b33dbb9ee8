#pragma once

// All geometry values at once.
#include "gegbl.h"
#include "gedblar.h"
#include "gemat3d.h"
#include "gept2d.h"
#include "gept2dar.h"
#include "gept3d.h"
#include "gept3dar.h"
#include "gescl3d.h"
#include "gevec2d.h"
#include "gevec3d.h"
