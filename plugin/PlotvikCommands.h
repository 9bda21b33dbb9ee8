#pragma once

// The module's command group in the host's command stack.
#define PLOTVIK_COMMAND_GROUP _T("Plotvik")

// Adds the six commands to the group, in their order; removes the group.
void registerCommands();
void removeCommands();

// The command handlers.
void cmdPlotvikInfo();
void cmdPlotvikMenu();
void cmdWykres();
void cmdOznacz();
void cmdAproksymacja();
void cmdPowierzchnia();
