#pragma once

// All entity classes.
#include "db3dpoly.h"
#include "dbarc.h"
#include "dbcircle.h"
#include "dbcurve.h"
#include "dbelipse.h"
#include "dbentity.h"
#include "dbhatch.h"
#include "dblead.h"
#include "dbline.h"
#include "dbmtext.h"
#include "dbpl.h"
#include "dbpoint.h"
