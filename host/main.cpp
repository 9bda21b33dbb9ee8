/*
 * Runs the host on the command line, its window opener set beforehand.
 */
#include "host/Host.h"
#include "host/KeptMemory.h"
#include "host/WindowModule.h"

int main(int argc, char** argv)
{
    host::keepFreedMemory();
    host::Host host;
    host.setWindowOpener(&host::openWindowFromModule);
    return host.run(argc, argv);
}
