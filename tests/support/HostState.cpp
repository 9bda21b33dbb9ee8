/*
 * Puts the host's process-wide singletons back to a starting state, turning off the transcript's
 * echo before emptying it and dropping the queued user actions.
 */
#include "HostState.h"

#include "zrx/View.h"
#include "zrx/HostCommands.h"
#include "zrx/MenuGroups.h"
#include "zrx/SystemVariables.h"

#include "ui/Transcript.h"
#include "ui/UserActions.h"

void resetHostState()
{
    zrx::resetEditor();
    zrx::SystemVariables::instance().resetToDefaults();
    zrx::MenuGroups::instance().clear();
    zrx::HostCommands::instance().clearSent();
    ui::Transcript::instance().setEcho(false);
    ui::Transcript::instance().clear();
    ui::UserActions::instance().clear();
}
