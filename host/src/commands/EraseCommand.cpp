/*
 * Erases the entities the user selects and reports how many really went; one that cannot be
 * resolved or erased is passed over uncounted.
 */
#include "Commands.h"
#include "CommandHelpers.h"

#include "zcdbads.h"
#include "zcedss.h"
#include "zrx/CommandLine.h"

namespace host::commands {

int erase()
{
    zds_name ss;
    int rc = zcedSSGet(nullptr, nullptr, nullptr, nullptr, ss);
    if (rc == RTERROR) return RTNORM; // nothing selected, nothing erased
    if (rc != RTNORM) return endedBy(rc);
    // Starts at zero, so the loop does nothing if the length is not delivered.
    std::int32_t length = 0;
    zcedSSLength(ss, &length);
    int erased = 0;
    for (std::int32_t i = 0; i < length; ++i) {
        zds_name name;
        ZcDbObjectId id;
        if (zcedSSName(ss, i, name) == RTNORM && zcdbGetObjectId(id, name) == Zcad::eOk && eraseEntity(id)) ++erased;
    }
    // The set is released here because the earlier returns happen without one.
    zcedSSFree(ss);
    zrx::printLinef("%d erased", erased);
    return RTNORM;
}

} // namespace host::commands
