#include "host/KeptMemory.h"

#include <malloc.h>

void host::keepFreedMemory()
{
    // Blocks up to 32 MiB (the largest the allocator takes from its heap)
    // come from the heap rather than pages mapped for each; up to 256 MiB
    // of free room at its top stays with the process.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
}
