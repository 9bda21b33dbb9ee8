#pragma once

namespace host {

// Keeps the memory that a command gives back for the commands after it.
// A series file read, a graph line's vertices and a drawing's file are
// tens of megabytes each; given back to the system as they are freed,
// every next command would take fresh pages and fault them in one by one
// (a quarter of the page faults of a million-point graph job). Kept, the
// next big buffer takes the pages the last one left.
void keepFreedMemory();

} // namespace host
