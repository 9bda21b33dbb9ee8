/*
 * Passes the command line on; the result becomes the exit code.
 */
#include "host/Host.h"

int main(int argc, char** argv)
{
    return host::Host().run(argc, argv);
}
