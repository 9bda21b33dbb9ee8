#pragma once

// The temporary files of replacements under way, removed when the program
// is ended by SIGTERM, SIGINT or SIGHUP before they are renamed or
// discarded. The handler only calls unlink, signal and raise (all safe in
// a signal handler) and then ends the program by the same signal, as it
// would have ended without it. A signal whose handling the program has set
// itself (or ignores) is left alone.

namespace ui::temporary_files {

// mkostemp of the pattern with the flags, the file remembered in a slot
// before any of the signals can arrive: the descriptor (or -1 with errno
// set), and in slot the slot holding the path, or -1 when every slot is
// taken (the file is then not removed on a signal).
int createRemembered(char* pattern, int flags, int& slot);
// Frees the slot; -1 is ignored.
void forget(int slot);

} // namespace ui::temporary_files
