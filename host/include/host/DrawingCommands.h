#pragma once

namespace zrx {
class HostCommands;
}

namespace host {

// The drawing commands of the host, with their usual prompts: POINT, LINE,
// PLINE, 3DPOLY, CIRCLE, ARC, ERASE, LAYER and LIST, and U, UNDO and REDO,
// which undo and redo the steps the drawing recorded. They draw into the
// working drawing with its current layer and colour, taking points in the
// current user coordinate system.
void addDrawingCommands(zrx::HostCommands& commands);

// The user coordinate system and the view belong to the step of the
// command that changed them (the graph dialog moves both).
void addUndoneSettings();

} // namespace host
