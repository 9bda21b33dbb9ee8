#include "host/Host.h"

#include "gui/GuiSession.h"

int main(int argc, char** argv)
{
    host::Host host;
    host.setWindowOpener(&gui::openWindow);
    return host.run(argc, argv);
}
