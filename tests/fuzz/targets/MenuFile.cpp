// A menu file the host loads for an application.
#include "../FuzzTarget.h"

#include "zrx/MenuGroups.h"

#include <string>

PLOTVIK_FUZZ_TARGET(MenuFile)
{
    zrx::parseMenuText(std::string(reinterpret_cast<const char*>(data), size), "fuzz.mnu");
}
