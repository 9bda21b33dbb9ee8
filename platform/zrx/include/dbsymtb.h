#pragma once

// All symbol tables of a drawing.
#include "dbblocktable.h"
#include "dblayertable.h"
#include "dblinetypetable.h"
#include "dbregapptable.h"
#include "dbsymbase.h"
#include "dbtextstyletable.h"
