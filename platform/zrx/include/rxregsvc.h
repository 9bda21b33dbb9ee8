#pragma once

// What an application includes to register itself with the host: the entry
// protocol, the system registry and its services.

#include "rxdefs.h"
#include "rxdict.h"
#include "rxdlinkr.h"
#include "zccmd.h"
