// An application for the host's tests. Its commands fail the ways a
// command can fail, so the tests can see the host's command boundary
// catch each (and one leaves an object open); on unload it leaves its commands behind, which the host must
// not keep pointing into the unloaded module.

#include "KeysDialog.h"

#include "afx.h"
#include "dbapserv.h"
#include "dbdatabase.h"
#include "dbsymtb.h"
#include "rxregsvc.h"
#include "windows.h"
#include "zced.h"

#include <stdexcept>

#undef ZCRX_API_VERSION
#define ZCRX_API_VERSION TEST_API_VERSION

namespace {

void throwFrameworkException() { AfxThrowInvalidArgException(); }
void throwStandardException() { throw std::runtime_error("the test command gave up"); }
void throwSomethingElse() { throw 42; }
// A message box whose answer in the script is not one of its buttons.
void askYesNo() { MessageBox(nullptr, "Go on?", "TestApp", MB_YESNO); }
void sayHello() { zcutPrintf("\nHello from TestApp."); }
// Opens the drawing's block table and never closes it.
void leaveOpen()
{
    ZcDbBlockTable* table = nullptr;
    zcdbHostApplicationServices()->workingDatabase()->getBlockTable(table, ZcDb::kForRead);
}

} // namespace

extern "C" ZCRX_EXPORT ZcRx::AppRetCode zcrxEntryPoint(ZcRx::AppMsgCode message, void* appId)
{
    if (message == ZcRx::kInitAppMsg) {
        zcrxDynamicLinker->unlockApplication(appId);
        zcedRegCmds->addCommand("TestApp", "ThrowCException", "ThrowCException", 0, throwFrameworkException);
        zcedRegCmds->addCommand("TestApp", "ThrowStd", "ThrowStd", 0, throwStandardException);
        zcedRegCmds->addCommand("TestApp", "ThrowInt", "ThrowInt", 0, throwSomethingElse);
        zcedRegCmds->addCommand("TestApp", "AskYesNo", "AskYesNo", 0, askYesNo);
        zcedRegCmds->addCommand("TestApp", "Hello", "Hello", 0, sayHello);
        zcedRegCmds->addCommand("TestApp", "LeaveOpen", "LeaveOpen", 0, leaveOpen);
        registerKeysDialog();
    }
    if (message == ZcRx::kUnloadAppMsg) unregisterKeysDialog();
    return ZcRx::kRetOK;
}

ZCRX_DEFINE_API_VERSION_STUB()
