#pragma once

// Saves the host system variables "cmdecho", "filedia" and "pickstyle" and
// clears them while the plug-in sends commands to the host. Saving and
// restoring are explicit: a caller that saves restores on every path. A
// variable that cannot be read is saved as 0; a failed write is ignored.
class UI_SysVarGuard {
public:
    void saveAndClearCmdEcho();
    void restoreCmdEcho();
    void saveAndClearFileDia();
    void restoreFileDia();
    void saveAndClearPickStyle();
    void restorePickStyle();

    int savedCmdEcho = 0;
    int savedFileDia = 0;
    int savedPickStyle = 0;
};
