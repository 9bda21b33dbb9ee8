// The module's two exports, the whole of what the host sees of it.

#include "PlotvikApp.h"

#include <rxdefs.h>

extern "C" ZCRX_EXPORT ZcRx::AppRetCode zcrxEntryPoint(ZcRx::AppMsgCode msg, void* appId)
{
    return PlotvikEntryPoint(msg, appId);
}

ZCRX_DEFINE_API_VERSION_STUB()
