#pragma once

namespace zrx {
class HostCommands;
}

namespace host {

// DIALOG: runs any dialog template of the loaded applications as a plain
// dialog, so that a script can work its controls and take snapshots of it.
void addDialogPreviewCommand(zrx::HostCommands& commands);

} // namespace host
