#pragma once

// The host keeps process-wide state (system variables, menus, the editor,
// the commands sent, the transcript and the user-action stream). Tests of
// one program share the process, so each starts by putting it all back.
void resetHostState();
