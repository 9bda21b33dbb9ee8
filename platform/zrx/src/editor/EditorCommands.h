#pragma once

namespace zrx {

class HostCommands;

// The host commands of the editor: REGEN, ZOOM and UCS.
void addEditorCommands(HostCommands& commands);

} // namespace zrx
