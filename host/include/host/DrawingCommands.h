#pragma once

namespace zrx {
class HostCommands;
}

namespace host {

// The drawing commands of the host, with their usual prompts: POINT, LINE,
// PLINE, 3DPOLY, CIRCLE, ARC, ERASE, LAYER and LIST. They draw into the
// working drawing with its current layer and colour, taking points in the
// current user coordinate system.
void addDrawingCommands(zrx::HostCommands& commands);

} // namespace host
