/*
 * Registers DIALOG, which asks for a template number and runs that template in a bare CDialog,
 * with no dialog class of an application behind it.
 */
#include "host/DialogPreview.h"

#include "afxwin.h"
#include "zadscodes.h"
#include "zcedinput.h"
#include "zrx/CommandLine.h"
#include "zrx/HostCommands.h"
#include "zrx/PromptInput.h"

namespace host {

void addDialogPreviewCommand(zrx::HostCommands& commands)
{
    commands.add("DIALOG", [](zrx::CommandInput& input) {
        zrx::PromptInputScope scope(input);
        int id = 0;
        const int rc = zcedGetInt("Dialog template number: ", &id);
        if (rc != RTNORM) return rc;
        CDialog dialog(static_cast<UINT>(id));
        // Only -1, a dialog that could not be created, is an error; OK and Cancel both end in
        // RTNORM.
        if (dialog.DoModal() == -1) {
            zrx::printLine("No loaded application has dialog template " + std::to_string(id) + ".");
            return RTERROR;
        }
        return RTNORM;
    });
}

} // namespace host
