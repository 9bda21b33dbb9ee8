#pragma once

// The drawing commands, each in its own file; each returns RTNORM, RTCAN
// or RTERROR.

namespace host::commands {

int point();
int line();
int pline();
int poly3d();
int circle();
int arc();
int erase();
int layer();
int list();
int u();
int undo();
int redo();

} // namespace host::commands
